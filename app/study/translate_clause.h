// Translating one clause with qelto and placing the English phrases on the
// clause's words.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/study/clause.h"
#include "app/study/clexicon.h"
#include "app/study/english_order.h"

namespace study {

// Phrase codes are first word * 100 + last word, so only clauses of up to 100 words can be aligned.
inline constexpr std::size_t kAlignableWords = 100;
// Longer clauses are translated in pieces of at most this many words and
// bytes of gloss, so that the English of each fits the result buffer.
inline constexpr std::size_t kPieceWords = 40;
inline constexpr std::size_t kPieceBytes = 400;

// The end of the piece that starts at word first, at most limit: at least
// one word; kept characters are a piece of their own.
std::size_t PieceEnd(const std::vector<std::string>& glosses, std::size_t first,
                     std::size_t limit = std::string::npos);

// What goes to the engine for one clause, piece by piece: the words
// firstWord.. (wordCount of them) as gloss text, in English order (order[i]
// is the piece's word at position i; empty when in the clause's order);
// kept characters and rule phrases are their own English (text) and are not
// sent.
struct TranslationPiece {
    std::size_t firstWord = 0, wordCount = std::string::npos;
    std::string text;
    bool kept = false;
    std::vector<std::size_t> order;
};
std::vector<TranslationPiece> TranslationPieces(const CClause& clause);

// The words first .. end-1 of the clause in UTF-8 with their tags.
std::vector<TaggedWord> TaggedWords(const CClause& clause, std::size_t first, std::size_t end);

// The engine's answer for a piece; only "tr" is called, so pieces of
// different clauses may be translated on several threads at once.
std::string TranslatePiece(TranslateEntry translate, const TranslationPiece& piece);

// Places the answers, one per piece, on the clause, its first English word
// capitalised when the clause starts a sentence.
void PlaceTranslation(CClause& clause, const std::vector<TranslationPiece>& pieces,
                      const std::vector<std::string>& results);

// Sends the gloss line through "tr" and places the result on the clause; with
// translation switched off the clause is translated without phrases.
void TranslateClause(CClause& clause);

void ClearTranslation(CClause& clause);

// What clicking the clause's translate icon does.
void ToggleTranslation(CClause& clause);

// One call of "tr"; the result copied at once.
std::string CallTranslator(TranslateEntry translate, const std::string& glossLine);

// " " + the short gloss of every word that is a proper name, and the
// English of every person's name.
std::string NamesText(CLexicon& lexicon, const CClause& clause);

// The clause's words tagged as proper names, with their tags.
using NameTags = std::map<std::string, std::string>;
NameTags NameTagsOf(const CClause& clause);

// The result token by token: words that are names written as the names
// are, whatever case the engine gave them; Chinese words the engine left
// alone replaced by the English of a person's name, their gloss, or else
// their pinyin (capitalised for names).
std::string RewriteResult(CLexicon& lexicon, std::string_view result, std::string_view names,
                          const NameTags& nameTags = {});

// Reads the " || code :: words" segments into phrases and alignment. A phrase
// whose words lie outside the clause, overlap an earlier phrase, or belong to
// a clause too long for the codes keeps its English but is placed on no word.
// The codes count from firstWord within a piece of wordCount words (the rest
// of the clause by default); the phrases follow those already placed.
void PlacePhrases(CClause& clause, std::string_view rewritten, std::size_t firstWord = 0,
                  std::size_t wordCount = std::string::npos);

}  // namespace study
