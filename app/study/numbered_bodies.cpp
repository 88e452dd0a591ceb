/*
 * Recognises numbered party congresses and numbered terms at a word position and writes them with
 * English ordinals. Both rules read the clause through WordAt, parse the number, require 大 or 届 as
 * the next word, and return the English with the count of words it replaces. Congress numbers must
 * be in Chinese characters; terms also take digits.
 */
#include "app/study/numbered_bodies.h"

#include <string_view>

#include "lexicon/character_maps.h"

namespace study {

namespace {

// A digit's value is its position plus one, so the order matters.
constexpr std::u16string_view kDigits = u"一二三四五六七八九";
// "十 大" and "十一 大" are far more often the top ten or eleven of something.
constexpr int kFirstCongress = 12;

struct Affix {
    std::u16string_view chinese;
    std::string_view english;
};
constexpr Affix kAfter[] = {{u"精神", "the spirit of "}, {u"报告", "the report of "}};

// Past the end the word is empty and equals none of the literals compared with it, so callers look
// ahead without checking bounds.
std::u16string WordAt(CLexicon& lexicon, const CClause& clause, std::size_t w) {
    return w < clause.words.size() ? lexicon::gbkToUnicode(lexicon.maps, clause.words[w]) : std::u16string();
}

// The words before the number that name the party: "党 的" or "中共"; 0 when none.
std::size_t PartyWords(CLexicon& lexicon, const CClause& clause, std::size_t w) {
    if (WordAt(lexicon, clause, w) == u"中共") return 1;
    return WordAt(lexicon, clause, w) == u"党" && WordAt(lexicon, clause, w + 1) == u"的" ? 2 : 0;
}

int DigitValue(char16_t c) {
    const std::size_t at = kDigits.find(c);
    return at == std::u16string_view::npos ? -1 : static_cast<int>(at) + 1;
}

// A term's number in characters or digits, up to 999.
std::optional<int> TermNumber(std::u16string_view numeral) {
    if (numeral.empty() || numeral.size() > 3) return std::nullopt;
    int number = 0;
    for (char16_t c : numeral) {
        // One character that is no ASCII digit sends the whole numeral to the other parser, which
        // refuses mixtures such as 1十.
        if (c < u'0' || c > u'9') return SmallChineseNumber(numeral);
        number = number * 10 + (c - u'0');
    }
    return number > 0 ? std::optional<int>(number) : std::nullopt;
}

}  // namespace

std::optional<int> SmallChineseNumber(std::u16string_view numeral) {
    if (numeral.size() == 1 && DigitValue(numeral[0]) > 0) return DigitValue(numeral[0]);
    const std::size_t ten = numeral.find(u'十');
    if (ten == std::u16string_view::npos || numeral.size() > 3 || ten > 1) return std::nullopt;
    // 十九 has 十 at 0: tens 1, units 9. 二十 has it at 1 with nothing after: tens 2, units 0.
    const int tens = ten == 0 ? 1 : DigitValue(numeral[0]);
    const int units = ten + 1 == numeral.size() ? 0 : DigitValue(numeral[ten + 1]);
    if (tens < 1 || units < 0 || (ten + 2 < numeral.size())) return std::nullopt;
    return tens * 10 + units;
}

std::string Ordinal(int number) {
    const int last = number % 10;
    // 11 to 13 take "th", in later hundreds too: 112 % 100 / 10 is 1, while 52 gives 5 and becomes
    // "52nd".
    const bool teen = number % 100 / 10 == 1;
    const char* suffix = teen || last == 0 || last > 3 ? "th" : last == 1 ? "st" : last == 2 ? "nd" : "rd";
    return std::to_string(number) + suffix;
}

std::optional<RulePhrase> PartyCongressAt(CLexicon& lexicon, const CClause& clause, std::size_t w) {
    const std::size_t party = PartyWords(lexicon, clause, w);
    const std::optional<int> number = SmallChineseNumber(WordAt(lexicon, clause, w + party));
    if (!number || *number < kFirstCongress || WordAt(lexicon, clause, w + party + 1) != u"大") return std::nullopt;
    RulePhrase phrase{party + 2, "the " + Ordinal(*number) + (party ? " CPC" : "") + " National Congress"};
    // The count grows with a match, so both affixes can apply, but only in table order. 党 的 十九 大
    // 精神 starts at 2 + 2 words and ends at 5.
    for (const Affix& affix : kAfter)
        if (WordAt(lexicon, clause, w + phrase.words) == affix.chinese) {
            phrase.english = std::string(affix.english) + phrase.english;
            ++phrase.words;
        }
    return phrase;
}

std::optional<RulePhrase> NumberedTermAt(CLexicon& lexicon, const CClause& clause, std::size_t w) {
    // 第 is either a word of its own (第 52 届, three words) or joined to the number (第十三 届, two
    // words).
    const std::size_t ordinalWord = WordAt(lexicon, clause, w) == u"第" ? 1 : 0;
    std::u16string numeral = WordAt(lexicon, clause, w + ordinalWord);
    const bool ordinal = ordinalWord || numeral.starts_with(u'第');
    if (numeral.starts_with(u'第')) numeral.erase(0, 1);
    const std::optional<int> number = TermNumber(numeral);
    if (!number || WordAt(lexicon, clause, w + ordinalWord + 1) != u"届") return std::nullopt;
    // Without 第 a small number or one in digits counts times: "三 届 冠军", a three-time champion.
    if (!ordinal && (*number < 10 || numeral[0] <= u'9')) return std::nullopt;
    return RulePhrase{ordinalWord + 2, "the " + Ordinal(*number)};
}

}  // namespace study
