/*
 * Checks what LoadLexicon puts into the lexicon and which messages it returns when libraries,
 * models or checksum files are present, absent or damaged. A test lays out the files first and
 * loads afterwards, because the loader judges what it finds at that moment. A failure has to show
 * twice: as a message naming the library, entry point or file, and as a null entry for the engine
 * concerned, while the other engine stays bound if its own files are in order.
 */
#include <gtest/gtest.h>
#include <tavelin/engine_binding.h>

#include "app/study/analyse_text.h"
#include "app/study/lexicon_loader.h"
#include "lexicon/corpus/corpus_builder.h"
#include "lexicon/corpus/example_search.h"
#include "study_fixture.h"

namespace study::testing {
namespace {

using Messages = std::vector<std::string>;
using tavelin::kSegmenterLibrary;
using tavelin::kTranslatorLibrary;

class LexiconLoaderTest : public StudyFixture {
protected:
    // A program folder holding the given libraries under the given names.
    std::filesystem::path ProgramFolder(std::initializer_list<std::pair<const char*, const char*>> libraries) {
        // Lies under the current folder, apart from the real library folder, so that a test
        // decides alone which libraries the loader can find.
        std::filesystem::path folder = std::filesystem::current_path() / "program";
        std::filesystem::create_directories(folder);
        // The target name may differ from the source name, which lets a test offer a real library
        // under the name of the other engine.
        for (auto [from, to] : libraries)
            std::filesystem::copy_file(std::filesystem::path(TAVELIN_BIN_DIR) / from, folder / to);
        return folder;
    }
    Messages LoadFrom(const std::filesystem::path& folder) {
        // Has to be set before the call, since the loader takes the libraries from this folder.
        lexicon.programFolder = folder;
        return LoadLexicon(lexicon, Documents());
    }
};

// The good case: no message, both entries bound, the maps and the dictionary filled, and the two
// word lists present in the documents folder.
TEST_F(LexiconLoaderTest, BindsBothEnginesAndFillsTheRecord) {
    EXPECT_EQ(LoadWithEngines(), Messages{});
    EXPECT_NE(lexicon.engines.segmentEntry, nullptr);
    EXPECT_NE(lexicon.engines.translateEntry, nullptr);
    ASSERT_NE(lexicon.dictionary, nullptr);
    EXPECT_TRUE(lexicon.dictionary->isOpen());
    EXPECT_FALSE(lexicon.maps.gbkToUnicodeMap.empty());
    EXPECT_FALSE(lexicon.maps.traditionalToSimplifiedMap.empty());
    EXPECT_EQ(lexicon::hskLevel(lexicon.hsk, Gbk(u"北京")), "6");
    EXPECT_TRUE(std::filesystem::exists(Documents() / "Tavelin/ToLearn.txt"));
    EXPECT_TRUE(std::filesystem::exists(Documents() / "Tavelin/known.txt"));
}

TEST_F(LexiconLoaderTest, OpensTheExampleCorpus) {
    const std::string hello = "\xC4\xE3\xBA\xC3";  // 你好; the maps are only there after loading
    lexicon::ExampleCorpusBuilder builder;
    builder.addSentence({hello}, {"Hello", "!"});
    // The corpus must be on disk before the load, which is when the lexicon's exampleCorpus gets
    // opened.
    ASSERT_TRUE(builder.write("data"));
    EXPECT_EQ(LoadWithEngines(), Messages{});
    std::vector<lexicon::ExampleSentence> shown;
    lexicon::findExampleSentences(lexicon.exampleCorpus, shown, hello, false);
    ASSERT_EQ(shown.size(), 1u);
    // The two English tokens come back each with a space before it, hence the leading one.
    EXPECT_EQ(shown[0].english, " Hello !");
}

TEST_F(LexiconLoaderTest, MissingLibrariesAreReportedAndTheDictionaryAloneCutsWords) {
    // The folder exists but is empty, so both libraries are reported, the segmenter first; the
    // comparison also fixes the order of the messages.
    EXPECT_EQ(LoadFrom(ProgramFolder({})),
              (Messages{std::string("Couldn't find ") + kSegmenterLibrary,
                        std::string("Couldn't find ") + kTranslatorLibrary}));
    EXPECT_EQ(lexicon.engines.segmentEntry, nullptr);
    EXPECT_EQ(lexicon.engines.translateEntry, nullptr);
    std::vector<CClause> clauses = AnalyseText(lexicon, u"你好我来了");
    ASSERT_EQ(clauses.size(), 1u);
    // 你好 stays whole because the dictionary has it; the other characters come out singly, since no
    // segmenter joins them.
    EXPECT_EQ(Words(clauses[0]), (std::vector<std::u16string>{u"你好", u"我", u"来", u"了"}));
}

TEST_F(LexiconLoaderTest, LibraryWithoutTheEntryPointsIsReported) {
    // The libraries are swapped: each one loads under the other's name but lacks the functions
    // wanted there. Both functions of each are reported, so the loader does not stop at the first
    // one missing.
    Messages messages =
        LoadFrom(ProgramFolder({{"libqelto.so", kSegmenterLibrary}, {"libsirvan.so", kTranslatorLibrary}}));
    std::string segmenter = std::string(" in ") + kSegmenterLibrary, translator = std::string(" in ") + kTranslatorLibrary;
    EXPECT_EQ(messages, (Messages{"Couldn't find ld" + segmenter, "Couldn't find tc" + segmenter,
                                  "Couldn't find cb" + translator, "Couldn't find tr" + translator}));
    EXPECT_EQ(lexicon.engines.segmentEntry, nullptr);
    EXPECT_EQ(lexicon.engines.translateEntry, nullptr);
}

struct MissingModelCase {
    const char* name;
    std::vector<const char*> removed;
    const char* message;
};

// Removes a file the translator needs and expects one message, a bound segmenter and an unbound
// translator.
class MissingTranslationModelTest : public LexiconLoaderTest,
                                    public ::testing::WithParamInterface<MissingModelCase> {};

// qelto would end the process; the loader must not call cb.
TEST_P(MissingTranslationModelTest, SwitchesTranslationOff) {
    // A map set of the test's own, because the one in the lexicon is filled only by loading and
    // the model writers need it before that.
    lexicon::CharacterMaps maps;
    lexicon::loadCharacterMapFiles(maps);
    WriteSegmenterModels(maps);
    WriteTranslationModels(maps);
    // Comes after the writers, which would otherwise put the file back.
    for (const char* file : GetParam().removed) std::filesystem::remove(file);
    EXPECT_EQ(LoadFrom(TAVELIN_BIN_DIR), Messages{GetParam().message});
    EXPECT_NE(lexicon.engines.segmentEntry, nullptr);
    EXPECT_EQ(lexicon.engines.translateEntry, nullptr);
    // Analysis must still yield clauses when there is no translator to ask.
    EXPECT_FALSE(AnalyseText(lexicon, u"他很好").empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, MissingTranslationModelTest,
                         ::testing::Values(MissingModelCase{"LanguageModel", {"data/EN.lm"}, "Couldn't find data/EN.lm"},
                                           MissingModelCase{"PhraseTable",
                                                            {"data/phrase-table.0-0"},
                                                            "Couldn't find data/phrase-table.0-0"}),
                         [](const auto& info) { return info.param.name; });

// A model file that is absent, and which of the two engines may still be bound once its checksum
// file says it should be there.
struct LostModelCase {
    const char* name;
    const char* file;
    bool segmenterBound, translatorBound;
};

class LostModelTest : public LexiconLoaderTest, public ::testing::WithParamInterface<LostModelCase> {};

// A file whose checksum file says the set-up made it must not go unnoticed:
// the engines would run without it and answer differently.
TEST_P(LostModelTest, IsNamedAndSwitchesItsEngineOff) {
    lexicon::CharacterMaps maps;
    lexicon::loadCharacterMapFiles(maps);
    WriteSegmenterModels(maps);
    WriteTranslationModels(maps);
    const std::string file = GetParam().file;
    // Only the checksum file is written, not the model itself; its presence is what turns the
    // absence into an error.
    lexicon::testing::writeBytes(file + ".sum", "CRC-32 00000000 0\n");
    EXPECT_EQ(LoadFrom(TAVELIN_BIN_DIR), Messages{"Couldn't find " + file});
    EXPECT_EQ(lexicon.engines.segmentEntry != nullptr, GetParam().segmenterBound);
    EXPECT_EQ(lexicon.engines.translateEntry != nullptr, GetParam().translatorBound);
    // Without the checksum file the same absence is accepted, and loading again into the same
    // lexicon gives no message.
    std::filesystem::remove(file + ".sum");
    EXPECT_EQ(LoadFrom(TAVELIN_BIN_DIR), Messages{});
}

// The first two files belong to the segmenter and the last to the translator, so each case also
// shows that the other engine is untouched.
INSTANTIATE_TEST_SUITE_P(Cases, LostModelTest,
                         ::testing::Values(LostModelCase{"BigramTable", "data/BigramCi.dct", false, true},
                                           LostModelCase{"CharacterTagger", "data/chartag.dat", false, true},
                                           LostModelCase{"TrueCaser", "data/truecase.txt", true, false}),
                         [](const auto& info) { return info.param.name; });

// qelto refuses a model file that is there but damaged: translation is off
// with the file named, and the rest is loaded.
TEST_F(LexiconLoaderTest, DamagedTranslationModelSwitchesTranslationOff) {
    lexicon::CharacterMaps maps;
    lexicon::loadCharacterMapFiles(maps);
    WriteSegmenterModels(maps);
    WriteTranslationModels(maps);
    // The length is passed because the bytes begin with a zero, at which a plain string literal
    // would end.
    lexicon::testing::writeBytes("data/EN.lm", std::string("\x00\x01\x02\xff", 4));
    const Messages messages = LoadFrom(TAVELIN_BIN_DIR);
    ASSERT_EQ(messages.size(), 1u);
    // Finding the text at position 0 makes this a prefix test: the file must be named first, while
    // the wording of the reason stays open.
    EXPECT_EQ(messages[0].rfind("data/EN.lm: ", 0), 0u) << messages[0];
    EXPECT_NE(lexicon.engines.segmentEntry, nullptr);
    EXPECT_EQ(lexicon.engines.translateEntry, nullptr);
    EXPECT_FALSE(AnalyseText(lexicon, u"他很好").empty());
}

TEST_F(LexiconLoaderTest, BinaryPhraseTableAloneIsEnough) {
    lexicon::CharacterMaps maps;
    lexicon::loadCharacterMapFiles(maps);
    WriteTranslationModels(maps);
    // An empty file will do, as MissingTranslationModel is asked directly here and nothing is
    // loaded; an empty answer means that no model is missing.
    lexicon::testing::writeBytes("data/srcidx.dat", "");
    std::filesystem::remove("data/phrase-table.0-0");
    EXPECT_EQ(MissingTranslationModel(), "");
}

}  // namespace
}  // namespace study::testing
