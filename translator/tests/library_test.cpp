// The exports of the built libqelto.so, loaded with dlopen as the program does,
// working on models in the data/ folder of a temporary working folder.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <qelto/exports.h>
#include <tavelin/interface.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "test_folder.h"
#include "tiny_arpa.h"

namespace qelto {
namespace {

namespace fs = std::filesystem;

// Members are initialised in the order they are declared, so handle must stay first: each bind
// below reads it. RTLD_NOW makes dlopen fail at once on an unresolved function instead of at its
// first call.
struct Library {
    void* handle = dlopen(QELTO_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL);
    // Gives null both for a library that did not open and for a name it lacks. Skipping dlsym on a
    // null handle also leaves dlopen's message in place for the dlerror in SetUp.
    template <typename F>
    F bind(const char* name) const { return handle ? reinterpret_cast<F>(dlsym(handle, name)) : nullptr; }
    QeltoLoadModels cb = bind<QeltoLoadModels>("cb");
    QeltoTranslate tr = bind<QeltoTranslate>("tr");
    QeltoMark dp = bind<QeltoMark>("dp");
    QeltoReplace rp = bind<QeltoReplace>("rp");
    QeltoTokens tk = bind<QeltoTokens>("tk");
    QeltoMissingFiles mf = bind<QeltoMissingFiles>("mf");
    QeltoLoadProblems loadProblems = bind<QeltoLoadProblems>("qelto_load_problems");
};

// The library is opened at the first call and shared by the tests that run in this process, so
// models loaded by one test are still there in the next. A test that needs a library without
// models has to run in a child process.
const Library& qelto() {
    static const Library library;
    return library;
}

// tr undoes the permutation, so the sentence goes in permuted. The temporary lives until the call
// returns, and the result is copied out of the library's buffer, which later calls reuse.
std::string translate(const std::string& sentence) { return qelto().tr(tavelin::permute(sentence).c_str()); }

// Together with kOrderArpa this makes "a b" change its order: "x y" costs -0.1, while "y x" backs
// off to -1 + -3 = -4, so the x from b comes before the y from a.
constexpr const char* kPhraseTable = "a ||| y ||| 1 1 1 1 1\nb ||| x ||| 1 1 1 1 1\n";

// The files a load builds from the phrase table. A missing srcidx.dat is what makes a load build
// them.
const char* kStoreFiles[] = {"srcidx.dat", "srctree.dat", "tgt.dat", "srcvoc.dat", "tgtvoc.dat"};

class QeltoLibrary : public ::testing::Test {
protected:
    // In this style a death test's child starts the test program anew and runs the one test from
    // its beginning, SetUp included. It therefore has its own folder and a library on which cb has
    // not been called.
    static void SetUpTestSuite() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so the null function pointers are
        // not called.
        ASSERT_NE(qelto().handle, nullptr) << dlerror();
        folder.write("data/EN.lm", testing::kOrderArpa);
        folder.write("data/phrase-table.0-0", kPhraseTable);
    }
    void load() { qelto().cb(tavelin::kGuardValue); }
    fs::path data(const char* name) const { return folder.path() / "data" / name; }

    // The order of these two matters: the working folder is entered after the folder is made and
    // left before the folder is removed.
    testing::TestFolder folder;
    testing::WorkingFolder inside{folder.path()};
};

TEST_F(QeltoLibrary, ExportsExactlyTheEntryPoints) {
    for (const char* name : {"cb", "tr", "dp", "rp", "tk", "mf", "qelto_load_problems"}) EXPECT_NE(dlsym(qelto().handle, name), nullptr) << name;
    // Mangled names of inner C++ functions; finding one would mean that the library's symbols are
    // no longer hidden.
    for (const char* name : {"_ZN5qelto10loadModelsEv", "_ZN7lexicon20PhraseDictionaryTree4readEv"})
        EXPECT_EQ(dlsym(qelto().handle, name), nullptr) << name;
}

// The number in a segment is its first token times 100 plus its last, counted from 0: the second
// token alone gives 1 * 100 + 1 = 101. A token without a phrase passes through byte for byte, and
// blank input gives an empty result.
TEST_F(QeltoLibrary, ResultStringEdgeCases) {
    load();
    struct Case {
        const char *sentence, *result;
    } cases[] = {
        {"", ""},
        {" \t \t ", ""},
        {"q", " || 0 ::  q"},
        {"q r", " || 0 ::  q || 101 ::  r"},
        {"\xC4\xE3\xBA\xC3 \xCA\xC7", " || 0 ::  \xC4\xE3\xBA\xC3 || 101 ::  \xCA\xC7"},
        {"  b\t", " || 0 ::  x"},
        {"a b", " || 101 ::  x || 0 ::  y"},
    };
    for (const auto& c : cases) EXPECT_EQ(translate(c.sentence), c.result) << '"' << c.sentence << '"';
}

// The tail t11 to t21 is one phrase, numbered 11 * 100 + 21 = 1121. The bigram "<s> big" at -0.01,
// against -99 for "big" alone, draws the search to begin with it, yet the eleven tokens before it
// must still appear.
TEST_F(QeltoLibrary, EveryTokenIsTranslatedEvenWhereTheBeamFavoursAFarJump) {
    std::string sentence, tail;
    for (int i = 0; i < 22; ++i) {
        sentence += (i ? " t" : "t") + std::to_string(i);
        if (i >= 11) tail += (i > 11 ? " t" : "t") + std::to_string(i);
    }
    folder.write("data/phrase-table.0-0", tail + " ||| big ||| 1 1 1 1 1\n");
    load();
    std::string expected;
    for (int i = 0; i < 11; ++i) expected += " || " + std::to_string(i * 101) + " ::  t" + std::to_string(i);
    EXPECT_EQ(translate(sentence), expected + " || 1121 ::  big");
}

// The word "mcq" has no phrase and is respelled all the same, so the caser works on passed-through
// tokens too; "y" has no spelling and stays as it is. The other tests load without this file, so
// it is optional.
TEST_F(QeltoLibrary, TheTrueCaserSpellsTheEnglishAsTheCorpusDoes) {
    folder.write("data/truecase.txt", "#true-caser 2\nX\nMcQ\n");
    load();
    EXPECT_EQ(translate("a b mcq"), " || 101 ::  X || 202 ::  McQ || 0 ::  y");
}

TEST_F(QeltoLibrary, ADamagedTrueCaserIsNamedAndRefusesTheModels) {
    const std::pair<const char*, const char*> damages[] = {
        {"#true-caser 2\nX\ntwo  words\n", "data/truecase.txt: line 3"},
        {"#true-caser 2\nX McQ \nY\n", "data/truecase.txt: line 2"},
        {"#true-caser 3\nX\nMcQ\n", "data/truecase.txt: announces 3 spellings but holds 2"},
        {"X\nMcQ\n", "data/truecase.txt: line 1"},
    };
    for (const auto& [content, message] : damages) {
        folder.write("data/truecase.txt", content);
        load();
        const std::string problems = qelto().loadProblems();
        EXPECT_NE(problems.find(message), std::string::npos) << problems;
        // An empty result tells refused models from models not yet loaded, with which the tokens
        // would pass through.
        EXPECT_EQ(translate("a b"), "");
    }
}

// Each of these runs in a fresh process, where cb has not been called yet.
TEST_F(QeltoLibrary, BeforeLoadingEveryTokenPassesThrough) {
    // A failed expectation inside the child would not reach the parent, so the outcome travels as
    // the exit code. The value 2 stays apart from the 1 with which the library itself ends the
    // process.
    EXPECT_EXIT(std::exit(translate("a b") == " || 0 ::  a || 101 ::  b" ? 0 : 2), ::testing::ExitedWithCode(0), "");
}

// Loading nothing shows in two ways: no index is built, and the tokens still pass through. The
// last cb proves that the refused calls do not block a proper load.
TEST_F(QeltoLibrary, AnotherValueThanTheGuardLoadsNothing) {
    EXPECT_EXIT(
        {
            qelto().cb(tavelin::kGuardValue + 1);
            qelto().cb(0);
            const bool untouched = !fs::exists(data("srcidx.dat")) && translate("a b") == " || 0 ::  a || 101 ::  b";
            qelto().cb(tavelin::kGuardValue);
            std::exit(untouched && translate("a b") == " || 101 ::  x || 0 ::  y" ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(QeltoLibrary, SecondLoadReadsTheModelsAgain) {
    load();
    EXPECT_EQ(translate("a"), " || 0 ::  y");
    folder.write("data/phrase-table.0-0", "a ||| x ||| 1 1 1 1 1\n");
    // Without the index the next load builds the store from the new table.
    fs::remove(data("srcidx.dat"));
    load();
    EXPECT_EQ(translate("a"), " || 0 ::  x");
}

TEST_F(QeltoLibrary, DeletingOnlyTheIndexRebuildsAllFiveFiles) {
    load();
    // Setting the files back an hour makes a rewrite visible even when both loads fall within one
    // tick of the file clock.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* name : kStoreFiles) fs::last_write_time(data(name), old);
    fs::remove(data("srcidx.dat"));
    load();
    for (const char* name : kStoreFiles) EXPECT_GT(fs::last_write_time(data(name)), old) << name;
    EXPECT_EQ(translate("a b"), " || 101 ::  x || 0 ::  y");
}

// The child repeats the removal in its own folder before it loads. The message is matched against
// what the child writes to standard error.
TEST_F(QeltoLibrary, MissingLanguageModelEndsTheProcess) {
    fs::remove(data("EN.lm"));
    EXPECT_EXIT(load(), ::testing::ExitedWithCode(1), "data/EN.lm: No such file or directory");
}

TEST_F(QeltoLibrary, MissingPhraseTableEndsTheProcess) {
    fs::remove(data("phrase-table.0-0"));
    EXPECT_EXIT(load(), ::testing::ExitedWithCode(1), "Can't read data/phrase-table.0-0\n");
}

TEST_F(QeltoLibrary, ListsTheModelFilesWithoutWhichLoadingWouldEndTheProcess) {
    EXPECT_STREQ(qelto().mf(), "");
    fs::remove(data("EN.lm"));
    EXPECT_STREQ(qelto().mf(), "data/EN.lm\n");
    fs::remove(data("phrase-table.0-0"));
    EXPECT_STREQ(qelto().mf(), "data/phrase-table.0-0\ndata/EN.lm\n");
    // Only the presence of the index counts here, not its content: with it in place the phrase
    // table is no longer needed, so even an empty file takes the table off the list.
    folder.write("data/srcidx.dat", "");
    EXPECT_STREQ(qelto().mf(), "data/EN.lm\n");
}

// Damage to built files, and a malformed language model, must neither crash
// the library nor let it answer with what is left: each load names the file,
// and tr translates nothing until a load finds the models sound again.
TEST_F(QeltoLibrary, DamagedModelFilesAreNamedAndRefused) {
    load();
    EXPECT_STREQ(qelto().loadProblems(), "");
    // The explicit lengths keep the zero bytes, at which a string made from a plain literal would
    // end.
    const std::vector<std::pair<const char*, std::string>> damages = {
        {"srctree.dat", ""},
        {"srctree.dat", std::string("\xff\xff\xff\x7f\x01\x00\x00\x00", 8)},
        {"tgt.dat", std::string("\x01\x00\x00\x00\xff\xff\xff\x7f", 8)},
        {"srcidx.dat", std::string("\x01\x00\x00\x00", 4)},
        {"srcidx.dat", std::string(20, '\xff')},
        {"srcvoc.dat", "999999999999 a\nnonsense\n"},
        {"tgtvoc.dat", ""},
        {"EN.lm", "\\data\\\n\\1-grams:\n-1\tx\n-1\n\\end\\\n"},
        {"EN.lm", std::string("\x00\x01\x02\xff", 4)},
    };
    for (const auto& [name, content] : damages) {
        testing::TestFolder other;
        testing::WorkingFolder there(other.path());
        other.write("data/EN.lm", testing::kOrderArpa);
        other.write("data/phrase-table.0-0", kPhraseTable);
        // This load builds the five files, so that the next write spoils a finished store and the
        // second load has to read it.
        load();
        other.write(std::string("data/") + name, content);
        load();
        const std::string problems = qelto().loadProblems();
        EXPECT_NE(problems.find(std::string("data/") + name), std::string::npos) << name << ": " << problems;
        // The unknown "q" would pass through if any translation still took place.
        EXPECT_EQ(translate("a b q"), "") << name;
        // One repair serves every kind of damage: sound sources, and no index, so that all five
        // files are built again.
        other.write("data/EN.lm", testing::kOrderArpa);
        other.write("data/phrase-table.0-0", kPhraseTable);
        fs::remove(other.path() / "data" / "srcidx.dat");
        load();
        EXPECT_STREQ(qelto().loadProblems(), "") << name;
        EXPECT_EQ(translate("a b"), " || 101 ::  x || 0 ::  y") << name;
    }
}

// Named to the caller, not on standard error: the caller tells the user once.
TEST_F(QeltoLibrary, AMissingOrDamagedPhraseTableFileIsNamed) {
    load();
    const std::vector<std::pair<const char*, std::string>> faults = {
        {"srctree.dat", "data/srctree.dat is missing"},
        {"tgt.dat", "data/tgt.dat is missing"},
        {"tgtvoc.dat", "data/tgtvoc.dat"},
    };
    for (const auto& [name, message] : faults) {
        testing::TestFolder other;
        testing::WorkingFolder there(other.path());
        other.write("data/EN.lm", testing::kOrderArpa);
        other.write("data/phrase-table.0-0", kPhraseTable);
        load();
        // The index stays, so the load opens the existing store and meets the gap instead of
        // building the files anew.
        fs::remove(other.path() / "data" / name);
        ::testing::internal::CaptureStderr();
        load();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << name;
        const std::string problems = qelto().loadProblems();
        EXPECT_NE(problems.find(message), std::string::npos) << name << ": " << problems;
        // One line break means one problem, reported once.
        EXPECT_EQ(std::count(problems.begin(), problems.end(), '\n'), 1) << problems;
    }
    // The loop's working folders are gone by now, so this spoils the store that the first load
    // built in the fixture's own folder.
    folder.write("data/srcidx.dat", std::string(20, '\xff'));
    load();
    EXPECT_NE(std::string(qelto().loadProblems()).find("data/srcidx.dat"), std::string::npos) << qelto().loadProblems();
}

// The segments take 51 bytes for token 0, 53 for tokens 1 to 9 and 55 from token 10 on. Eighteen
// of them make 51 + 9 * 53 + 8 * 55 = 968 bytes; a nineteenth would end at 1023, past the 999 that
// fit.
TEST_F(QeltoLibrary, LongResultIsCutAfterTheLastWholeSegment) {
    load();
    std::string sentence, full;
    for (int i = 0; i < 30; ++i) {
        const std::string token = "token" + std::to_string(i) + std::string(35, 'z');
        sentence += " " + token;
        full += " || " + std::to_string(i * 101) + " ::  " + token;
    }
    const std::string result = translate(sentence);
    EXPECT_LE(result.size(), 999u);
    EXPECT_EQ(full.compare(0, result.size(), result), 0);
    EXPECT_EQ(full.compare(result.size(), 4, " || "), 0) << "cut inside a segment";
    // Searching from one byte further skips the separator at the cut itself and finds the end of
    // the first segment left out. If that was the last segment, npos also passes the check.
    const std::size_t nextEnd = full.find(" || ", result.size() + 1);
    EXPECT_GT(nextEnd, 999u) << "a further whole segment would have fit";
}

TEST_F(QeltoLibrary, ResultBuffersStayIntactForTheNextFifteenCalls) {
    load();
    std::vector<const char*> results;
    // The bare pointers are kept on purpose: a copy would hide a buffer overwritten by a later
    // call.
    for (int i = 0; i < 16; ++i) results.push_back(qelto().tr(tavelin::permute("w" + std::to_string(i)).c_str()));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(std::string(results[i]), " || 0 ::  w" + std::to_string(i));
    EXPECT_EQ(std::set<const char*>(results.begin(), results.end()).size(), 16u);
    // The seventeenth call comes round to the buffer of the first, so a caller must copy a result
    // it needs for longer.
    EXPECT_EQ(qelto().tr(tavelin::permute("again").c_str()), results[0]);
}

// Each thread translates its own sentences while the others do, on a store
// whose tree nodes are read for the first time, and keeps its results of the
// last 15 calls; all must match what one thread alone gets.
TEST_F(QeltoLibrary, ThreadsTranslateDifferentSentencesAtOnce) {
    std::string table;
    for (const char* first : {"a", "b", "c", "d"})
        for (const char* second : {"a", "b", "c", "d"})
            table += std::string(first) + " " + second + " ||| " + first + second + " ||| 0.5 0.5 0.5 0.5 0.5\n";
    folder.write("data/phrase-table.0-0", table);
    const std::vector<std::string> sentences = {"a b c d", "d c b a", "b b a d c", "c a q d", "d d d a b c"};
    load();
    std::vector<std::string> alone;
    for (const auto& sentence : sentences) alone.push_back(translate(sentence));
    load();  // a new store: its nodes are read again, now by the threads

    constexpr int kThreads = 8, kRounds = 200;
    // Each thread counts in its own element, and the expectations wait until all threads are
    // joined, so no lock is needed.
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            std::vector<std::pair<std::size_t, const char*>> kept;
            for (int k = 0; k < kRounds; ++k) {
                // Steps of 3 through five sentences reach all of them, and t shifts the start:
                // thread 0 takes 0, 3, 1, 4, 2 and thread 1 takes 1, 4, 2, 0, 3.
                const std::size_t at = static_cast<std::size_t>(k * 3 + t) % sentences.size();
                kept.emplace_back(at, qelto().tr(tavelin::permute(sentences[at]).c_str()));
                // The newest result and the 14 before it stay within the span in which a buffer is
                // left intact. With 8 threads calling, this holds only if one thread's calls do
                // not use up another's buffers.
                if (kept.size() > 15) kept.erase(kept.begin());
                for (const auto& [which, result] : kept) mismatches[t] += alone[which] != result;
            }
        });
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

// Splitting before the permutation is undone would see the single token "cd".
TEST_F(QeltoLibrary, InputIsUnpermutedBeforeSplitting) {
    load();
    EXPECT_EQ(std::string(qelto().tr("cd  ")), " || 0 ::  c || 101 ::  d") << "\"cd  \" is \"c  d\" permuted";
    EXPECT_EQ(tavelin::permute("c  d"), "cd  ");
}

TEST_F(QeltoLibrary, MarkReplaceAndTokens) {
    EXPECT_EQ(qelto().dp(), tavelin::kQeltoMark);
    // The replacement holds the pattern, so the search has to go on behind the inserted text; an
    // empty pattern leaves the text unchanged.
    EXPECT_STREQ(qelto().rp("a-b-c", "-", "+-"), "a+-b+-c");
    EXPECT_STREQ(qelto().rp("abc", "", "x"), "abc");
    EXPECT_STREQ(qelto().rp("abc", "z", "x"), "abc");

    // The list from tk ends with a null pointer. It is read before its first entry is tested, so
    // tk must return a list even for null arguments, one holding just that end mark.
    const auto list = [](const char* const* tokens) {
        std::vector<std::string> out;
        for (; *tokens; ++tokens) out.emplace_back(*tokens);
        return out;
    };
    EXPECT_EQ(list(qelto().tk("  a \t b  ", " \t")), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(list(qelto().tk(" \t ", " \t")).empty());
    EXPECT_TRUE(list(qelto().tk(nullptr, nullptr)).empty());
}

}  // namespace
}  // namespace qelto
