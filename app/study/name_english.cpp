#include "app/study/name_english.h"

#include <cctype>
#include <vector>

#include "app/study/dictionary_gloss.h"
#include "app/study/gbk_text.h"
#include "lexicon/dictionary.h"
#include "lexicon/text_utils.h"

namespace study {

namespace {

// The most common surnames, and the two-character ones.
constexpr std::string_view kSurnames =
    "王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘于蒋蔡余杜叶程苏魏吕丁任沈姚卢"
    "姜崔钟谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹薛闫段雷侯龙史陶黎贺顾毛郝龚邵万钱严覃武戴莫孔向汤习温"
    "施洪傅阎康易常乔赖文殷左庞樊兰牛甘柴邢凌包祝耿尚艾鲁柯葛管项阮佟岳齐褚蒙翟";
constexpr std::string_view kDoubleSurnames[] = {"欧阳", "司马", "诸葛", "上官", "司徒", "东方", "皇甫", "令狐", "慕容",
                                                "夏侯"};
constexpr std::string_view kNameDot = "·";
constexpr std::size_t kFewestForeignCharacters = 3;

// "li3" -> "li", "lu:4" -> "lu"
std::string Toneless(const std::string& syllable) {
    std::string out;
    for (char c : syllable)
        if (std::isalpha(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The dictionary's syllables for the word, one per character, or nothing.
std::vector<std::string> Syllables(CLexicon& lexicon, const std::string& word, std::size_t characters) {
    if (!lexicon.dictionary) return {};
    for (const auto& entry : lexicon::lookupWord(*lexicon.dictionary, word)) {
        std::string pinyin = entry.pinyin;
        // Brackets become spaces so that they do not stick to the first and last syllable when the
        // pinyin is split.
        for (char& c : pinyin)
            if (c == '[' || c == ']') c = ' ';
        std::vector<std::string> syllables = lexicon::splitWords(pinyin);
        // The first entry with one syllable per character wins. Callers index the result by
        // character, so an entry of another length cannot be used.
        if (syllables.size() == characters) return syllables;
    }
    return {};
}

std::string Capitalised(std::string text) {
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// One toneless syllable per character, read as the whole word where the
// dictionary has it; a character it does not know stays as it is.
std::vector<std::string> PinyinOfCharacters(CLexicon& lexicon, const std::vector<std::string>& characters) {
    std::string joined;
    for (const auto& character : characters) joined += character;
    // The whole word is tried first because a character's reading can depend on the word it stands
    // in. A result that is not empty has exactly one syllable per character, which keeps whole[i]
    // below in range.
    const std::vector<std::string> whole = Syllables(lexicon, joined, characters.size());
    std::vector<std::string> out;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::vector<std::string> own = whole.empty() ? Syllables(lexicon, characters[i], 1) : std::vector<std::string>{};
        out.push_back(!whole.empty() ? Toneless(whole[i]) : !own.empty() ? Toneless(own[0]) : characters[i]);
    }
    return out;
}

std::string Joined(const std::vector<std::string>& syllables, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i) out += syllables[i];
    return out;
}

bool IsSurname(CLexicon& lexicon, const std::string& character) {
    constexpr std::size_t kUtf8Width = 3;  // every surname lies in the basic CJK block
    for (std::size_t i = 0; i + kUtf8Width <= kSurnames.size(); i += kUtf8Width)
        if (lexicon::utf8ToGbk(lexicon.maps, kSurnames.substr(i, kUtf8Width)) == character) return true;
    return false;
}

// The dictionary knows the character as a surname ("/surname Sheng/").
bool IsDictionarySurname(CLexicon& lexicon, const std::string& character) {
    if (!lexicon.dictionary) return false;
    for (const auto& entry : lexicon::lookupWord(*lexicon.dictionary, character))
        if (entry.definitions.find("/surname ") != std::string::npos) return true;
    return false;
}

std::size_t SurnameLength(CLexicon& lexicon, const std::vector<std::string>& characters) {
    if (characters.size() < 2 || characters.size() > 4) return 0;
    for (std::string_view surname : kDoubleSurnames)
        if (characters.size() > 2 && characters[0] + characters[1] == lexicon::utf8ToGbk(lexicon.maps, surname)) return 2;
    if (characters.size() > 3) return 0;
    if (IsSurname(lexicon, characters[0])) return 1;
    // After a rarer surname, a given name of characters no transliteration uses.
    return characters.size() == 3 && IsDictionarySurname(lexicon, characters[0]) &&
                   !lexicon.transliteration.knowsAll(characters)
               ? 1
               : 0;
}

}  // namespace

bool IsChineseName(CLexicon& lexicon, const std::string& word) {
    const std::vector<std::string> characters = GbkCharacters(word);
    return SurnameLength(lexicon, characters) > 0 || (characters.size() == 1 && IsSurname(lexicon, characters[0]));
}

std::string ReadablePinyin(CLexicon& lexicon, const std::string& word) {
    const std::vector<std::string> syllables = PinyinOfCharacters(lexicon, GbkCharacters(word));
    return Joined(syllables, 0, syllables.size());
}

std::string PersonNameEnglish(CLexicon& lexicon, const std::string& word) {
    // The dictionary first: 罗斯福 is Roosevelt, though 罗 is a surname.
    std::string gloss, tag;
    if (GlossOf(lexicon, word, gloss, tag) && tag == "nx") return gloss;
    const std::vector<std::string> characters = GbkCharacters(word);
    if (const std::size_t surname = SurnameLength(lexicon, characters)) {
        const std::vector<std::string> syllables = PinyinOfCharacters(lexicon, characters);
        return Capitalised(Joined(syllables, 0, surname)) + " " + Capitalised(Joined(syllables, surname, syllables.size()));
    }
    return ForeignNameEnglish(lexicon, word);
}

std::string ForeignNameEnglish(CLexicon& lexicon, const std::string& word) {
    // Two characters are more often a Chinese name without a common surname,
    // a firm or a place than a foreign name; one is too few to tell a sound.
    const bool foreign = HasNameDot(lexicon, word) || GbkCharacters(word).size() >= kFewestForeignCharacters;
    std::string english;
    for (const std::string& part : lexicon::splitAt(word, lexicon::utf8ToGbk(lexicon.maps, kNameDot))) {
        if (part.empty()) continue;
        const std::vector<std::string> characters = GbkCharacters(part);
        const std::string spelt = !foreign || characters.size() < 2
                                      ? std::string()
                                      : lexicon.transliteration.spell(characters, PinyinOfCharacters(lexicon, characters));
        english += (english.empty() ? "" : " ") + (spelt.empty() ? Capitalised(ReadablePinyin(lexicon, part)) : spelt);
    }
    return english;
}

std::string NamePinyin(CLexicon& lexicon, const std::string& word) {
    std::string english;
    // Empty parts are skipped, so a dot at either end or a doubled dot adds no stray space.
    for (const std::string& part : lexicon::splitAt(word, lexicon::utf8ToGbk(lexicon.maps, kNameDot)))
        if (!part.empty()) english += (english.empty() ? "" : " ") + Capitalised(ReadablePinyin(lexicon, part));
    return english;
}

bool HasNameDot(CLexicon& lexicon, const std::string& word) {
    return word.find(lexicon::utf8ToGbk(lexicon.maps, kNameDot)) != std::string::npos;
}

}  // namespace study
