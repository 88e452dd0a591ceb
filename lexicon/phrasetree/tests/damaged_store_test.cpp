// Truncated, foreign or corrupt store files: no crash, no read outside the
// data, lookups answer empty and the diagnostic stream says why.
#include <map>

#include <gtest/gtest.h>

#include "store_fixture.h"

namespace lexicon::testing {
namespace {

// Gives each of 12 first words two targets of its own, four two-word phrases and a three-word
// phrase under each of those, 120 lines in all. The second word is numbered modulo 9, so first
// words share some: f0 uses s0 to s3, f1 uses s7, s8, s0, s1. Lines with the same first word stay
// together, as a build requires.
std::string sampleInput() {
    std::string input;
    for (int first = 0; first < 12; ++first) {
        const std::string f = "f" + std::to_string(first);
        input += f + " ||| t" + std::to_string(first) + " u ||| 0.5 0.25 1 1 1\n";
        input += f + " ||| v w ||| 1 1 1 1 1\n";
        for (int second = 0; second < 4; ++second) {
            const std::string phrase = f + " s" + std::to_string((first * 7 + second) % 9);
            input += phrase + " ||| x" + std::to_string(second) + " ||| 1 1 0.5 1 1\n";
            input += phrase + " z" + std::to_string(second) + " ||| y ||| 1 1 1 0.125 1\n";
        }
    }
    return input;
}

// Lists the 108 distinct source phrases of sampleInput, nine for each first word. Both functions
// compute the second word with the same formula and must change together, or SetUp stops at a
// phrase without an answer.
std::vector<std::string> samplePhrases() {
    std::vector<std::string> phrases;
    for (int first = 0; first < 12; ++first) {
        const std::string f = "f" + std::to_string(first);
        phrases.push_back(f);
        for (int second = 0; second < 4; ++second) {
            const std::string phrase = f + " s" + std::to_string((first * 7 + second) % 9);
            phrases.push_back(phrase);
            phrases.push_back(phrase + " z" + std::to_string(second));
        }
    }
    return phrases;
}

// The role indexes both arrays, so they must keep the same order and the role must lie in 0 to 4;
// it is not checked here.
const char* fileName(StoreVariant variant, int role) {
    static const char* const dictionary[] = {"ptnidx.dat", "ptntree.dat", "spl.dat", "ptnvoc.dat", "splvoc.dat"};
    static const char* const table[] = {"srcidx.dat", "srctree.dat", "tgt.dat", "srcvoc.dat", "tgtvoc.dat"};
    return (variant == StoreVariant::Dictionary ? dictionary : table)[role];
}

struct Damage {
    StoreVariant variant;
    int role;  // index, tree, target, source vocabulary, target vocabulary
};

// Builds one intact store for each test, records its answers, and lets the test damage a single
// file, chosen by the parameter, in copies of that store. The intact folder is not written to
// after SetUp, so each copy starts from the same bytes.
class DamagedStore : public ::testing::TestWithParam<Damage> {
protected:
    void SetUp() override {
        PhraseDictionaryTree store(variant(), pristine.path());
        ASSERT_TRUE(build(store, sampleInput())) << diagnostics.text();
        ASSERT_TRUE(store.read());
        for (const auto& phrase : samplePhrases()) {
            expected[phrase] = lookup(store, phrase);
            // checkWith takes an empty answer as a missing one, so each phrase must have a real
            // answer to begin with.
            ASSERT_NE(expected[phrase], "") << phrase;
        }
        bytes = fileBytes(pristine.file(fileName(variant(), GetParam().role)));
        // Drops what the build and the lookups above may have written, so that later checks see
        // their own messages.
        diagnostics.clear();
    }

    StoreVariant variant() const { return GetParam().variant; }
    // Roles 0 to 2 are the index, tree and target files; the vocabularies at 3 and 4 are text.
    bool binaryFile() const { return GetParam().role < 3; }

    // Opens a copy of the pristine store, without its checksum files, whose
    // file has the given bytes and asks it for every phrase.
    void checkWith(const std::string& damagedBytes, const std::string& what) {
        ScratchFolder copy;
        fs::copy(pristine.path(), copy.path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        // With the checksum files in place read() would refuse the copy at once, and the checks on
        // the structure of the files would not be reached.
        removeChecksumFiles(copy.path());
        writeFile(copy.file(fileName(variant(), GetParam().role)), damagedBytes);
        diagnostics.clear();
        // Vocabularies are left out because one that is cut at a line end is still well formed.
        const bool truncatedBinary = binaryFile() && damagedBytes.size() < bytes.size();
        PhraseDictionaryTree store(variant(), copy.path());
        const bool opened = store.read();
        bool anyMissing = !opened;
        for (const auto& [phrase, answer] : expected) {
            const std::string got = lookup(store, phrase);
            if (got.empty()) anyMissing = true;
            // Phrases whose data lies before the cut may still be answered, but then with the
            // original answer.
            if (truncatedBinary && !got.empty()) EXPECT_EQ(got, answer) << what << ", phrase " << phrase;
        }
        // A flipped byte may leave a well-formed store that says something
        // else; a cut one is always noticed.
        if (truncatedBinary && anyMissing) EXPECT_NE(diagnostics.text(), "") << what << ": no reason given";
        // Holds whether or not the store opened: an unknown word has no candidates.
        EXPECT_TRUE(store.getTargetCandidates({"not-a-word"}).empty());
    }

    ScratchFolder pristine;
    CapturedDiagnostics diagnostics;
    std::map<std::string, std::string> expected;
    std::string bytes;
};

// The small sizes end within the first few fields, the fractions somewhere in the body, and the
// last two just before the end.
TEST_P(DamagedStore, TruncatedFileAnswersRightOrEmpty) {
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{5}, std::size_t{13},
                             bytes.size() / 4, bytes.size() / 3, bytes.size() / 2, bytes.size() * 3 / 4,
                             bytes.size() - 9, bytes.size() - 1}) {
        // For a file shorter than 9 bytes the subtraction above wraps round to a huge unsigned
        // number, which is skipped here along with sizes that cut nothing.
        if (size >= bytes.size()) continue;
        checkWith(bytes.substr(0, size), "cut at " + std::to_string(size));
    }
}

TEST_P(DamagedStore, FlippedBytesDoNotCrash) {
    // The step grows with the file to bound the number of copies: a file of 970 bytes is hit at
    // each 11th byte, 89 places, while one below 97 bytes is hit at each byte.
    for (std::size_t at = 0; at < bytes.size(); at += 1 + bytes.size() / 97) {
        // Inverts the whole byte, then just its highest bit, then just its lowest, so a number
        // changes by a lot or by a little.
        for (unsigned char mask : {0xFF, 0x80, 0x01}) {
            std::string damaged = bytes;
            damaged[at] = static_cast<char>(damaged[at] ^ mask);
            checkWith(damaged, "flip at " + std::to_string(at));
        }
    }
}

// The result is longer than the original, so checkWith compares no answers here; it requires that
// the lookups return and that an unknown word finds nothing.
TEST_P(DamagedStore, AppendedGarbageDoesNotCrash) { checkWith(bytes + std::string(11, '\xEE'), "garbage appended"); }

// With its checksum files, any change to any file refuses the whole store and names the file.
TEST_P(DamagedStore, ChecksumsRefuseEveryChange) {
    const std::string name = fileName(variant(), GetParam().role);
    std::string flipped = bytes;
    // One changed bit leaves the length as it was, so the sum has to catch it.
    flipped[flipped.size() / 2] ^= 0x01;
    const std::pair<const char*, std::string> changes[] = {
        {"cut", bytes.substr(0, bytes.size() / 2)}, {"flipped", flipped}, {"appended", bytes + "x"}};
    for (const auto& [what, changed] : changes) {
        ScratchFolder copy;
        // Unlike in checkWith, the checksum files stay in the copy, still describing the unchanged
        // bytes.
        fs::copy(pristine.path(), copy.path(), fs::copy_options::recursive);
        writeFile(copy.file(name), changed);
        diagnostics.clear();
        PhraseDictionaryTree store(variant(), copy.path());
        EXPECT_FALSE(store.read()) << what;
        EXPECT_NE(diagnostics.text().find("corrupt store file " + copy.file(name) + ": "), std::string::npos)
            << what << ": " << diagnostics.text();
        EXPECT_EQ(lookup(store, samplePhrases().front()), "") << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedStore,
                         ::testing::Values(Damage{StoreVariant::Dictionary, 0}, Damage{StoreVariant::Dictionary, 1},
                                           Damage{StoreVariant::Dictionary, 2}, Damage{StoreVariant::Dictionary, 3},
                                           Damage{StoreVariant::Dictionary, 4}, Damage{StoreVariant::PhraseTable, 0},
                                           Damage{StoreVariant::PhraseTable, 1}, Damage{StoreVariant::PhraseTable, 2},
                                           Damage{StoreVariant::PhraseTable, 3}, Damage{StoreVariant::PhraseTable, 4}),
                         [](const auto& info) {
                             // The file name up to its dot becomes the test name. GoogleTest wants
                             // these names unique and without dots, and the ten file names differ
                             // before the dot.
                             std::string name = fileName(info.param.variant, info.param.role);
                             return name.substr(0, name.find('.'));
                         });

// Named faults, each with the reason the diagnostic stream must give.
class NamedFault : public ::testing::Test {
protected:
    // Builds a store small enough to patch by byte offset. The root node of a takes bytes 0 to 27
    // of ptntree.dat, and the node with keys b and c takes bytes 28 to 75.
    void SetUp() override {
        // Source ids a0 b1 c2; the tree of a holds a, a b, a c.
        ASSERT_TRUE(build(store, "a ||| x ||| 1\na b ||| y ||| 1\na c ||| z ||| 1\n"));
        removeChecksumFiles(folder.path());
        diagnostics.clear();
    }
    // Overwrites bytes in place, so the file keeps its length as long as the replacement ends
    // within it. A plain literal ends at its first zero byte; a replacement that must write zeros
    // needs the string constructor with a length.
    void patch(const char* name, std::size_t at, const std::string& replacement) {
        std::string bytes = fileBytes(folder.file(name));
        bytes.replace(at, replacement.size(), replacement);
        writeFile(folder.file(name), bytes);
    }
    bool mentions(const std::string& text) const { return diagnostics.text().find(text) != std::string::npos; }

    // The folder must be declared before the store, whose initializer uses its path; members are
    // initialized in the order of declaration.
    ScratchFolder folder;
    CapturedDiagnostics diagnostics;
    PhraseDictionaryTree store{StoreVariant::Dictionary, folder.path()};
};

TEST_F(NamedFault, IndexOfOtherVariantIsRefused) {
    ScratchFolder other;
    PhraseDictionaryTree table(StoreVariant::PhraseTable, other.path());
    ASSERT_TRUE(build(table, "a ||| x ||| 1 1 1 1 1\n"));
    // A phrase-table index begins with the line count and the mean length. Read without that
    // header, its line count 1 passes for the entry count, but 16 bytes follow where one entry
    // takes 8.
    fs::copy_file(other.file("srcidx.dat"), folder.file("ptnidx.dat"), fs::copy_options::overwrite_existing);
    EXPECT_FALSE(store.read());
    EXPECT_TRUE(mentions("corrupt store file " + folder.file("ptnidx.dat") + ": it announces 1 entries"))
        << diagnostics.text();
    EXPECT_EQ(lookup(store, "a"), "");
}

TEST_F(NamedFault, RootOutsideTreeFileIsRefused) {
    // Bytes 4 to 11 hold the root offset of word 0, after the 4-byte entry count. The new value is
    // 4096, little-endian, far past the 76 bytes of the tree file.
    patch("ptnidx.dat", 4, std::string("\x00\x10\x00\x00\x00\x00\x00\x00", 8));
    EXPECT_FALSE(store.read());
    EXPECT_TRUE(mentions("the root of word id 0 lies outside the tree file " + folder.file("ptntree.dat")))
        << diagnostics.text();
}

TEST_F(NamedFault, VocabularyCutInALineIsRefused) {
    const std::string bytes = fileBytes(folder.file("ptnvoc.dat"));
    // The last line is "0 a", so losing two bytes takes away the word and the line feed.
    writeFile(folder.file("ptnvoc.dat"), bytes.substr(0, bytes.size() - 2));
    EXPECT_FALSE(store.read());
    EXPECT_TRUE(mentions(folder.file("ptnvoc.dat") + ": its last line has no line feed")) << diagnostics.text();
}

TEST_F(NamedFault, HugeKeyCountIsCaughtBeforeReading) {
    patch("ptntree.dat", 0, "\xFF\xFF\xFF\x7F");
    // Opening succeeds because a node is examined when a lookup reaches it.
    ASSERT_TRUE(store.read());
    EXPECT_EQ(lookup(store, "a"), "");
    EXPECT_TRUE(mentions("has 2147483647 keys, more than the file holds")) << diagnostics.text();
}

TEST_F(NamedFault, KeysOutOfOrderAreCaught) {
    // The node under a holds keys b (1) and c (2) at bytes 28 + 4 .. 28 + 12.
    patch("ptntree.dat", 32, std::string("\x02\x00\x00\x00\x01\x00\x00\x00", 8));
    ASSERT_TRUE(store.read());
    // This lookup has to come first, since the damage met by the next one closes the store.
    EXPECT_EQ(lookup(store, "a"), "x:1");  // the root itself is sound
    EXPECT_EQ(lookup(store, "a b"), "");
    EXPECT_TRUE(mentions("keys do not ascend")) << diagnostics.text();
}

TEST_F(NamedFault, ChildPointingBackwardsIsCaught) {
    // Byte 20 holds the child offset of the root, after its key count, key, data count and data
    // offset. It changes from 28 to 8, which lies inside the file but before the end of the parent
    // node.
    patch("ptntree.dat", 20, std::string("\x08\x00\x00\x00\x00\x00\x00\x00", 8));
    ASSERT_TRUE(store.read());
    EXPECT_EQ(lookup(store, "a b"), "");
    EXPECT_TRUE(mentions("has a child outside the file")) << diagnostics.text();
}

TEST_F(NamedFault, TargetIdBeyondVocabularyIsCaught) {
    // The literal ends at its first zero byte, so one byte is written; the id was 0, and its other
    // three bytes are zero already. The vocabulary ends at id 2.
    patch("spl.dat", 8, "\x09\x00\x00\x00");  // the first list's only target id
    ASSERT_TRUE(store.read());
    EXPECT_EQ(lookup(store, "a"), "");
    EXPECT_TRUE(mentions("target id 9 is not in the target vocabulary")) << diagnostics.text();
}

// Written highest id first, a vocabulary cut at a line end still reads, without its lowest ids.
TEST_F(NamedFault, TargetIdWithoutAWordIsCaught) {
    const std::string bytes = fileBytes(folder.file("splvoc.dat"));
    // Makes sure that the four bytes removed below are exactly the line of id 0, the word that the
    // answer for a needs.
    ASSERT_EQ(bytes.substr(bytes.size() - 4), "0 x\n");
    writeFile(folder.file("splvoc.dat"), bytes.substr(0, bytes.size() - 4));
    ASSERT_TRUE(store.read());
    EXPECT_EQ(lookup(store, "a"), "");
    EXPECT_TRUE(mentions("corrupt store file " + folder.file("splvoc.dat") + ": it has no word for the target id 0"))
        << diagnostics.text();
    EXPECT_FALSE(store.isOpen());
}

TEST_F(NamedFault, DamageFoundInLookupSilencesTheWholeStore) {
    patch("spl.dat", 0, "\xFF\xFF\x00\x00");  // candidate count of the first list
    ASSERT_TRUE(store.read());
    // Sound lists are answered until the damaged one is met; the same phrase comes back empty
    // after that.
    EXPECT_EQ(lookup(store, "a b"), "y:1");
    EXPECT_EQ(lookup(store, "a"), "");
    EXPECT_TRUE(mentions("candidate count 65535 exceeds the bytes left")) << diagnostics.text();
    EXPECT_TRUE(mentions("is damaged and answers no further lookups")) << diagnostics.text();
    EXPECT_EQ(lookup(store, "a b"), "");
    EXPECT_FALSE(store.isOpen());
}

TEST_F(NamedFault, FolderUnderAFileNameIsRefused) {
    fs::remove(folder.file("ptnidx.dat"));
    // On Linux fopen with mode rb succeeds on a folder and just the reading fails, yet the message
    // must be the one for a file that cannot be opened.
    fs::create_directory(folder.file("ptnidx.dat"));
    EXPECT_FALSE(store.read());
    EXPECT_TRUE(mentions("ERROR: could not open file " + folder.file("ptnidx.dat") + " with mode rb\n"))
        << diagnostics.text();
}

TEST_F(NamedFault, MissingVocabularyIsReported) {
    fs::remove(folder.file("ptnvoc.dat"));
    EXPECT_FALSE(store.read());
    EXPECT_TRUE(mentions("ERROR: could not open file " + folder.file("ptnvoc.dat") + " with mode rb\n"))
        << diagnostics.text();
}

}  // namespace
}  // namespace lexicon::testing
