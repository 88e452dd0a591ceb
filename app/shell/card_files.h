// The learner's words as flashcard files for other programs, and such files
// read back into the to-learn list: what File -> Export... and Import... do
// once the learner has chosen the file.
#pragma once

#include <filesystem>
#include <optional>

#include "app/study/clexicon.h"
#include "lexicon/learner_lists.h"
#include "lexicon/review/word_cards.h"

// One card a line, UTF-8, no header, written atomically; false when the
// file could not be written.
bool ExportCards(study::CLexicon& lexicon, lexicon::LearnerList list, review::CardFormat format,
                 const std::filesystem::path& file);

// Nothing when the file cannot be read. Known words are left out; the
// learner's lists hear of the change and are saved soon after.
std::optional<review::ImportCount> ImportCards(study::CLexicon& lexicon, const std::filesystem::path& file);
