// Universal Dependencies CoNLL-U files (UTF-8) read as GBK paragraphs, one per
// sentence, with the program's punctuation normalisation applied to the
// tokens: ASCII , ? ! : ; and a full stop become their full-width forms.
#pragma once

#include <filesystem>
#include <vector>

#include "corpus_reader.h"

namespace segtrain {

struct UdCorpus {
    std::vector<Paragraph> sentences;  // word tags are the UPOS tags
    int skipped = 0;                   // sentences with a character GBK cannot hold
};

// Throws std::runtime_error when the file cannot be read.
void ReadConllu(const std::filesystem::path& path, UdCorpus& corpus);

}  // namespace segtrain
