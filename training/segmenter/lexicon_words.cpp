#include "lexicon_words.h"

#include <cctype>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "sirvan/model_layout.h"

namespace segtrain {
namespace {

constexpr std::size_t kLongestWord = 6;  // characters; longer entries are mostly phrases

bool IsGb2312Hanzi(unsigned char lead, unsigned char trail) {
    return lead >= 0xB0 && lead <= 0xF7 && trail >= 0xA1 && trail <= 0xFE;
}

bool UsableForm(std::string_view form) {
    if (form.size() % 2 != 0 || form.empty() || form.size() > 2 * kLongestWord) return false;
    for (std::size_t k = 0; k < form.size(); k += 2)
        if (!IsGb2312Hanzi(static_cast<unsigned char>(form[k]), static_cast<unsigned char>(form[k + 1])))
            return false;
    return true;
}

// Proper names have a capitalised reading; people carry their years or are
// called a name or surname, places a word for the kind of place or a
// reference to their full name with its kind. Definitions that begin with "to" are verbs.
std::int32_t GuessTag(std::string_view reading, const std::string& definitions) {
    static const std::regex kPerson(
        R"(\((born |c\. )*(-[0-9]{1,4}\)|[0-9]{1,4}\s*[^0-9\s),])|\(born |\((person |male |female |given )?name\)|\bsurname\b)");
    static const std::regex kPlace(
        R"(\b(city|county|province|district|prefecture|town|village|river|mountain|lake|island|capital|region|country|township|autonomous|republic|kingdom|emirate|banner|port|harbor|harbour|bay|gulf|peninsula|strait|sea|ocean|desert|plateau|basin)\b)",
        std::regex::icase);
    // "see 信宜市[Xin4 yi2 Shi4]": a short form of a city, county, district, ...
    static const std::regex kPlaceReference(R"( (Shi4|Xian4|Qu1|Zhou1|Sheng3|Zhen4|Xiang1|Cun1|Qi2)\])");
    const bool proper = !reading.empty() && std::isupper(static_cast<unsigned char>(reading.front()));
    if (proper) {
        if (std::regex_search(definitions, kPerson)) return sirvan::PackTag("nr");
        if (std::regex_search(definitions, kPlace)) return sirvan::PackTag("ns");
        if (std::regex_search(definitions, kPlaceReference)) return sirvan::PackTag("ns");
        return sirvan::PackTag("nz");
    }
    return definitions.rfind("/to ", 0) == 0 ? sirvan::PackTag("v") : sirvan::PackTag("n");
}

// A character the corpus never has alone is, where it does stand alone, a
// bound morpheme; the corpus tags those Vg (verbal) or Ng.
std::int32_t MorphemeTag(std::int32_t wordTag) {
    return wordTag == sirvan::PackTag("v") ? sirvan::PackTag("Vg") : sirvan::PackTag("Ng");
}

}  // namespace

std::optional<LexiconWord> ParseLexiconLine(std::string_view line) {
    const std::size_t formEnd = line.find("|||");
    const std::size_t open = line.find('[', formEnd);
    const std::size_t close = line.find(']', open);
    const std::size_t defsBegin = line.find("@@ ", close);
    if (formEnd == std::string_view::npos || open == std::string_view::npos || close == std::string_view::npos ||
        defsBegin == std::string_view::npos)
        return std::nullopt;
    std::string_view form = line.substr(0, formEnd);
    if (!UsableForm(form)) return std::nullopt;
    const std::size_t defsEnd = line.find(" @@", defsBegin + 3);
    std::string definitions(line.substr(defsBegin + 3, defsEnd == std::string_view::npos
                                                         ? std::string_view::npos
                                                         : defsEnd - defsBegin - 3));
    std::int32_t tag = GuessTag(line.substr(open + 1, close - open - 1), definitions);
    return LexiconWord{std::string(form), form.size() == 2 ? MorphemeTag(tag) : tag};
}

std::vector<LexiconWord> ReadLexicon(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<LexiconWord> words;
    std::unordered_set<std::string> seen;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::optional<LexiconWord> word = ParseLexiconLine(line);
        if (word && seen.insert(word->form).second) words.push_back(std::move(*word));
    }
    return words;
}

DictionaryCounts LexiconEntries(const std::vector<LexiconWord>& words, const std::vector<Clause>& training,
                                std::int64_t frequency) {
    std::unordered_set<std::string> forms;
    for (const LexiconWord& word : words) forms.insert(word.form);
    // Forms that the corpus writes as a run of several whole words.
    std::unordered_set<std::string> cut;
    for (const Clause& clause : training) {
        ForEachRun(clause, 2 * kLongestWord, [&](std::string_view run) {
            std::string text(run);
            if (forms.count(text)) cut.insert(std::move(text));
        });
    }
    DictionaryCounts entries;
    for (const LexiconWord& word : words)
        if (!cut.count(word.form) && entries.Total(word.form) == 0) entries.Add(word.form, word.tag, frequency);
    return entries;
}

void AddUnseenWords(DictionaryCounts& core, const DictionaryCounts& entries) {
    for (const sirvan::DictionaryWord& entry : entries.Words())
        if (core.Total(entry.word) == 0) core.Add(entry.word, entry.tag, entry.frequency);
}

}  // namespace segtrain
