// Reading aids of the study pages and the word pop-up: pinyin over the
// characters (HTML ruby) and tone colours. Both are options; with both off
// a word is written exactly as before.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/study/clause.h"
#include "app/study/clexicon.h"

namespace study {

enum class ToneColours { Off = 0, Pinyin = 1, Characters = 2, Both = 3 };

struct ReadingAids {
    bool pinyinOver = false;
    ToneColours tones = ToneColours::Off;
    bool traditional = false;  // the study text's own traditional characters instead of the simplified ones
};

bool ColoursPinyin(const ReadingAids& aids);
bool ColoursCharacters(const ReadingAids& aids);

struct Syllable {
    std::u16string pinyin;  // with tone marks
    int tone;               // 1 to 4, 5 for the neutral tone
};

// "[xue2 xi2]" -> xué 2, xí 2.
std::vector<Syllable> Syllables(const CLexicon& lexicon, std::string_view numberedPinyin);

// The first reading of the GBK word with one syllable per character; empty when it has none.
std::vector<Syllable> WordSyllables(CLexicon& lexicon, const std::string& word);

// Six hexadecimal digits: 1 red, 2 orange, 3 green, 4 blue, neutral grey.
std::u16string_view ToneColour(int tone);

// How a tone's colour is written: inline, so the text also reads right in
// visited pages, which lack the program's style sheet; or as the classes
// "t1" to "t5" of the study pages' style sheet, which keep a long text short.
enum class ToneStyle { Inline, Classes };

// The word as HTML text, with its pinyin over the characters and its tones
// coloured as the aids say.
std::u16string ReadingHtml(CLexicon& lexicon, const std::string& word, const ReadingAids& aids);
// The same with shown, the word's own characters (one for each of the GBK word's), in place of the word's.
std::u16string ReadingHtml(CLexicon& lexicon, const std::string& word, std::u16string_view shown,
                           const ReadingAids& aids, ToneStyle style = ToneStyle::Inline);

// The readings of the words of one page, each word looked up once.
class SyllableCache {
public:
    const std::vector<Syllable>& Of(CLexicon& lexicon, const std::string& word);

private:
    std::unordered_map<std::string, std::vector<Syllable>> readings_;
};

// Word j of the clause as the study pages write it, in the characters the aids ask for.
std::u16string ClauseWordHtml(const CClause& clause, std::size_t j, const ReadingAids& aids, SyllableCache& readings);
// The space that stood before word j in the text (between Latin words), or nothing.
std::u16string_view SpaceBefore(const CClause& clause, std::size_t j);

// A pinyin line of the pop-up, each syllable in its tone colour when the aids colour pinyin.
std::u16string PinyinLineHtml(const CLexicon& lexicon, std::string_view numberedPinyin, const ReadingAids& aids);

// The pages' option row: "Pinyin" over the characters and the tone colours;
// a change navigates to "app:readingAids?" + ReadingAidsArgument.
std::u16string ReadingAidsBar(const ReadingAids& aids);

// The switch between the simplified characters and the text's own; a change
// navigates to "app:characters?" + 0 (simplified) or 1 (traditional).
std::u16string CharactersSwitch(const ReadingAids& aids);

// Two digits: pinyin over (0 or 1), then the tone colours (0 to 3).
std::u16string ReadingAidsArgument(const ReadingAids& aids);
std::optional<ReadingAids> ParseReadingAids(std::u16string_view argument);

}  // namespace study
