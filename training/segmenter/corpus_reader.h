// Reading the People's Daily corpus: one paragraph a line, GBK, "word/tag"
// items separated by two spaces, compounds bracketed as "[w/t  w/t]nt".
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace segtrain {

struct CorpusWord {
    std::string text;          // GBK
    std::string tag;           // PKU tag, at most two letters
    std::string compoundTag;   // tag of the bracketed compound holding the word, or empty
    int compoundIndex = -1;    // which compound of the paragraph, -1 when none
};

struct Paragraph {
    std::string id;            // "19980101-01-001-001"
    std::vector<CorpusWord> words;
};

// Day of a paragraph id as a number such as 19980127, or 0 when the id has no date.
int ParagraphDay(const std::string& id);

// Nothing for a blank line or a line without an id item.
std::optional<Paragraph> ParseCorpusLine(std::string_view line);

// Every paragraph of the file; throws std::runtime_error when it cannot be read.
std::vector<Paragraph> ReadCorpus(const std::string& path);

}  // namespace segtrain
