#include "dictionary_phrases.h"

#include <algorithm>
#include <array>
#include <istream>

#include "english_text.h"
#include "lexicon/text_utils.h"

namespace translation {

namespace {

// Definitions that are cross-references or notes rather than renderings.
constexpr std::array<std::string_view, 8> kLeftOut = {"variant of", "cl:", "surname", "abbr.", "see ",
                                                      "also pr.", "also written", "used in"};
// Leading notes of meanings that no longer hold.
constexpr std::array<std::string_view, 2> kOutdated = {"(old)", "(archaic)"};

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

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    return lower;
}

bool isLeftOut(std::string_view withoutNotes) {
    const std::string lower = lowerCase(withoutNotes);
    return std::any_of(kLeftOut.begin(), kLeftOut.end(),
                       [&](std::string_view marker) { return lower.find(marker) != std::string::npos; });
}

bool isOutdated(std::string_view part) {
    const std::string lower = lowerCase(lexicon::trimWhitespace(part));
    return std::any_of(kOutdated.begin(), kOutdated.end(), [&](std::string_view note) { return lower.starts_with(note); });
}

}  // namespace

std::vector<Tokens> definitionRenderings(std::string_view definitions) {
    std::vector<Tokens> renderings;
    for (const std::string& part : lexicon::splitAt(definitions, "/")) {
        const std::string withoutNotes = withoutBrackets(part);
        if (isOutdated(part) || isLeftOut(withoutNotes)) continue;
        for (const std::string& piece : lexicon::splitAt(withoutNotes, ";")) {
            Tokens tokens = englishTokens(piece);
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

void DictionaryEvidence::add(const std::string& token, const std::vector<Tokens>& renderings) {
    auto [it, added] = index_.try_emplace(token, entries_.size());
    if (added) entries_.push_back({token, {}});
    std::vector<Tokens>& targets = entries_[it->second].targets;
    for (const Tokens& rendering : renderings)
        if (std::find(targets.begin(), targets.end(), rendering) == targets.end()) targets.push_back(rendering);
}

bool DictionaryEvidence::write(std::ostream& out) const {
    for (const DictionaryTranslations& entry : entries_)
        for (const Tokens& target : entry.targets) out << entry.word << " ||| " << joinTokens(target) << '\n';
    return static_cast<bool>(out);
}

DictionaryEvidence DictionaryEvidence::read(std::istream& in) {
    DictionaryEvidence evidence;
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> fields = lexicon::splitAt(line, "|||");
        if (fields.size() != 2) continue;
        const std::string token = lexicon::trimWhitespace(fields[0]);
        Tokens target = lexicon::splitWords(fields[1]);
        if (!token.empty() && !target.empty()) evidence.add(token, {target});
    }
    return evidence;
}

DictionaryEvidence readDictionaryTranslations(std::istream& in) {
    DictionaryEvidence evidence;
    for (std::string line; std::getline(in, line);)
        if (auto entry = parseDictionaryLine(line)) evidence.add(entry->word, entry->targets);
    return evidence;
}

}  // namespace translation
