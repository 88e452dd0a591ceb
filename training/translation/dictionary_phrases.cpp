/*
 * Turns dictionary lines into English renderings for each Chinese word. readDictionaryTranslations
 * drives the main path: parseDictionaryLine splits a line, readDefinitions takes renderings and
 * cross-references from its definitions, and DictionaryEvidence merges the lines of one word.
 * Words still without a rendering then borrow from the words they refer to, and failing that get
 * their pinyin, so these passes must run in that order. nameRenderings is a separate path that
 * keeps only names, with their capitals.
 */
#include "dictionary_phrases.h"

#include <algorithm>
#include <array>
#include <istream>

#include "english_text.h"
#include "lexicon/text_utils.h"

namespace translation {

namespace {

// Definitions that are cross-references or notes rather than renderings.
constexpr std::array<std::string_view, 7> kLeftOut = {"variant of", "cl:", "surname", "abbr.", "also pr.",
                                                      "also written", "used in"};
// The same, only at the start of a definition ("to see sb off" is a rendering).
constexpr std::string_view kReference = "see ";
// Leading notes of meanings that no longer hold.
constexpr std::array<std::string_view, 2> kOutdated = {"(old)", "(archaic)"};

// Nested brackets are dropped whole, an unclosed one drops the rest of the text, and a stray ")"
// is kept. Scanning by byte cannot cut a two-byte GBK character, as its second byte is never below
// 0x40, where both brackets lie.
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

// Changes ASCII letters only, whatever the locale.
std::string lowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
    return lower;
}

// Expects text whose brackets are already removed. Trimming lets "(coll.) see X" be recognised by
// its start once the note is gone, and lower-casing lets "CL:" match "cl:".
bool isLeftOut(std::string_view withoutNotes) {
    const std::string lower = lowerCase(lexicon::trimWhitespace(withoutNotes));
    return lower.starts_with(kReference) || std::any_of(kLeftOut.begin(), kLeftOut.end(),
                       [&](std::string_view marker) { return lower.find(marker) != std::string::npos; });
}

// Needs the part with its brackets, since withoutBrackets would remove the very note looked for.
bool isOutdated(std::string_view part) {
    const std::string lower = lowerCase(lexicon::trimWhitespace(part));
    return std::any_of(kOutdated.begin(), kOutdated.end(), [&](std::string_view note) { return lower.starts_with(note); });
}

// Pinyin of a "[zi4 zhi4 qu1]" field as one lower-case word of letters: "zizhiqu".
std::string tonelessPinyin(std::string_view field) {
    // Tone digits, spaces and colons all fall away, so "[lu:4 Shi1]" becomes "lushi". A field
    // without a bracket pair gives an empty word, which readDictionaryTranslations takes as no
    // pinyin.
    const std::size_t open = field.find('['), close = field.find(']');
    if (open == std::string_view::npos || close == std::string_view::npos || close < open) return {};
    std::string word;
    for (char c : lowerCase(field.substr(open + 1, close - open - 1)))
        if (c >= 'a' && c <= 'z') word += c;
    return word;
}

bool usable(const Tokens& tokens, std::size_t maxWords) {
    return !tokens.empty() && tokens.size() <= maxWords && isPlainAscii(tokens);
}

Tokens renderingOf(std::string_view piece) {
    Tokens tokens = englishTokens(piece);
    // "to go" becomes "go", but a lone "to" stays, or nothing would be left of it.
    if (tokens.size() > 1 && tokens.front() == "to") tokens.erase(tokens.begin());
    return tokens;
}

void addOnce(std::vector<Tokens>& renderings, Tokens tokens) {
    if (std::find(renderings.begin(), renderings.end(), tokens) == renderings.end()) renderings.push_back(std::move(tokens));
}

// The simplified words named in a cross-reference ("X|Y[pinyin]" or "Y[pinyin]", GBK).
std::vector<std::string> referencedWords(std::string_view part) {
    // Only a run of two-byte characters directly before "[" counts as a word: "|" discards the
    // form before it, and any other byte discards what was gathered.
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i < part.size(); ++i) {
        const auto c = static_cast<unsigned char>(part[i]);
        // Both bytes are taken at once because the second may have the value of "|" or "[" and
        // must not be read as one.
        if (c >= 0x81 && i + 1 < part.size()) {
            word.append(part.substr(i++, 2));
        } else if (c == '|') {
            word.clear();
        } else {
            if (c == '[' && !word.empty()) words.push_back(word);
            word.clear();
        }
    }
    return words;
}

// The head of a long rendering: the text before its first comma, dash or colon.
std::string headOf(std::string_view piece) {
    // npos is the largest value, so min gives the earliest mark found, or the whole piece when
    // there is none. The dashes are sought with spaces around them, so "well-known" is not cut.
    const std::size_t end = std::min({piece.find(','), piece.find(" \xA8\x43 "), piece.find(" - "), piece.find(':')});
    return std::string(piece.substr(0, end));
}

// A name word starts with a capital, or is a link word that does not come first: "Isle of Man"
// passes, "of Man" does not. A digit or a full stop rules the word out.
bool isNameWord(std::string_view word, bool first) {
    static constexpr std::array<std::string_view, 8> kLinks = {"of", "the", "and", "for", "on", "in", "de", "du"};
    const bool letters = std::all_of(word.begin(), word.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '\'';
    });
    if (!letters || word.empty()) return false;
    if (word[0] >= 'A' && word[0] <= 'Z') return true;
    return !first && std::find(kLinks.begin(), kLinks.end(), word) != kLinks.end();
}

bool isNameRendering(const std::vector<std::string>& words) {
    // Testing the last word as if it were the first refuses a link word there, so "Gulf of" is no
    // name.
    if (words.empty() || words.size() > kMaxNameWords || !isNameWord(words.back(), true)) return false;
    for (std::size_t k = 0; k < words.size(); ++k)
        if (!isNameWord(words[k], k == 0)) return false;
    return true;
}

// "Maryland, US state", "Beijing, China": the name alone; what follows the
// comma is a note about it, never part of a translation.
Tokens renderingOfPiece(std::string_view piece) {
    const std::size_t comma = piece.find(',');
    // When the text before the comma is no name, as in "slow, lazy", the whole piece is rendered.
    if (comma != std::string_view::npos && isNameRendering(lexicon::splitWords(piece.substr(0, comma))))
        return renderingOf(piece.substr(0, comma));
    return renderingOf(piece);
}

}  // namespace

std::vector<std::string> nameRenderings(std::string_view definitions) {
    std::vector<std::string> names;
    for (const std::string& part : lexicon::splitAt(definitions, "/")) {
        if (isOutdated(part)) continue;
        // A note after a comma ("..., abbr. for ...") leaves the name before it.
        for (const std::string& clause : lexicon::splitAt(withoutBrackets(part), ";"))
            for (const std::string& piece : lexicon::splitAt(clause, ",")) {
                const std::vector<std::string> words = lexicon::splitWords(piece);
                // The marker test is made on each piece, so a note after a comma drops only
                // itself. The words skip englishTokens, which would lose the capitals the true
                // caser learns from.
                if (!isLeftOut(piece) && isNameRendering(words)) names.push_back(joinTokens(words));
            }
    }
    return names;
}

std::vector<Tokens> definitionRenderings(std::string_view definitions) {
    std::vector<Tokens> renderings;
    for (const std::string& part : lexicon::splitAt(definitions, "/")) {
        const std::string withoutNotes = withoutBrackets(part);
        // Unlike in nameRenderings, one marker drops the whole part with all its pieces between
        // semicolons.
        if (isOutdated(part) || isLeftOut(withoutNotes)) continue;
        for (const std::string& piece : lexicon::splitAt(withoutNotes, ";")) {
            Tokens tokens = renderingOfPiece(piece);
            if (usable(tokens, kMaxDefinitionWords)) addOnce(renderings, std::move(tokens));
        }
    }
    return renderings;
}

// Takes the strict renderings first. Only if there are none does it fall back, under a word limit
// of its own, to the first part that yields something usable.
Definitions readDefinitions(std::string_view definitions) {
    Definitions read{definitionRenderings(definitions), {}};
    for (const std::string& part : lexicon::splitAt(definitions, "/")) {
        // Must come before the continue below, so that references are collected even when
        // renderings were found.
        if (isLeftOut(withoutBrackets(part)))
            for (std::string& word : referencedWords(part)) read.references.push_back(std::move(word));
        if (!read.renderings.empty() || isOutdated(part) || isLeftOut(withoutBrackets(part))) continue;
        const std::string piece = lexicon::splitAt(withoutBrackets(part), ";").front();
        // The full piece is tried before its head, so the text is shortened only when the whole is
        // not usable.
        for (Tokens tokens : {renderingOf(piece), renderingOf(headOf(piece))})
            if (read.renderings.empty() && usable(tokens, kMaxFallbackWords)) addOnce(read.renderings, std::move(tokens));
    }
    return read;
}

// Gives nothing for a line without "|||" or "@@", or whose word is empty or contains a space.
// Further "@@" parts are not read.
std::optional<DictionaryLine> parseDictionaryLine(std::string_view line) {
    const std::vector<std::string> fields = lexicon::splitAt(line, "|||");
    if (fields.size() < 2) return std::nullopt;
    const std::vector<std::string> parts = lexicon::splitAt(fields[1], "@@");
    const std::string word = lexicon::trimWhitespace(fields[0]);
    if (parts.size() < 2 || word.empty() || word.find(' ') != std::string::npos) return std::nullopt;
    return DictionaryLine{word, tonelessPinyin(parts[0]), readDefinitions(parts[1])};
}

void DictionaryEvidence::add(const std::string& token, const std::vector<Tokens>& renderings) {
    // The size before the push is the position the new entry will get, which keeps index_ and
    // entries_ in step. A token seen before keeps its entry and gains only renderings it lacks.
    auto [it, added] = index_.try_emplace(token, entries_.size());
    if (added) entries_.push_back({token, {}});
    std::vector<Tokens>& targets = entries_[it->second].targets;
    for (const Tokens& rendering : renderings)
        if (std::find(targets.begin(), targets.end(), rendering) == targets.end()) targets.push_back(rendering);
}

bool DictionaryEvidence::write(std::ostream& out) const {
    // An entry without targets writes no line, so read does not bring it back.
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
    std::vector<DictionaryLine> lines;
    DictionaryEvidence evidence;
    for (std::string line; std::getline(in, line);)
        if (auto entry = parseDictionaryLine(line)) {
            // Added even when the renderings are empty: the entry made here is what the last pass
            // looks up with index.at.
            evidence.add(entry->word, entry->definitions.renderings);
            lines.push_back(std::move(*entry));
        }
    // Looked up in the renderings of the entries themselves, so a reference never follows another reference.
    DictionaryEvidence direct = evidence;
    std::unordered_map<std::string, std::size_t> index;
    for (std::size_t k = 0; k < direct.entries().size(); ++k) index.emplace(direct.entries()[k].word, k);
    const auto renderingsOf = [&](const std::string& word) -> const std::vector<Tokens>* {
        auto it = index.find(word);
        return it == index.end() || direct.entries()[it->second].targets.empty() ? nullptr
                                                                                   : &direct.entries()[it->second].targets;
    };
    for (const DictionaryLine& line : lines) {
        // Decided on the renderings of all the word's lines together. As direct stays unchanged,
        // several lines of one word can each contribute their references.
        if (renderingsOf(line.word)) continue;
        for (const std::string& reference : line.definitions.references)
            if (const auto* renderings = renderingsOf(reference)) evidence.add(line.word, *renderings);
    }
    // The positions in index hold for evidence too, since the pass above added only to words
    // already present. Of several readings just the first with pinyin is used, because it fills
    // the targets tested here.
    for (const DictionaryLine& line : lines)
        if (!line.pinyin.empty() && evidence.entries()[index.at(line.word)].targets.empty())
            evidence.add(line.word, {{line.pinyin}});
    return evidence;
}

}  // namespace translation
