/*
 * Translates a clause by cutting its gloss line into pieces, getting an answer for each and laying
 * the English phrases over the clause's words. Kept characters and rule phrases are answered
 * locally in the engine's "code::text" form, so PlacePhrases reads both kinds. Engine answers are
 * put back into clause order and rewritten token by token before they are placed. The phrase lists
 * of the clause run in parallel, and alignment refers to them by index, so phrases are emptied,
 * not removed. The passes that polish the English run after all pieces are placed.
 */
#include "app/study/translate_clause.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include <tavelin/engine_binding.h>

#include "app/study/dictionary_gloss.h"
#include "app/study/english_order.h"
#include "app/study/english_punctuation.h"
#include "app/study/gloss_leaks.h"
#include "app/study/measure_words.h"
#include "app/study/name_english.h"
#include "app/study/rule_phrase.h"
#include "lexicon/character_maps.h"
#include "lexicon/text_utils.h"

namespace study {

namespace {

// Has to stay negative: the later passes recognise a phrase without words by comparing its start
// with 0 or 1 before using it as an index.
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
        // Stops long digit runs before they can overflow; PlacePhrases still checks smaller codes
        // against the piece.
        if (code > 1'000'000) return -1;
    }
    return code;
}

bool IsPersonTag(const std::string& tag) { return tag.starts_with("nr"); }

bool IsProperNameTag(const std::string& tag) {
    return tag.starts_with("nr") || tag.starts_with("ns") || tag.starts_with("nt") || tag == "nz";
}

std::string LowerCase(std::string word) {
    for (char& c : word)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return word;
}

// Names, by their lower case, as the clause's names write them: a capital, then lower case.
using NameSpellings = std::map<std::string, std::string>;

// A word of the clause's names is written as the name writes it, whatever
// case the engine gave it ("XI" -> "Xi").
std::string RewriteToken(CLexicon& lexicon, const std::string& token, const NameSpellings& names,
                         const NameTags& nameTags) {
    // The first test that fits decides, so the order matters: a gloss leak is handled whatever
    // byte it begins with, and pinyin is left for Chinese words that no earlier test could turn
    // into English.
    if (IsGlossLeak(token)) return EnglishOfGlossLeak(lexicon, token);
    // GBK lead bytes start at 0x81, so a lower byte begins no Chinese character. Numbers, bars and
    // colons also take this branch and come back unchanged, as PlacePhrases needs them.
    if (static_cast<unsigned char>(token[0]) < 0x81) {
        const auto name = names.find(LowerCase(token));
        return name != names.end() ? name->second : token;
    }
    if (auto mark = EnglishPunctuation(lexicon.maps, token)) return *mark;
    // Comes before the gloss lookup, so that a person's name made of ordinary words is not given
    // their meaning.
    const auto name = nameTags.find(token);
    if ((name != nameTags.end() && IsPersonTag(name->second)) || HasNameDot(lexicon, token))
        return PersonNameEnglish(lexicon, token);
    std::string gloss, tag;
    if (HyphenatedGlossOf(lexicon, token, gloss, tag)) return IsGlossLeak(gloss) ? EnglishOfGlossLeak(lexicon, gloss) : gloss;
    return name != nameTags.end() ? NamePinyin(lexicon, token) : ReadablePinyin(lexicon, token);
}

// These may stand between a title and its name, as in "premier || 101 :: Li", and the search for
// titles has to step over them.
bool IsPhraseMark(const std::string& token) {
    return token == "||" || token == "::" || std::all_of(token.begin(), token.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// English writes a title before a name as part of the name: "General Secretary Xi Jinping", "Premier Li".
std::string WithTitlesBeforeNames(std::string_view rewritten, const NameSpellings& names) {
    static const std::set<std::string> kTitles = {
        "president", "premier", "vice", "secretary", "general", "chairman", "minister", "prime", "foreign",
        "ambassador", "governor", "mayor", "senator", "chancellor", "king", "queen", "prince", "princess",
        "emperor", "pope", "professor", "state", "councilor", "councillor"};
    std::vector<std::string> tokens = lexicon::splitWords(rewritten);
    for (std::size_t i = tokens.size(); i-- > 1;) {
        const auto name = names.find(LowerCase(tokens[i]));
        if (name == names.end() || name->second != tokens[i]) continue;
        // Walks back through a row of titles: for "general secretary Xi" it capitalises
        // "secretary", then "general". The first other word ends the walk.
        for (std::size_t k = i; k-- > 0;) {
            if (IsPhraseMark(tokens[k])) continue;
            if (!kTitles.contains(tokens[k])) break;
            tokens[k][0] = static_cast<char>(tokens[k][0] - 'a' + 'A');
        }
    }
    std::string text;
    for (const std::string& token : tokens) text += " " + token;
    return text;
}

// Only the text is emptied: removing the phrase would shift the indices that alignment has stored.
// The start must be at least 1 because the word before it is examined. PlacePhrases calls this
// after each piece over all phrases so far; emptying one twice changes nothing.
void LeaveOutCountedMeasureWords(CClause& clause) {
    for (std::size_t k = 0; k < clause.phraseTexts.size(); ++k) {
        std::int32_t start = clause.phraseStarts[k];
        if (start < 1 || start != clause.phraseEnds[k]) continue;
        if (IsMeasureWord(clause.lexicon->maps, clause.words[start]) && CountsMeasureWord(clause.tags[start - 1]))
            clause.phraseTexts[k].clear();
    }
}

// Neighbouring phrases that both bring their article or preposition ("of the" + "the meeting") say it twice.
void DropRepeatedFunctionWords(CClause& clause) {
    static const std::set<std::string> kFunctionWords = {"the", "a", "an", "of", "to", "in", "for", "and",
                                                         "on", "at", "by", "with", "from"};
    // Lives across phrases, so that a repetition is found where two of them meet; an emptied
    // phrase in between does not reset it.
    std::string previous;
    for (std::string& text : clause.phraseTexts) {
        std::string kept;
        for (const std::string& word : lexicon::splitWords(text)) {
            const std::string lower = LowerCase(word);
            if (lower == previous && kFunctionWords.contains(lower)) continue;
            kept += (kept.empty() ? "" : " ") + word;
            previous = lower;
        }
        text = kept;
    }
}

// A name the dictionary knows only by its sound comes from the table as its
// pinyin in lower case ("luozi", "guteleisi"): it is written as the name
// rules write the name instead. Any other English of a name word is left
// alone: the segmenter tags common words as names too often.
void WriteNamesGivenAsPinyin(CClause& clause) {
    CLexicon& lexicon = *clause.lexicon;
    for (std::size_t k = 0; k < clause.phraseTexts.size(); ++k) {
        const std::int32_t start = clause.phraseStarts[k];
        if (start < 0 || start != clause.phraseEnds[k] || static_cast<std::size_t>(start) >= clause.tags.size()) continue;
        const std::string& tag = clause.tags[start];
        const std::string& word = clause.words[start];
        if (!IsPersonTag(tag) && !tag.starts_with("ns")) continue;
        // The comparison is exact, so this pass has to run before CapitaliseSentenceStart: "Luozi"
        // would no longer equal the pinyin "luozi".
        if (clause.phraseTexts[k] != ReadablePinyin(lexicon, word)) continue;
        clause.phraseTexts[k] = IsPersonTag(tag) ? PersonNameEnglish(lexicon, word) : NamePinyin(lexicon, word);
    }
}

// The engine knows no sentences; the clause does.
void CapitaliseSentenceStart(CClause& clause) {
    if (clause.sentenceNumber == 0) return;
    for (std::string& text : clause.phraseTexts) {
        // Emptied phrases and kept characters cannot carry the capital, so the search moves on to
        // the next phrase.
        if (text.empty() || lexicon::isKeptCharacters(text)) continue;
        if (text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
        return;
    }
}

}  // namespace

std::string CallTranslator(TranslateEntry translate, const std::string& glossLine) {
    return tavelin::callTranslator(translate, glossLine);
}

// A person is recognised by the clause's tag, any other name by the tag its gloss lookup returns,
// so a word without a clause tag can still contribute.
std::string NamesText(CLexicon& lexicon, const CClause& clause) {
    std::string names;
    for (std::size_t w = 0; w < clause.words.size(); ++w) {
        std::string gloss, tag;
        if (w < clause.tags.size() && IsPersonTag(clause.tags[w]))
            names += " " + PersonNameEnglish(lexicon, clause.words[w]);
        else if (GlossOf(lexicon, clause.words[w], gloss, tag) && tag == "nx")
            names += " " + gloss;
    }
    return names;
}

NameTags NameTagsOf(const CClause& clause) {
    NameTags nameTags;
    for (std::size_t w = 0; w < clause.words.size() && w < clause.tags.size(); ++w)
        if (IsProperNameTag(clause.tags[w])) nameTags.emplace(clause.words[w], clause.tags[w]);
    return nameTags;
}

std::string RewriteResult(CLexicon& lexicon, std::string_view result, std::string_view names,
                          const NameTags& nameTags) {
    NameSpellings spellings;
    // Not acronyms: "US" would respell the pronoun.
    for (const std::string& word : lexicon::splitWords(names))
        if (word[0] >= 'A' && word[0] <= 'Z' && LowerCase(word).substr(1) == word.substr(1))
            spellings.emplace(LowerCase(word), word);
    std::string rewritten;
    for (const std::string& token : lexicon::splitWords(result))
        rewritten += " " + RewriteToken(lexicon, token, spellings, nameTags);
    // A rewritten token may hold several words, such as a full name. The text is split again
    // there, so each word is compared with the spellings separately.
    return WithTitlesBeforeNames(rewritten, spellings);
}

void PlacePhrases(CClause& clause, std::string_view rewritten, std::size_t firstWord, std::size_t wordCount) {
    // Unlike assign, resize keeps what earlier pieces of the same clause have written.
    clause.alignment.resize(clause.words.size(), 0);
    std::string text = WithoutLeadingBars(std::string(rewritten));
    if (text.empty()) return;
    // The inner min keeps the subtraction from wrapping when firstWord lies past the end; words is
    // then 0 and nothing can be placed.
    const std::size_t words = std::min(wordCount, clause.words.size() - std::min(firstWord, clause.words.size()));
    bool alignable = words <= kAlignableWords;
    // Finds overlaps within this call only; the pieces from TranslationPieces cover separate
    // ranges of words.
    std::vector<bool> covered(clause.words.size(), false);
    std::vector<std::string> parts = lexicon::splitAt(text, "||");
    for (const std::string& part : parts) {
        const std::size_t k = clause.phraseTexts.size();
        std::size_t colons = part.find("::");
        std::string english = colons == std::string::npos ? "" : part.substr(colons + 2);
        std::int64_t code = PhraseCode(std::string_view(part).substr(0, colons));
        // Code 203 means words 2 to 3, and code 5 means words 0 to 5. In a piece that starts at
        // word 40, 203 ends up on words 42 and 43.
        std::int64_t start = code < 0 ? -1 : code / 100, end = code < 0 ? -1 : code % 100;
        // Checked before firstWord is added, so that a phrase cannot reach into the words of the
        // next piece.
        bool placed = alignable && start >= 0 && start <= end && end < static_cast<std::int64_t>(words);
        start += static_cast<std::int64_t>(firstWord);
        end += static_cast<std::int64_t>(firstWord);
        for (std::int64_t w = start; placed && w <= end; ++w) placed = !covered[w];
        clause.phraseStarts.push_back(placed ? static_cast<std::int32_t>(start) : kNotPlaced);
        clause.phraseEnds.push_back(placed ? static_cast<std::int32_t>(end) : kNotPlaced);
        clause.phraseTexts.push_back(lexicon::trimWhitespace(english));
        for (std::int64_t w = start; placed && w <= end; ++w) {
            covered[w] = true;
            // Ten times the phrase index, plus 1 on its first word and 2 on its last. Phrase 4
            // gives 41, 40, 42 on three words and 43 on a single one.
            clause.alignment[w] = static_cast<std::int32_t>(10 * k) + (w == start ? 1 : 0) + (w == end ? 2 : 0);
        }
    }
    LeaveOutCountedMeasureWords(clause);
}

std::size_t PieceEnd(const std::vector<std::string>& glosses, std::size_t first, std::size_t limit) {
    limit = std::min(limit, glosses.size());
    std::size_t end = first + 1, bytes = glosses[first].size();
    if (lexicon::isKeptCharacters(glosses[first])) return end;
    // Each further gloss costs one byte more for the space before it: after 390 bytes a gloss of 9
    // still fits, one of 10 does not. The first word is taken whatever its size.
    while (end < limit && end - first < kPieceWords && bytes + 1 + glosses[end].size() <= kPieceBytes &&
           !lexicon::isKeptCharacters(glosses[end]))
        bytes += 1 + glosses[end++].size();
    return end;
}

namespace {

// The clause's rule phrases by their first word, none overlapping.
std::map<std::size_t, RulePhrase> RulePhrasesOf(const CClause& clause) {
    std::map<std::size_t, RulePhrase> phrases;
    if (!clause.lexicon) return phrases;
    // Jumping behind each phrase found keeps them from overlapping; the one that starts earlier
    // wins. A phrase must cover at least one word, or the loop would not advance.
    for (std::size_t w = 0; w < clause.words.size();) {
        std::optional<RulePhrase> phrase = RulePhraseAt(*clause.lexicon, clause, w);
        if (!phrase) {
            ++w;
            continue;
        }
        const std::size_t words = phrase->words;
        phrases.emplace(w, std::move(*phrase));
        w += words;
    }
    return phrases;
}

}  // namespace

// A long clause goes to the engine in pieces whose codes can be placed and
// whose English fits the result buffer, so that no word is left without it.
// Characters without a GBK code are their own English: the engine would only
// search for them in vain; so are the rule phrases.
std::vector<TranslationPiece> TranslationPieces(const CClause& clause) {
    const std::vector<std::string> glosses = lexicon::splitWords(clause.glossLine);
    // Gloss and word indices match only when the counts agree. Otherwise the line goes out whole
    // and without an order, and PlacePhrases cuts the open word count down to the clause.
    if (glosses.size() != clause.words.size()) return {TranslationPiece{0, std::string::npos, clause.glossLine}};
    const std::map<std::size_t, RulePhrase> rules = RulePhrasesOf(clause);
    std::vector<TranslationPiece> pieces;
    for (std::size_t first = 0; first < glosses.size();) {
        if (const auto rule = rules.find(first); rule != rules.end()) {
            pieces.push_back(TranslationPiece{first, rule->second.words, rule->second.english, true, {}});
            first += rule->second.words;
            continue;
        }
        // The piece has to stop where the next rule phrase starts; otherwise first would step past
        // that position and the phrase would not be found.
        const auto nextRule = rules.upper_bound(first);
        const std::size_t end = PieceEnd(glosses, first, nextRule == rules.end() ? glosses.size() : nextRule->first);
        TranslationPiece piece{first, end - first, {}, lexicon::isKeptCharacters(glosses[first]), {}};
        if (piece.kept) piece.text = glosses[first];
        if (!piece.kept) piece.order = EnglishOrder(TaggedWords(clause, first, end));
        // A kept piece has an empty order, so its text stays the bare gloss.
        for (std::size_t w : piece.order) piece.text += " " + glosses[first + w];
        pieces.push_back(std::move(piece));
        first = end;
    }
    return pieces;
}

std::vector<TaggedWord> TaggedWords(const CClause& clause, std::size_t first, std::size_t end) {
    std::vector<TaggedWord> words;
    for (std::size_t w = first; w < end; ++w)
        words.push_back({lexicon::gbkToUtf8(clause.lexicon->maps, clause.words[w]),
                         w < clause.tags.size() ? clause.tags[w] : std::string()});
    return words;
}

std::string TranslatePiece(TranslateEntry translate, const TranslationPiece& piece) {
    // A kept piece becomes one phrase over all its words: three words give "2::" and the text,
    // which PlacePhrases reads as words 0 to 2.
    return piece.kept ? std::to_string(piece.wordCount - 1) + "::" + piece.text : CallTranslator(translate, piece.text);
}

void PlaceTranslation(CClause& clause, const std::vector<TranslationPiece>& pieces,
                      const std::vector<std::string>& results) {
    CLexicon& lexicon = *clause.lexicon;
    // Comes before the flag is set, because it resets the flag, and before placing, because
    // PlacePhrases appends to the lists.
    ClearTranslation(clause);
    clause.translated = true;
    const std::string names = NamesText(lexicon, clause);
    const NameTags nameTags = NameTagsOf(clause);
    for (std::size_t k = 0; k < pieces.size() && k < results.size(); ++k) {
        const TranslationPiece& piece = pieces[k];
        // Kept text goes in as it is, since RewriteResult would replace its characters. For the
        // others InClauseOrder comes first, because PlacePhrases takes the codes as positions in
        // the clause.
        PlacePhrases(clause,
                     piece.kept ? results[k]
                                : RewriteResult(lexicon, InClauseOrder(results[k], piece.order), names, nameTags),
                     piece.firstWord, piece.wordCount);
    }
    DropRepeatedFunctionWords(clause);
    WriteNamesGivenAsPinyin(clause);
    CapitaliseSentenceStart(clause);
}

void TranslateClause(CClause& clause) {
    const std::vector<TranslationPiece> pieces = TranslationPieces(clause);
    std::vector<std::string> results;
    for (const TranslationPiece& piece : pieces)
        results.push_back(TranslatePiece(clause.lexicon->engines.translateEntry, piece));
    PlaceTranslation(clause, pieces, results);
}

// Also sizes alignment to the words, so each word has an entry even before any phrase is placed.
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
