// Small models for both engines, so that the tests run the real libraries.
#include <map>
#include <stdexcept>

#include "lexicon/character_maps.h"
#include "sirvan/model_layout.h"
#include "sirvan/model_writer.h"
#include "study_fixture.h"
#include "temp_folder.h"

namespace study::testing {

namespace {

// One row of the segmenter's dictionary. The word is UTF-16 here and becomes GBK when written, so
// each of its characters needs an entry in the maps.
struct SegmenterWord {
    std::u16string word;
    const char* tag;
    std::int32_t frequency;
};

// 甲乙丙丁戊己庚辛壬癸 and 子丑寅卯辰巳午未申酉戌 are left out on purpose:
// the segmenter gives their characters one by one.
const SegmenterWord kSegmenterWords[] = {
    {u"我", "r", 900},  {u"来", "v", 500},   {u"了", "y", 800},  {u"他", "r", 600},   {u"走", "v", 400},
    {u"你", "r", 500},  {u"好", "a", 600},   {u"你好", "l", 300}, {u"吗", "y", 200},   {u"们", "k", 100},
    {u"我们", "r", 300}, {u"中国", "ns", 500}, {u"中", "f", 200},  {u"国", "n", 200},   {u"人", "n", 500},
    {u"北京", "ns", 300}, {u"三", "m", 200},  {u"个", "q", 400},  {u"很", "d", 400},   {u"是", "v", 500},
    {u"的", "u", 900},  {u"天", "n", 200},   {u"学", "v", 200},  {u"你好吗", "l", 900}, {u"，", "w", 900},
    {u"。", "w", 900},  {u"？", "w", 300},   {u"！", "w", 300},  {u"：", "w", 300},   {u"；", "w", 300},
};

// This must hold each tag used in kSegmenterWords, so that the context table has counts for it.
// The words there do not use nx and xx.
const char* const kTags[] = {"r", "v", "y", "a", "l", "k", "ns", "f", "n", "m", "q", "d", "u", "w", "nx", "xx"};

void WriteSegmenterDictionary(const lexicon::CharacterMaps& maps) {
    std::vector<sirvan::DictionaryWord> words;
    for (const SegmenterWord& word : kSegmenterWords)
        words.push_back({lexicon::unicodeToGbk(maps, word.word), sirvan::PackTag(word.tag), word.frequency});
    // The path is relative, so the current folder must already be the fixture's. A failed write
    // throws, which stops the test before it runs with half a set of models.
    if (!sirvan::WriteDictionary("data/Ci.dct", words)) throw std::runtime_error("cannot write data/Ci.dct");
}

// Every tag as likely as any other after any tag.
void WritePosTable() {
    // The keys are packed tags, as in the dictionary. The 16 tags give 256 ordered pairs with the
    // same count, so the tags around a word favour none of its neighbours.
    std::map<std::int32_t, std::int64_t> tagCounts;
    std::map<std::pair<std::int32_t, std::int32_t>, std::int64_t> pairCounts;
    for (const char* tag : kTags) {
        tagCounts[sirvan::PackTag(tag)] = 100;
        for (const char* next : kTags) pairCounts[{sirvan::PackTag(tag), sirvan::PackTag(next)}] = 10;
    }
    if (!sirvan::WriteContextTable("data/POS.ctx", sirvan::MakeContextTable(tagCounts, pairCounts)))
        throw std::runtime_error("cannot write data/POS.ctx");
}

// A model in ARPA text form with single words only; the count 12 must change with the number of
// rows. The numbers are base-10 logarithms, so -1.2 is likelier than -1.5. In that row "\the" is a
// tab and the word "he". Words without a row, such as "the" and "study", fall to <unk> at -3.0.
const char kLanguageModel[] =
    "\\data\\\n"
    "ngram 1=12\n"
    "\n"
    "\\1-grams:\n"
    "-1.0\t<s>\t-0.5\n"
    "-1.0\t</s>\n"
    "-3.0\t<unk>\n"
    "-1.2\the\t-0.5\n"
    "-1.5\tcame\t-0.5\n"
    "-1.5\tis\t-0.5\n"
    "-1.5\tvery\t-0.5\n"
    "-1.5\tgood\t-0.5\n"
    "-1.5\tthree\t-0.5\n"
    "-1.5\tpeople\t-0.5\n"
    "-1.5\ta\t-0.5\n"
    "-1.5\tbeijing\t-0.5\n"
    "\n"
    "\\end\\\n";

// A source phrase and its one translation. The spaces matter: 很 好 is two tokens, as the segmenter
// cuts it.
struct PhrasePair {
    std::u16string source;  // tokens separated by spaces
    const char* english;
};

const PhrasePair kPhrasePairs[] = {
    {u"三", "three"}, {u"个", "a"}, {u"人", "people"}, {u"他", "he"}, {u"很 好", "is very good"},
    {u"来 了", "came"}, {u"北京", "beijing"}, {u"的", "of the"}, {u"学", "the study"},
};

// The map sorts the lines by the GBK bytes of their source phrase. A source may stand in
// kPhrasePairs just once, because a second pair with the same source would replace the first. A
// line reads 三 ||| three ||| and then the five scores.
void WritePhraseTable(const lexicon::CharacterMaps& maps) {
    std::map<std::string, std::string> lines;  // grouped by source phrase
    for (const PhrasePair& pair : kPhrasePairs) {
        std::string source = lexicon::unicodeToGbk(maps, pair.source);
        lines[source] = source + " ||| " + pair.english + " ||| 0.5 0.5 0.5 0.5 2.718\n";
    }
    std::string table;
    for (const auto& [source, line] : lines) table += line;
    lexicon::testing::writeBytes("data/phrase-table.0-0", table);
}

}  // namespace

void WriteSegmenterModels(const lexicon::CharacterMaps& maps) {
    WriteSegmenterDictionary(maps);
    WritePosTable();
}

// The language model is plain ASCII and is written as it stands; the phrase table needs the maps
// for its Chinese side.
void WriteTranslationModels(const lexicon::CharacterMaps& maps) {
    lexicon::testing::writeBytes("data/EN.lm", kLanguageModel);
    WritePhraseTable(maps);
}

// The models must be on disk before LoadLexicon looks for them, and writing them takes character
// maps. The fixture's lexicon has none until it is loaded, so a local copy is read first from the
// map files that the fixture's constructor wrote.
LoadMessages StudyFixture::LoadWithEngines() {
    lexicon::CharacterMaps maps;
    lexicon::loadCharacterMapFiles(maps);
    WriteSegmenterModels(maps);
    WriteTranslationModels(maps);
    lexicon.programFolder = TAVELIN_BIN_DIR;
    return LoadLexicon(lexicon, Documents());
}

}  // namespace study::testing
