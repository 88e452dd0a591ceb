// A damaged corpus file must never crash or be read out of bounds: the damaged
// entry is reported and skipped, the rest of the corpus still answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>

#include "corpus_fixture.h"
#include "lexicon/corpus/example_search.h"

namespace lexicon::testing {
namespace {

// Three sentences with 我们, of 5, 6 and 8 tokens: in ticket.dat sentence 1 starts at
// byte 24 (its separator id at 40) and the file ends at 88.
const std::vector<std::string> kPairs = {"我们 走 ||| We go", "我们 来 了 ||| We came", "我们 看 书 吧 ||| Let us read"};

// One way to harm a corpus and the number of the three sentences that a search must still show
// afterwards.
struct Damage {
    const char* name;
    std::function<void(const CorpusFolder&)> apply;
    std::size_t sentencesLeft;
};

void truncateTo(const std::string& file, std::uintmax_t size) { std::filesystem::resize_file(file, size); }

// The offsets follow from the file layouts. An index is a 4-byte count and then 8-byte offsets, so
// 4 + 8 is the entry of sentence 1. A list is a 4-byte count and then 4-byte ids, so in sentence
// 1, at byte 24, the second token is at 24 + 8 and the separator, its fourth, at 24 + 4 + 12 = 40.
// An unknown ordinary token is left out and the sentence stays, giving 3; losing the separator
// costs the whole sentence, giving 2.
const Damage kDamages[] = {
    {"posting offset past the end", [](auto& f) { f.patchI64(f.files().postingIndex, 4, 1'000'000); }, 0},
    {"negative posting offset", [](auto& f) { f.patchI64(f.files().postingIndex, 4, -8); }, 0},
    {"posting count past the end", [](auto& f) { f.patchU32(f.files().postings, 0, 0x7FFFFFFF); }, 0},
    {"posting file cut inside the list", [](auto& f) { truncateTo(f.files().postings, 9); }, 0},
    {"sentence offset past the end", [](auto& f) { f.patchI64(f.files().sentenceIndex, 4 + 8, 5'000); }, 2},
    {"sentence offset at the last bytes", [](auto& f) { f.patchI64(f.files().sentenceIndex, 4 + 8, 86); }, 2},
    {"sentence count past the end", [](auto& f) { f.patchU32(f.files().sentences, 24, 0xFFFFFFFF); }, 2},
    {"token id outside the vocabulary", [](auto& f) { f.patchU32(f.files().sentences, 24 + 8, 999'999); }, 3},
    {"separator id outside the vocabulary", [](auto& f) { f.patchU32(f.files().sentences, 40, 999'999); }, 2},
    {"sentence index announces more", [](auto& f) { f.patchU32(f.files().sentenceIndex, 0, 1'000'000); }, 3},
    {"sentence index cut", [](auto& f) { truncateTo(f.files().sentenceIndex, 4 + 8 + 5); }, 1},
    {"sentence index without count", [](auto& f) { truncateTo(f.files().sentenceIndex, 2); }, 0},
    {"posting index cut before the word", [](auto& f) { truncateTo(f.files().postingIndex, 6); }, 0},
    {"sentence file empty", [](auto& f) { truncateTo(f.files().sentences, 0); }, 0},
    {"posting file missing", [](auto& f) { std::filesystem::remove(f.files().postings); }, 0},
    {"vocabulary garbled", [](auto& f) { truncateTo(f.files().vocabulary, 3); }, 0},
};

// Runs the test below once per table row, with a fresh folder each time.
class CorpusDamage : public ::testing::TestWithParam<Damage> {};

TEST_P(CorpusDamage, IsReportedAndSkipped) {
    CorpusFolder folder;
    folder.writePairs(kPairs);
    // The structure checks, as for a corpus made before checksum files.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        if (entry.path().extension() == ".sum") std::filesystem::remove(entry.path());
    // Applied after the corpus is written and its checksum files are removed, and before it is
    // opened, so the damage is met by the reading code itself.
    GetParam().apply(folder);
    // Must exist before open, because much of the damage is already reported while the files are
    // loaded.
    CapturedDiagnostics diagnostics;
    ExampleCorpus corpus;
    // The result is not checked: some rows make open fail, while others, such as a bad token id,
    // show up when a sentence is read.
    corpus.open(folder.path());
    std::vector<ExampleSentence> shown;
    // Uses the Examples layout, as the quiz layout would leave shown empty and there would be
    // nothing to count.
    const std::string html = findExampleSentences(corpus, shown, gbk("我们"), false);
    EXPECT_EQ(shown.size(), GetParam().sentencesLeft);
    if (shown.empty()) EXPECT_EQ(html, kNoExampleSentences);
    // Required even for the rows where all three sentences survive: damage that costs no sentence
    // must still be reported.
    EXPECT_FALSE(diagnostics.text().empty());
    // The corpus goes on answering after the damage.
    findExampleSentences(corpus, shown, gbk("我们"), true);
}

INSTANTIATE_TEST_SUITE_P(Files, CorpusDamage, ::testing::ValuesIn(kDamages),
                         [](const auto& info) {
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // so the spaces of the descriptions are replaced.
                             std::string name = info.param.name;
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });

// With the checksum files its builder writes, one changed byte in any file is named and that part refused.
TEST(CorpusChecksums, AChangedByteInAnyFileIsNamed) {
    CorpusFolder pristine;
    pristine.writePairs(kPairs);
    // The empty folder is enough here, as the paths serve for their file names.
    const CorpusPaths names = corpusPaths("");
    for (const std::string* file : {&names.vocabulary, &names.sentenceIndex, &names.sentences, &names.postingIndex,
                                    &names.postings}) {
        // A new corpus for each file, so that one file at a time is damaged and the message can be
        // tied to it.
        CorpusFolder folder;
        folder.writePairs(kPairs);
        const std::filesystem::path path = folder.path() / std::filesystem::path(*file).filename();
        // Without its checksum file the change might go unnoticed, and the test would prove
        // nothing about checksums.
        ASSERT_TRUE(std::filesystem::exists(path.string() + ".sum")) << path;
        std::fstream bytes(path, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekg(1);
        const char was = static_cast<char>(bytes.get());
        // A file stream needs a reposition between reading and writing, and the read has moved
        // past the byte to be replaced.
        bytes.seekp(1);
        // Flipping one bit always changes the byte and keeps the file's length, so the content has
        // to be compared to notice it.
        bytes.put(static_cast<char>(was ^ 0x10));
        // Flushes the changed byte to disk before the corpus opens the file.
        bytes.close();
        CapturedDiagnostics diagnostics;
        ExampleCorpus corpus;
        EXPECT_FALSE(corpus.open(folder.path())) << path;
        // The path is part of the expected text, so a complaint about another file would not
        // satisfy the test.
        EXPECT_NE(diagnostics.text().find(path.string() + ": its content does not match"), std::string::npos)
            << diagnostics.text();
    }
}

}  // namespace
}  // namespace lexicon::testing
