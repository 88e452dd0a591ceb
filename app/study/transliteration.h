// Foreign names in Latin letters as English spells them (伊万诺夫 -> Ivanov):
// each character's renderings at the start, inside and at the end of a name,
// learnt from the dictionary's transliterated names, and a letter bigram
// model that joins them.
#pragma once

#include <array>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace study {

// Where a character stands in the name; its renderings differ ("德" is "de"
// inside a name and "d" at its end).
enum class NamePlace { First = 0, Inner = 1, Last = 2 };
NamePlace PlaceInName(std::size_t index, std::size_t characters);

struct Spelling {
    std::string letters;  // lower case
    double logProbability = 0;
};

class TransliterationModel {
public:
    // Letters "a".."z"; '^' before the name and '$' after it.
    static constexpr std::size_t kLetterStates = 28;

    void addSpelling(const std::string& character, NamePlace place, Spelling spelling);
    void setLetterBigram(char previous, char next, double logProbability);
    void setLetterWeight(double weight) { letterWeight_ = weight; }

    bool empty() const { return spellings_.empty(); }
    // Every character has renderings learnt from names.
    bool knowsAll(const std::vector<std::string>& characters) const;
    // The name's spelling, capitalised. A character without renderings is
    // spelt by its pinyin (one toneless syllable per character, given
    // or ""); "" when it has none either.
    std::string spell(const std::vector<std::string>& characters, const std::vector<std::string>& pinyin) const;

    // "s TAB character TAB place TAB letters TAB log-probability", "b TAB
    // previous TAB next TAB log-probability", "w TAB letter weight"; GBK.
    void write(std::ostream& out) const;
    // Nothing when a line is malformed.
    static std::optional<TransliterationModel> read(std::istream& in);

private:
    const std::vector<Spelling>* spellingsOf(const std::string& character, NamePlace place) const;
    std::vector<Spelling> optionsOf(const std::vector<std::string>& characters, const std::vector<std::string>& pinyin,
                                    std::size_t i) const;
    double letterScore(char previous, const std::string& letters) const;

    std::map<std::pair<std::string, int>, std::vector<Spelling>> spellings_;
    std::array<std::array<double, kLetterStates>, kLetterStates> bigrams_{};
    double letterWeight_ = 0.5;
};

}  // namespace study
