// Process-wide cache of vocabulary files: every store that names the same
// file shares one copy. An entry is keyed by the file's full path and reading
// rule and remembers the file's size and modification time, so a file that
// was replaced since it was read is read again; a build also drops the
// entries of the files it writes.
#pragma once

#include <memory>
#include <string>

#include "phrase_vocabulary.h"
#include "vocabulary_file.h"

namespace lexicon {

// nullptr (reported) when the file cannot be read.
std::shared_ptr<const PhraseVocabulary> cachedVocabulary(const std::string& path, VocabularyRule rule);

void forgetCachedVocabulary(const std::string& path);

}  // namespace lexicon
