/*
 * Re-encodes a UTF-8 dictionary as GBK and gathers its lines into blocks. encodeCedictGbk checks
 * the shape of each non-blank line, demands a GBK code for every character of its two headwords,
 * then converts the whole line more leniently and hands it to Grouping. Nothing is written until
 * the last line is in, because a later line can still join an earlier block.
 */
#include "training/charmaps/cedict_gbk.h"

#include <map>
#include <vector>

#include "lexicon/text_utils.h"
#include "lexicon/utf8.h"
#include "training/charmaps/iconv_code_list.h"

namespace charmaps {

namespace {

// The map holds a code with its lead byte low, so the low byte goes out first: 0xC3BA becomes BA
// C3. kUnmappedUnit is refused even when the map has an entry for it, since it stands for codes
// without a character.
std::optional<std::string> characterGbk(const lexicon::CharacterMaps& maps, char16_t unit) {
    if (unit < 0x80) return std::string(1, static_cast<char>(unit));
    auto hit = maps.unicodeToGbkMap.find(unit);
    if (unit == kUnmappedUnit || hit == maps.unicodeToGbkMap.end()) return std::nullopt;
    return std::string{static_cast<char>(hit->second & 0xFF), static_cast<char>(hit->second >> 8)};
}

// Adds to replaced without resetting it, so one counter can run over many lines.
std::string toGbkReplacing(const lexicon::CharacterMaps& maps, std::u16string_view text, std::size_t& replaced) {
    std::string gbk;
    for (char16_t unit : text) {
        auto character = characterGbk(maps, unit);
        if (!character) ++replaced;
        gbk += character.value_or("?");
    }
    return gbk;
}

// The simplified and traditional forms of a line "simplified ||| pinyin @@ definitions @@ simplified @@ traditional ||| 999".
struct Spellings {
    std::string simplified, traditional;
};

// The counts must match exactly: three fields around "|||", four parts around "@@" in the middle
// one. A definition that itself holds either mark therefore makes the line malformed.
std::optional<Spellings> spellingsOf(std::string_view line) {
    std::vector<std::string> fields = lexicon::splitAt(line, "|||");
    if (fields.size() != 3) return std::nullopt;
    std::vector<std::string> parts = lexicon::splitAt(fields[1], "@@");
    if (parts.size() != 4) return std::nullopt;
    return Spellings{lexicon::trimWhitespace(fields[0]), lexicon::trimWhitespace(parts[3])};
}

bool hasGbkSpelling(const lexicon::CharacterMaps& maps, const std::string& utf8) {
    auto text = lexicon::utf8ToUtf16(utf8);
    return text && toGbk(maps, *text).has_value();
}

// Blocks of lines keyed by first word, then by phrase, in order of first appearance.
class Grouping {
public:
    // The size passed to try_emplace is the index the new block will get; a known key keeps its
    // old one. First words A, B, A give 0, 1, 0, so the third line joins the first block.
    void add(const std::string& phrase, std::string line) {
        std::vector<std::string> words = lexicon::splitWords(phrase);
        std::string firstWord = words.empty() ? std::string() : words.front();
        auto [first, newFirst] = firstWordIndex_.try_emplace(firstWord, groups_.size());
        if (newFirst) groups_.emplace_back();
        // Taken only after emplace_back, which may move the groups.
        FirstWordGroup& group = groups_[first->second];
        auto [at, newPhrase] = group.phraseIndex.try_emplace(phrase, group.phrases.size());
        if (newPhrase) group.phrases.emplace_back();
        group.phrases[at->second].push_back(std::move(line));
    }

    std::string text() const {
        std::string all;
        for (const FirstWordGroup& group : groups_)
            for (const std::vector<std::string>& lines : group.phrases)
                for (const std::string& line : lines) all += line + "\n";
        return all;
    }

private:
    // The maps only find a block; the order of the output comes from the vectors.
    struct FirstWordGroup {
        std::map<std::string, std::size_t> phraseIndex;
        std::vector<std::vector<std::string>> phrases;
    };
    std::map<std::string, std::size_t> firstWordIndex_;
    std::vector<FirstWordGroup> groups_;
};

}  // namespace

std::optional<std::string> toGbk(const lexicon::CharacterMaps& maps, std::u16string_view text) {
    std::size_t missing = 0;
    std::string gbk = toGbkReplacing(maps, text, missing);
    if (missing > 0) return std::nullopt;
    return gbk;
}

std::optional<CedictGbkCounts> encodeCedictGbk(const lexicon::CharacterMaps& maps, const std::filesystem::path& input,
                                               const std::filesystem::path& output) {
    auto bytes = lexicon::readFileBytes(input);
    if (!bytes) return std::nullopt;
    CedictGbkCounts counts;
    Grouping grouping;
    for (std::string_view rawLine : lexicon::splitLines(*bytes)) {
        std::string line = lexicon::trimWhitespace(rawLine);
        if (line.empty()) continue;
        auto text = lexicon::utf8ToUtf16(line);
        auto spellings = spellingsOf(line);
        if (!text || !spellings) {
            ++counts.malformed;
            continue;
        }
        if (!hasGbkSpelling(maps, spellings->simplified) || !hasGbkSpelling(maps, spellings->traditional)) {
            ++counts.leftOut;
            continue;
        }
        // Both dereferences have a value here, because hasGbkSpelling has just made the same
        // conversions.
        auto simplified = lexicon::utf8ToUtf16(spellings->simplified);
        grouping.add(*toGbk(maps, *simplified), toGbkReplacing(maps, *text, counts.replaced));
        ++counts.written;
    }
    if (!lexicon::writeFileBytes(output, grouping.text())) return std::nullopt;
    return counts;
}

}  // namespace charmaps
