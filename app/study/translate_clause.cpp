#include "app/study/translate_clause.h"

#include <cctype>
#include <cstring>
#include <set>

#include <tavelin/interface.h>

#include "app/study/dictionary_gloss.h"
#include "app/study/measure_words.h"
#include "lexicon/text_utils.h"

namespace study {

namespace {

constexpr std::int32_t kNotPlaced = -1;

std::string WithoutLeadingBars(std::string text) {
    text = lexicon::trimWhitespace(text);
    return text.starts_with("||") ? text.substr(2) : text;
}

// The code of a segment: a decimal number after optional white space; -1 when there is none.
std::int64_t PhraseCode(std::string_view piece) {
    std::size_t i = piece.find_first_not_of(" \t\r\n");
    if (i == std::string_view::npos || !std::isdigit(static_cast<unsigned char>(piece[i]))) return -1;
    std::int64_t code = 0;
    for (; i < piece.size() && std::isdigit(static_cast<unsigned char>(piece[i])); ++i) {
        code = code * 10 + (piece[i] - '0');
        if (code > 1'000'000) return -1;
    }
    return code;
}

std::string RewriteToken(CLexicon& lexicon, const std::string& token, const std::set<std::string>& names) {
    if (static_cast<unsigned char>(token[0]) < 0x81) {
        if (token[0] < 'a' || token[0] > 'z') return token;
        std::string capital = token;
        capital[0] = static_cast<char>(token[0] - 'a' + 'A');
        return names.contains(capital) ? capital : token;
    }
    std::string gloss, tag;
    return HyphenatedGlossOf(lexicon, token, gloss, tag) ? gloss : token;
}

void LeaveOutCountedMeasureWords(CClause& clause) {
    for (std::size_t k = 0; k < clause.phraseTexts.size(); ++k) {
        std::int32_t start = clause.phraseStarts[k];
        if (start < 1 || start != clause.phraseEnds[k]) continue;
        if (IsMeasureWord(clause.lexicon->maps, clause.words[start]) && CountsMeasureWord(clause.tags[start - 1]))
            clause.phraseTexts[k].clear();
    }
}

}  // namespace

std::string CallTranslator(TranslateEntry translate, const std::string& glossLine) {
    if (!translate) return {};
    std::string permuted = tavelin::permute(glossLine);
    const char* result = translate(permuted.c_str());
    return result ? std::string(result, strnlen(result, kTranslateResult)) : std::string();
}

std::string NamesText(CLexicon& lexicon, const CClause& clause) {
    std::string names;
    for (const std::string& word : clause.words) {
        std::string gloss, tag;
        if (GlossOf(lexicon, word, gloss, tag) && tag == "nx") names += " " + gloss;
    }
    return names;
}

std::string RewriteResult(CLexicon& lexicon, std::string_view result, std::string_view names) {
    std::vector<std::string> nameWords = lexicon::splitWords(names);
    std::set<std::string> nameSet(nameWords.begin(), nameWords.end());
    std::string rewritten;
    for (const std::string& token : lexicon::splitWords(result)) rewritten += " " + RewriteToken(lexicon, token, nameSet);
    return rewritten;
}

void PlacePhrases(CClause& clause, std::string_view rewritten) {
    clause.alignment.resize(clause.words.size(), 0);
    std::string text = WithoutLeadingBars(std::string(rewritten));
    if (text.empty()) return;
    bool alignable = clause.words.size() <= kAlignableWords;
    std::vector<bool> covered(clause.words.size(), false);
    std::vector<std::string> parts = lexicon::splitAt(text, "||");
    for (std::size_t k = 0; k < parts.size(); ++k) {
        std::size_t colons = parts[k].find("::");
        std::string english = colons == std::string::npos ? "" : parts[k].substr(colons + 2);
        std::int64_t code = PhraseCode(std::string_view(parts[k]).substr(0, colons));
        std::int64_t start = code < 0 ? -1 : code / 100, end = code < 0 ? -1 : code % 100;
        bool placed = alignable && start >= 0 && start <= end && end < static_cast<std::int64_t>(clause.words.size());
        for (std::int64_t w = start; placed && w <= end; ++w) placed = !covered[w];
        clause.phraseStarts.push_back(placed ? static_cast<std::int32_t>(start) : kNotPlaced);
        clause.phraseEnds.push_back(placed ? static_cast<std::int32_t>(end) : kNotPlaced);
        clause.phraseTexts.push_back(lexicon::trimWhitespace(english));
        for (std::int64_t w = start; placed && w <= end; ++w) {
            covered[w] = true;
            clause.alignment[w] = static_cast<std::int32_t>(10 * k) + (w == start ? 1 : 0) + (w == end ? 2 : 0);
        }
    }
    LeaveOutCountedMeasureWords(clause);
}

void TranslateClause(CClause& clause) {
    CLexicon& lexicon = *clause.lexicon;
    ClearTranslation(clause);
    clause.translated = true;
    std::string result = CallTranslator(lexicon.engines.translateEntry, clause.glossLine);
    PlacePhrases(clause, RewriteResult(lexicon, result, NamesText(lexicon, clause)));
}

void ClearTranslation(CClause& clause) {
    clause.translated = false;
    clause.phraseStarts.clear();
    clause.phraseEnds.clear();
    clause.phraseTexts.clear();
    clause.alignment.assign(clause.words.size(), 0);
}

void ToggleTranslation(CClause& clause) {
    if (clause.translated)
        ClearTranslation(clause);
    else
        TranslateClause(clause);
}

}  // namespace study
