/*
 * Prepares the lexicon files and clauses for the page tests. The constructor rewrites the
 * character maps and the dictionary input that the base fixture works with, then loads the lexicon
 * from them; after that, tests add clauses one at a time. The files have to be complete before the
 * load.
 */
#include "page_fixture.h"

#include <algorithm>
#include <vector>

#include "lexicon/cedict_convert.h"
#include "lexicon/character_maps.h"
#include "lexicon/text_utils.h"
#include "map_fixture.h"
#include "temp_folder.h"

namespace study::testing {

namespace {

const char* const kMoreEntries[] = {
    "好 好 [hao4] /to be fond of/",
    "好 好 [hao5] /(particle)/",
    "是 是 [shi4] /is/are/am/yes/to be/right/correct/so/true/",
};

// The pinyin letters with tone marks, GBK A8A1 to A8B9.
constexpr std::u16string_view kToneLetters = u"āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜü";

// The study fixture's character maps with the tone letters.
void AddToneLetters() {
    // The map files are written as a whole, so the existing pairs are read and copied first;
    // writing the tone letters alone would lose them.
    lexicon::CharacterMaps maps;
    lexicon::loadCharacterMapFiles(maps);
    lexicon::testing::CodePairs codes, traditional;
    for (auto [code, unit] : maps.gbkToUnicodeMap) codes.emplace_back(code, unit);
    // The lead byte A8 sits in the low half of the code and the second byte in the high half: ā,
    // at index 0, gets 0xA1A8, and ü, at index 24, gets 0xB9A8.
    for (std::size_t i = 0; i < kToneLetters.size(); ++i)
        codes.emplace_back(static_cast<std::uint16_t>((0xA1 + i) << 8 | 0xA8), kToneLetters[i]);
    for (auto [from, to] : maps.traditionalToSimplifiedMap) traditional.emplace_back(from, to);
    lexicon::testing::writeMapFiles("data", codes, traditional);
}

// The study fixture's dictionary input with the entries above, grouped by word again.
void AddEntries() {
    lexicon::CharacterMaps maps;
    lexicon::loadCharacterMapFiles(maps);
    std::string input = lexicon::testing::readBytes("sample/cedict.txt");
    std::vector<std::string> lines;
    for (std::string_view line : lexicon::splitLines(input))
        if (!line.empty()) lines.emplace_back(line);
    // The result is dereferenced unchecked, so an entry added to the list above must be a line
    // that converts.
    for (const char* entry : kMoreEntries) lines.push_back(lexicon::utf8ToGbk(maps, *lexicon::convertCedictLine(entry)));
    // Sorts only by the word before "|||". A stable sort keeps the readings of one word in their
    // order, with those already in the file ahead of the added ones.
    std::stable_sort(lines.begin(), lines.end(), [](const std::string& a, const std::string& b) {
        return a.substr(0, a.find("|||")) < b.substr(0, b.find("|||"));
    });
    std::string grouped;
    for (const std::string& line : lines) grouped += line + "\n";
    lexicon::testing::writeBytes("sample/cedict.txt", grouped);
}

}  // namespace

// The order matters: AddEntries converts its lines to GBK with the map files that AddToneLetters
// has just written, and the load comes last to see both changes.
PageFixture::PageFixture() {
    AddToneLetters();
    AddEntries();
    LoadWithoutEngines();
}

// The list owns each clause through a pointer, so the returned reference stays valid while more
// clauses are added, until the clause is removed from the list.
CClause& PageFixture::AddClause(std::initializer_list<FixtureWord> words, std::int32_t sentenceNumber,
                                bool endsSentence, bool startsParagraph) {
    auto clause = std::make_unique<CClause>();
    clause->lexicon = &lexicon;
    clause->index = static_cast<std::int32_t>(clauses.size());
    clause->sentenceNumber = sentenceNumber;
    clause->endsSentence = endsSentence;
    clause->startsParagraph = startsParagraph;
    for (const FixtureWord& word : words) {
        clause->words.push_back(Gbk(word.word));
        clause->tags.push_back(word.tag);
        // A space goes before each word, the first included, so 我 and 来 give " 我 来" in GBK.
        clause->glossLine += " " + Gbk(word.word);
    }
    // One entry for each word, all 0 until a test places phrases.
    clause->alignment.assign(clause->words.size(), 0);
    clauses.push_back(std::move(clause));
    return *clauses.back();
}

}  // namespace study::testing
