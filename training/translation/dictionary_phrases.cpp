#include "dictionary_phrases.h"

#include <algorithm>
#include <array>
#include <istream>

#include "english_text.h"
#include "lexicon/text_utils.h"

namespace translation {

namespace {

constexpr std::array<std::string_view, 9> kLeftOut = {"variant of", "cl:", "surname", "abbr.", "see ",
                                                      "also pr.", "also written", "used in", "(old)"};

std::string withoutBrackets(std::string_view text) {
    std::string kept;
    int depth = 0;
    for (char c : text) {
        if (c == '(') ++depth;
        else if (c == ')' && depth > 0) --depth;
        else if (depth == 0) kept += c;
    }
    return kept;
}

bool isLeftOut(std::string_view part) {
    std::string lower(part);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    return std::any_of(kLeftOut.begin(), kLeftOut.end(),
                       [&](std::string_view marker) { return lower.find(marker) != std::string::npos; });
}

}  // namespace

std::vector<Tokens> definitionRenderings(std::string_view definitions) {
    std::vector<Tokens> renderings;
    for (const std::string& part : lexicon::splitAt(definitions, "/")) {
        if (isLeftOut(part)) continue;
        for (const std::string& piece : lexicon::splitAt(part, ";")) {
            Tokens tokens = englishTokens(withoutBrackets(piece));
            if (tokens.size() > 1 && tokens.front() == "to") tokens.erase(tokens.begin());
            if (tokens.empty() || tokens.size() > kMaxDefinitionWords || !isPlainAscii(tokens)) continue;
            if (std::find(renderings.begin(), renderings.end(), tokens) == renderings.end())
                renderings.push_back(std::move(tokens));
        }
    }
    return renderings;
}

std::optional<DictionaryTranslations> parseDictionaryLine(std::string_view line) {
    const std::vector<std::string> fields = lexicon::splitAt(line, "|||");
    if (fields.size() < 2) return std::nullopt;
    const std::vector<std::string> parts = lexicon::splitAt(fields[1], "@@");
    const std::string word = lexicon::trimWhitespace(fields[0]);
    if (parts.size() < 2 || word.empty() || word.find(' ') != std::string::npos) return std::nullopt;
    DictionaryTranslations entry{word, definitionRenderings(parts[1])};
    if (entry.targets.empty()) return std::nullopt;
    return entry;
}

std::vector<DictionaryTranslations> readDictionaryTranslations(std::istream& in) {
    std::vector<DictionaryTranslations> entries;
    for (std::string line; std::getline(in, line);) {
        auto entry = parseDictionaryLine(line);
        if (!entry) continue;
        if (entries.empty() || entries.back().word != entry->word) {
            entries.push_back(std::move(*entry));
            continue;
        }
        for (Tokens& target : entry->targets)
            if (std::find(entries.back().targets.begin(), entries.back().targets.end(), target) ==
                entries.back().targets.end())
                entries.back().targets.push_back(std::move(target));
    }
    return entries;
}

}  // namespace translation
