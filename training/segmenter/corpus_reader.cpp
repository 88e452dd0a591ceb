/*
 * Parses the tagged corpus line by line into paragraphs of words. ReadCorpus hands each line to
 * ParseCorpusLine, which splits it at spaces, takes the first item as the id and has ParseItem
 * take the others apart. Brackets are resolved on the way: the words of a compound get its tag and
 * number once the closing item is reached.
 */
#include "corpus_reader.h"

#include <cctype>
#include <fstream>
#include <stdexcept>

namespace segtrain {
namespace {

// Items are separated by two spaces; longer runs occur, so any run of spaces
// separates (corpus words never contain an ASCII space).
std::vector<std::string_view> SplitItems(std::string_view line) {
    // The items are views into the line, which must outlive them.
    std::vector<std::string_view> items;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && line[pos] == ' ') ++pos;
        std::size_t end = pos;
        while (end < line.size() && line[end] != ' ') ++end;
        // Spaces at the end of the line leave an empty item, which is dropped.
        if (end > pos) items.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return items;
}

bool IsTag(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
    return true;
}

// The corpus has a handful of three-letter typos such as "vvn"; the packed
// tag code holds two letters, and the last two are the meant tag.
std::string NormalTag(std::string_view tag) {
    return std::string(tag.size() > 2 ? tag.substr(tag.size() - 2) : tag);
}

// One item taken apart; closingTag is set when the item ends a compound.
struct Item {
    bool opens = false;
    std::string text;
    std::string tag;
    std::optional<std::string> closingTag;
};

// GBK trail bytes are never 0x2F, so the last '/' always starts the tag part.
std::optional<Item> ParseItem(std::string_view item) {
    Item out;
    // An item such as "[/w" is the bracket itself as a word and opens nothing.
    if (item.size() > 2 && item[0] == '[' && item[1] != '/') {
        out.opens = true;
        item.remove_prefix(1);
    }
    std::size_t slash = item.rfind('/');
    if (slash == std::string_view::npos || slash == 0) return std::nullopt;
    std::string_view tagPart = item.substr(slash + 1);
    // Searched in the tag part only, so "]/w" stays a word. For "w/t]nt" the tag part is "t]nt",
    // which gives the closing tag "nt" and the word's tag "t".
    std::size_t bracket = tagPart.find(']');
    if (bracket != std::string_view::npos) {
        std::string_view closing = tagPart.substr(bracket + 1);
        if (!IsTag(closing)) return std::nullopt;
        out.closingTag = NormalTag(closing);
        tagPart = tagPart.substr(0, bracket);
    }
    if (!IsTag(tagPart)) return std::nullopt;
    out.text = std::string(item.substr(0, slash));
    out.tag = NormalTag(tagPart);
    return out;
}

}  // namespace

// Reads just the first eight characters, which must all be digits; whether they form a real date
// is not checked.
int ParagraphDay(const std::string& id) {
    if (id.size() < 8) return 0;
    int day = 0;
    for (int k = 0; k < 8; ++k) {
        if (!std::isdigit(static_cast<unsigned char>(id[k]))) return 0;
        day = day * 10 + (id[k] - '0');
    }
    return day;
}

std::optional<Paragraph> ParseCorpusLine(std::string_view line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    std::vector<std::string_view> items = SplitItems(line);
    if (items.empty()) return std::nullopt;
    std::optional<Item> id = ParseItem(items[0]);
    // The id has to be a plain item. A line holding nothing else still gives a paragraph, one
    // without words.
    if (!id || id->opens || id->closingTag) return std::nullopt;

    Paragraph paragraph;
    paragraph.id = id->text;
    int compounds = 0;
    std::size_t compoundStart = 0;
    bool inCompound = false;
    for (std::size_t k = 1; k < items.size(); ++k) {
        std::optional<Item> item = ParseItem(items[k]);
        if (!item) continue;  // a malformed item carries no usable word
        if (item->opens) {
            inCompound = true;
            // Noted before the word is added, as the opening item is itself the first word of the
            // compound.
            compoundStart = paragraph.words.size();
        }
        paragraph.words.push_back({item->text, item->tag, "", -1});
        // Comes after the word is added, so the closing word is labelled too, and "[w/t]nt" makes
        // a compound of one word. A closing tag without an opening one is ignored, and a compound
        // never closed leaves its words with an empty tag and -1.
        if (item->closingTag && inCompound) {
            for (std::size_t w = compoundStart; w < paragraph.words.size(); ++w) {
                paragraph.words[w].compoundTag = *item->closingTag;
                paragraph.words[w].compoundIndex = compounds;
            }
            ++compounds;
            inCompound = false;
        }
    }
    return paragraph;
}

std::vector<Paragraph> ReadCorpus(const std::string& path) {
    // A trail byte in GBK is never a line feed, so getline cannot cut a character in two.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the corpus " + path);
    std::vector<Paragraph> paragraphs;
    std::string line;
    while (std::getline(in, line))
        if (std::optional<Paragraph> p = ParseCorpusLine(line)) paragraphs.push_back(std::move(*p));
    return paragraphs;
}

}  // namespace segtrain
