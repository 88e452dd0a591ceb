/*
 * Puts the English title in front of the English name when a clause has a person's name followed
 * by a title. The title word is looked up in a fixed table, PersonNameEnglish supplies the name,
 * and IsChineseName picks which of the title's two English forms is used. Nothing is kept between
 * calls, and an empty result means the two words are no titled name.
 */
#include "app/study/name_titles.h"

#include <string_view>

#include "app/study/name_english.h"
#include "lexicon/character_maps.h"

namespace study {

namespace {

struct Title {
    std::string_view chinese;       // UTF-8
    std::string_view beforeChinese;  // before a Chinese name
    std::string_view beforeForeign;  // before a transliterated one
    bool surnameOnly = false;        // "Mr Putin", not "Mr Vladimir Putin"
};

// Chinese premiers and vice premiers are "Premier" in English, other
// countries' "Prime Minister"; the state chairman is "President".
constexpr Title kTitles[] = {
    {"先生", "Mr", "Mr", true},
    {"女士", "Ms", "Ms", true},
    {"小姐", "Miss", "Miss", true},
    {"夫人", "Mrs", "Mrs", true},
    {"太太", "Mrs", "Mrs", true},
    {"总统", "President", "President"},
    {"副总统", "Vice President", "Vice President"},
    {"主席", "President", "Chairman"},
    {"副主席", "Vice President", "Vice Chairman"},
    {"总理", "Premier", "Prime Minister"},
    {"副总理", "Vice Premier", "Deputy Prime Minister"},
    {"首相", "Prime Minister", "Prime Minister"},
    {"总书记", "General Secretary", "General Secretary"},
    {"部长", "Minister", "Minister"},
    {"外长", "Foreign Minister", "Foreign Minister"},
    {"国务卿", "Secretary of State", "Secretary of State"},
    {"秘书长", "Secretary-General", "Secretary-General"},
    {"议长", "Speaker", "Speaker"},
    {"参议员", "Senator", "Senator"},
    {"市长", "Mayor", "Mayor"},
    {"省长", "Governor", "Governor"},
    {"州长", "Governor", "Governor"},
    {"大使", "Ambassador", "Ambassador"},
    {"教授", "Professor", "Professor"},
    {"博士", "Dr", "Dr"},
    {"医生", "Dr", "Dr"},
    {"将军", "General", "General"},
    {"法官", "Judge", "Judge"},
    {"国王", "King", "King"},
    {"女王", "Queen", "Queen"},
    {"王子", "Prince", "Prince"},
    {"公主", "Princess", "Princess"},
    {"同志", "Comrade", "Comrade"},
};

// Compares the whole word, so 副总统 never falls to the row for 总统 and the order of rows does not
// matter. The pointer leads into the constant table and stays valid; null for other words.
const Title* TitleOf(const std::string& utf8) {
    for (const Title& title : kTitles)
        if (title.chinese == utf8) return &title;
    return nullptr;
}

}  // namespace

std::optional<std::string> TitledNameAt(CLexicon& lexicon, const CClause& clause, std::size_t w) {
    // The title needs a word at w + 1. The tags are a list of their own, so their length is
    // checked separately before tags[w] is read.
    if (w + 1 >= clause.words.size() || w >= clause.tags.size() || !clause.tags[w].starts_with("nr")) return std::nullopt;
    const Title* title = TitleOf(lexicon::gbkToUtf8(lexicon.maps, clause.words[w + 1]));
    if (!title) return std::nullopt;
    const bool chinese = IsChineseName(lexicon, clause.words[w]);
    std::string name = PersonNameEnglish(lexicon, clause.words[w]);
    // A Chinese name's surname comes first; the dictionary writes foreign names given name first.
    if (title->surnameOnly && !chinese && name.rfind(' ') != std::string::npos) name = name.substr(name.rfind(' ') + 1);
    // 李克强 总理 gives "Premier", but 伊万诺夫 总理 gives "Prime Minister".
    return std::string(chinese ? title->beforeChinese : title->beforeForeign) + " " + name;
}

}  // namespace study
