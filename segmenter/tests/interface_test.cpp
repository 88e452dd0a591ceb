// The library as the program sees it: loaded by file name, models loaded by
// ld with the guard from the working folder, texts permuted both ways.
#include <dlfcn.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <thread>
#include <vector>

#include <tavelin/interface.h>

#include "model_fixture.h"

namespace sirvan::test {
namespace {

// Binds the exports of the loaded library to function pointers named like the symbols. The
// pointers hold good only while the handle is open, so the object must outlive every call made
// through it.
class Library {
public:
    Library() {
        // RTLD_NOW resolves the library's undefined functions at load time, so an unresolved one
        // fails here and not in the middle of a test.
        handle_ = dlopen(SIRVAN_LIBRARY, RTLD_NOW);
        if (!handle_) throw std::runtime_error(dlerror());
        ld = Bind<void (*)(std::int32_t)>("ld");
        cd = Bind<void (*)()>("cd");
        tc = Bind<void (*)(char*)>("tc");
        ts = Bind<char* (*)(const char*)>("ts");
        hm = Bind<std::int32_t (*)()>("hm");
        // This export is a variable, not a function: dlsym gives its address, and reading through
        // the pointer sees the library's current value.
        me = Bind<std::int32_t*>("me");
        loadProblems = Bind<const char* (*)()>("sirvan_load_problems");
    }
    // The library keeps its models until cd, even at process end.
    ~Library() {
        // The models must be released while the code of cd is still mapped; after dlclose the
        // pointer may lead nowhere.
        cd();
        dlclose(handle_);
    }

    void (*ld)(std::int32_t);
    void (*cd)();
    void (*tc)(char*);
    char* (*ts)(const char*);
    std::int32_t (*hm)();
    std::int32_t* me;
    const char* (*loadProblems)();

private:
    // Looks a symbol up by its plain name and casts it to the wanted pointer type. The cast checks
    // nothing, so the type at each call in the constructor must match the export's real signature.
    // A missing symbol throws with its name.
    template <typename T>
    T Bind(const char* name) {
        void* symbol = dlsym(handle_, name);
        if (!symbol) throw std::runtime_error(std::string("missing export ") + name);
        return reinterpret_cast<T>(symbol);
    }
    void* handle_;
};

// The library is loaded at the first call and shared by all tests of the process. Loaded models
// therefore carry over from one test to the next, which is why tests set the state they need
// through LoadFrom or cd.
Library& Sirvan() {
    static Library library;
    return library;
}

// Loads the models found in `folder` (none when it has no data/).
void LoadFrom(const std::filesystem::path& folder) {
    // The working folder belongs to the whole process, so it is switched only around the load and
    // then put back. Models left by an earlier test are dropped by cd before ld runs.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    Sirvan().cd();
    Sirvan().ld(tavelin::kGuardValue);
    std::filesystem::current_path(previous);
}

constexpr char kCanary = '\x5A';

// tc as the program calls it, in a buffer of exactly five bytes per input
// byte plus the terminator, followed by guard bytes that must stay intact.
std::string CallTc(const std::string& gbk) {
    // For 中国, four GBK bytes, the room is 21 bytes. Empty input leaves a room of one byte, just
    // enough for the terminator.
    const std::size_t room = 5 * gbk.size() + 1;
    std::vector<char> buffer(room + 64, kCanary);
    const std::string permuted = tavelin::permute(gbk);
    // tc works in place: the buffer holds the permuted input, with its terminator, before the call
    // and the permuted result after it.
    std::memcpy(buffer.data(), permuted.c_str(), permuted.size() + 1);
    Sirvan().tc(buffer.data());
    for (std::size_t k = room; k < buffer.size(); ++k) EXPECT_EQ(buffer[k], kCanary) << "written past the room";
    // The bounded search stops at the end of the room, so a result without a terminator gives
    // length == room and fails the next check instead of being read further.
    const std::size_t length = strnlen(buffer.data(), room);
    EXPECT_LT(length, room) << "result not terminated within the room";
    return tavelin::unpermute(std::string(buffer.data(), length));
}

std::string CallTs(const std::string& gbk) {
    const std::string permuted = tavelin::permute(gbk);
    char* result = Sirvan().ts(permuted.c_str());
    const std::string text = tavelin::unpermute(result);
    // The caller owns the array returned by ts and frees it with delete[], so the text is copied
    // out first.
    delete[] result;
    return text;
}

TEST(Interface, ExportsAndMarks) {
    EXPECT_EQ(Sirvan().hm(), tavelin::kSirvanMark);
    // The second call checks that the mark stays the same when asked for again.
    EXPECT_EQ(Sirvan().hm(), tavelin::kSirvanMark);
    EXPECT_EQ(*Sirvan().me, 0);
}

TEST(Interface, WithoutModelFilesEveryCharacterStandsAlone) {
    TempFolder folder;
    LoadFrom(folder.Path());
    struct Case {
        std::string sentence;
        std::string expected;
    };
    // With no dictionary, the tags come from the kind of character: xx for single Chinese
    // characters, w for delimiters, nx for a run of letters, m for a run of digits. Half-width
    // digits, full-width digits and Chinese numerals join in one number. The kana shows a tag
    // printed as a plain number.
    const std::vector<Case> cases = {
        {"中国人民", "中/xx 国/xx 人/xx 民/xx"},
        {"你好，世界。", "你/xx 好/xx ，/w 世/xx 界/xx 。/w"},
        {"abc,ＡＢＣ", "abc/nx ,/w ＡＢＣ/nx"},
        {"12.5三百３点", "12.5三百３点/m"},
        {"あ", "あ/17"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sentence);
        EXPECT_EQ(Utf8(CallTc(Gbk(c.sentence))), c.expected);
        EXPECT_EQ(Utf8(CallTs(Gbk(c.sentence))), c.expected);
    }
}

TEST(Interface, TsLeavesItsArgumentAlone) {
    TempFolder folder;
    LoadFrom(folder.Path());
    const std::string permuted = tavelin::permute(Gbk("中国"));
    const std::string copy = permuted;
    delete[] Sirvan().ts(permuted.c_str());
    // The copy was taken before the call, so a ts that worked in the caller's buffer, as tc does,
    // would show up here.
    EXPECT_EQ(permuted, copy);
}

TEST(Interface, UnloadedLibraryGivesEmptyResults) {
    // The steps go through three states in order: unloaded, refused by the guard, and loaded
    // without files. An earlier test may have left models behind, so cd comes first.
    Sirvan().cd();
    EXPECT_EQ(CallTc(Gbk("中国")), "");
    EXPECT_EQ(CallTs(Gbk("中国")), "");
    TempFolder folder;
    // The folder is switched by hand because LoadFrom passes the right guard value.
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.Path());
    Sirvan().ld(tavelin::kGuardValue + 1);  // a wrong guard loads nothing
    std::filesystem::current_path(previous);
    EXPECT_EQ(CallTc(Gbk("中国")), "");
    LoadFrom(folder.Path());
    // A loaded library without files still splits the text into characters, so the empty results
    // above mean "not loaded" and not "no words known".
    EXPECT_EQ(Utf8(CallTc(Gbk("中国"))), "中/xx 国/xx");
    // Null arguments must be taken without a crash. The result of ts goes straight to delete[],
    // which accepts null as well.
    Sirvan().tc(nullptr);
    delete[] Sirvan().ts(nullptr);
}

TEST(Interface, OverlongInputsStayInsideTheBuffer) {
    TempFolder folder;
    LoadFrom(folder.Path());
    std::string limit;
    while (limit.size() + 2 <= 487) limit += Gbk("中");
    // The loop stops at 486 bytes, or 243 characters, because one more pair would make 488. The
    // single letter then brings the text to exactly 487, the longest input accepted.
    limit += "a";  // 487 bytes
    std::string expected;
    // The bound leaves out the final letter: k runs from 0 to 484 in steps of two, which gives 243
    // items.
    for (std::size_t k = 0; k + 1 < limit.size(); k += 2) expected += "中/xx ";
    expected += "a/nx";
    EXPECT_EQ(Utf8(CallTc(limit)), expected);
    EXPECT_EQ(CallTc(limit + "b"), "");  // 488 bytes: refused
    // A run of letters longer than an atom holds comes back in pieces.
    EXPECT_EQ(CallTc(std::string(150, 'a')), std::string(99, 'a') + "/nx " + std::string(51, 'a') + "/nx");
    // Single-byte delimiters take the most room: four bytes each.
    EXPECT_EQ(CallTc(std::string(100, '!')).size(), 4u * 100 - 1);
}

TEST(Interface, ModelsAreReadFromTheWorkingFolder) {
    TempFolder folder;
    ModelTables tables;
    tables.core = {{"中国", "ns", 50}, {"人民", "n", 40}};
    tables.person = {{"张", "1", 40}, {"小", "2", 30}, {"明", "3", 30}};
    WriteModels(folder.Path(), tables);
    LoadFrom(folder.Path());
    EXPECT_EQ(Utf8(CallTc(Gbk("中国人民"))), "中国/ns 人民/n");
    // The three characters carry the person roles 1, 2 and 3 and are not in the core dictionary,
    // so the one-word result comes from name recognition.
    EXPECT_EQ(Utf8(CallTc(Gbk("张小明"))), "张小明/nr");
    EXPECT_EQ(Utf8(CallTs(Gbk("中国人民"))), "中国/ns 人民/n");
    // Unloading and loading again works.
    Sirvan().cd();
    EXPECT_EQ(CallTc(Gbk("中国")), "");
    LoadFrom(folder.Path());
    EXPECT_EQ(Utf8(CallTc(Gbk("中国"))), "中国/ns");
}

TEST(Interface, DamagedModelFilesAreSurvived) {
    TempFolder folder;
    ModelTables tables;
    tables.core = {{"中国", "ns", 50}, {"啊", "y", 5}};
    tables.pos = Table({{"ns", 5}}, {});
    WriteModels(folder.Path(), tables);
    // Cut every written file in half and fill the rest with garbage counts.
    for (const char* name : {"data/Ci.dct", "data/POS.ctx"}) {
        const auto path = folder.Path() / name;
        std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
    }
    // Counts at the int32 limit, negative counts and sizes far beyond the file's length: a loader
    // that allocated or looped by them unchecked would run out of memory or read past the data.
    folder.WriteBytes("data/BigramCi.dct", Ints({0x7FFFFFFF, -1, 0x7FFFFFFF, 3}));
    folder.WriteBytes("data/person.ctx", Ints({0x40000000, 1, 2}));
    folder.WriteBytes("data/place.dct", Ints({-5, 1000, 1, 2, 0x7FFFFFF0}));
    LoadFrom(folder.Path());
    // The entry for 啊 lies before the cut and keeps its tag. The one for 中国 is lost, so its
    // characters stand alone as they do without a dictionary.
    EXPECT_EQ(Utf8(CallTc(Gbk("啊中国"))), "啊/y 中/xx 国/xx");
}

TEST(Interface, LoadNamesEveryMissingOrDamagedFile) {
    TempFolder folder;
    ModelTables tables;
    tables.core = {{"中国", "ns", 50}, {"啊", "y", 5}};
    tables.bigram = {{"中国@啊", "3", 2}};
    tables.pos = Table({{"ns", 5}}, {});
    tables.person = {{"张", "1", 40}};
    tables.personTable = Table({{"1", 5}}, {});
    tables.place = {{"中", "1", 4}};
    tables.placeTable = Table({{"1", 5}}, {});
    WriteModels(folder.Path(), tables);
    LoadFrom(folder.Path());
    // All seven tables are filled above, because an unwritten file would be reported as well and
    // this check for an empty report would fail.
    EXPECT_STREQ(Sirvan().loadProblems(), "");

    const auto core = folder.Path() / "data/Ci.dct";
    std::filesystem::resize_file(core, std::filesystem::file_size(core) / 2);
    std::filesystem::remove(folder.Path() / "data/place.ctx");
    LoadFrom(folder.Path());
    const std::string problems = Sirvan().loadProblems();
    // A search from the right limited to position 0 succeeds only when the report starts with this
    // text, so the core dictionary must be named first.
    EXPECT_EQ(problems.rfind("data/Ci.dct: ends in row ", 0), 0u) << problems;
    EXPECT_NE(problems.find("\ndata/place.ctx: cannot be read\n"), std::string::npos) << problems;
    // Each problem ends with a newline, so two newlines mean that the five intact files are not
    // mentioned.
    EXPECT_EQ(std::count(problems.begin(), problems.end(), '\n'), 2);
    Sirvan().cd();
    EXPECT_STREQ(Sirvan().loadProblems(), "");
}

TEST(Interface, ArbitraryBytesAreSafe) {
    TempFolder folder;
    ModelTables tables;
    tables.core = {{"中国", "ns", 50}, {"中", "f", 5}, {"，", "w", 9}};
    tables.person = {{"张", "1", 40}, {"小", "2", 30}};
    WriteModels(folder.Path(), tables);
    LoadFrom(folder.Path());
    // The fixed seed gives the same 300 texts in every run, so a failure can be repeated.
    std::mt19937 random(7);
    // The pieces mix whole words with a lone lead byte, which shifts the pairing of the bytes
    // after it, and with the two marker words, which here appear as ordinary input.
    const std::string pieces[] = {Gbk("中国"), Gbk("张小"), "\xA3\xB1", "\xB0", ".", "1", "a", " ", Gbk("末##末"),
                                  Gbk("始##始"), Gbk("年底"), Gbk("月份")};
    for (int k = 0; k < 300; ++k) {
        std::string text;
        // Target lengths run from 0 to 519 and so fall on both sides of the 487-byte limit.
        const std::size_t length = random() % 520;
        while (text.size() < length) {
            if (random() % 2) {
                // The values run from 1 to 255. A zero byte would end the C string early, and the
                // size checked below would no longer be that of the text analysed.
                text += static_cast<char>(1 + random() % 255);
            } else {
                text += pieces[random() % std::size(pieces)];
            }
        }
        const std::string result = CallTc(text);  // checks the room itself
        if (text.size() > 487) EXPECT_EQ(result, "");
        EXPECT_EQ(CallTs(text), result);
    }
}

TEST(Interface, ThreadsAnalyseDifferentTextsAtOnce) {
    TempFolder folder;
    ModelTables tables;
    tables.core = {{"中国", "ns", 50}, {"人民", "n", 40}, {"中", "f", 5}, {"人", "n", 9}};
    tables.bigram = {{"中国@人民", "3", 20}};
    tables.person = {{"张", "1", 40}, {"小", "2", 30}, {"明", "3", 30}};
    WriteModels(folder.Path(), tables);
    LoadFrom(folder.Path());
    std::mt19937 random(11);
    const std::string pieces[] = {Gbk("中国"), Gbk("人民"), Gbk("张小明"), Gbk("，"), "12", "ab", Gbk("中")};
    std::vector<std::string> texts(64);
    for (std::string& text : texts) {
        for (std::size_t k = 0, words = 1 + random() % 40; k < words; ++k) text += pieces[random() % std::size(pieces)];
        if (text.size() > 487) text.resize(487);
    }
    std::vector<std::string> alone;
    // The results of a single thread, gathered before the others start, are the reference for the
    // threaded runs.
    for (const std::string& text : texts) alone.push_back(CallTs(text));
    constexpr int kThreads = 8;
    // The outer vector has its full size before any thread starts and each thread appends only to
    // its own element, so the results need no lock.
    std::vector<std::vector<std::string>> together(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value because the loop changes t while earlier threads
        // are running.
        threads.emplace_back([&, t] {
            for (int round = 0; round < 4; ++round) {
                for (std::size_t k = 0; k < texts.size(); ++k) {
                    // 7 and 64 have no common factor, so each round visits every text once: thread
                    // 1 takes 1, 8, 15 and so on. Odd texts go through tc and even ones through
                    // ts, which mixes both calls across the threads.
                    const std::size_t at = (k * 7 + t) % texts.size();  // each thread in its own order
                    together[t].push_back(at % 2 ? CallTc(texts[at]) : CallTs(texts[at]));
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < kThreads; ++t) {
        for (std::size_t k = 0; k < together[t].size(); ++k) {
            // The position repeats the formula used in the thread, with k reduced to its place in
            // the round. For thread 3 and k = 66 that place is 2, so the text is 2 * 7 + 3 = 17.
            ASSERT_EQ(together[t][k], alone[(k % texts.size() * 7 + t) % texts.size()]) << "thread " << t;
        }
    }
}

TEST(Interface, LongNumericTagsNeverOverrunTheRoom) {
    // Tags of 96 or below print as numbers; these take eight bytes, more than
    // five bytes per input byte allow, so the result is cut after whole items.
    TempFolder folder;
    ModelTables tables;
    tables.core = {{"中", "-1000000", 5}, {"中", "-2000000", 1}, {"国", "-1000000", 5}, {"国", "-2000000", 1}};
    WriteModels(folder.Path(), tables);
    LoadFrom(folder.Path());
    const std::string one = CallTc(Gbk("中"));
    // The item takes 2 + 1 + 8 = 11 bytes and the terminator one more, but two input bytes give a
    // room of 11, so nothing is written.
    EXPECT_EQ(one, "");
    const std::string two = Utf8(CallTc(Gbk("中国")));
    // Four input bytes give a room of 21. One item of 11 bytes fits, while two with a space
    // between them need 23 and the terminator. Either tag is accepted, since the point is the cut.
    EXPECT_TRUE(two == "中/-1000000" || two == "中/-2000000") << two;
}

}  // namespace
}  // namespace sirvan::test
