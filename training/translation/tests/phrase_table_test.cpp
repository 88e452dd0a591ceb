// The written text table builds the engine's store, and every phrase comes
// back with its candidates, best first.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "lexicon/text_utils.h"
#include "phrase_dictionary_tree.h"
#include "phrase_table_writer.h"

namespace translation {
namespace {

namespace fs = std::filesystem;

class ScratchFolder {
public:
    ScratchFolder() {
        // mkdtemp replaces the six X's in place and returns a pointer into the same buffer, so the
        // pattern must be a writable string; path_ takes its own copy before the pattern goes out
        // of scope.
        std::string pattern = (fs::temp_directory_path() / "phrase-table-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~ScratchFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// The ids in counts mean something only with the two vocabularies that gave them, so the three are
// kept together and text() passes all of them to the writer.
struct Table {
    Vocabulary source, target;
    PhraseCounts counts;

    void add(const std::string& sourcePhrase, const std::string& targetPhrase, double count) {
        WordIds s, t;
        for (const std::string& word : lexicon::splitWords(sourcePhrase)) s.push_back(source.add(word));
        for (const std::string& word : lexicon::splitWords(targetPhrase)) t.push_back(target.add(word));
        // Both lexical weights are fixed at 0.5, so only the counts can rank the candidates of a
        // source phrase.
        counts.add(s, t, count, 0.5, 0.5);
    }
    std::string text() {
        std::ostringstream out;
        EXPECT_TRUE(writePhraseTable(out, counts.score(ScoreOptions{}), counts, source, target));
        return out.str();
    }
};

// Phrases met in an order that interleaves first tokens, with tokens that are
// prefixes of one another and GBK bytes ("\xCE\xD2" is 我, "\xC3\xC7" 们).
Table interleavedTable() {
    Table table;
    table.add("a b", "a-b", 1);
    table.add("\xCE\xD2", "i", 3);
    table.add("a", "one", 1);
    table.add("ab", "ab", 1);
    table.add("\xCE\xD2 \xC3\xC7", "we", 2);
    table.add("a", "an", 2);
    table.add("a!", "a !", 1);
    table.add("a b", "a then b", 3);
    table.add("\xCE\xD2", "me", 1);
    return table;
}

TEST(PhraseTable, GroupsLinesBySourcePhraseAndFirstToken) {
    Table table = interleavedTable();
    const std::string text = table.text();
    std::vector<std::string> sources;
    for (std::string_view line : lexicon::splitLines(text))
        if (!line.empty()) sources.push_back(lexicon::trimWhitespace(lexicon::splitAt(line, "|||")[0]));
    // No pair is added twice, so nine calls give nine lines. First tokens stand in byte order:
    // "a!" before "ab" because '!' is 0x21 and 'b' 0x62, and 0xCE after all ASCII.
    const std::vector<std::string> expected{"a", "a", "a b", "a b", "a!", "ab", "\xCE\xD2", "\xCE\xD2", "\xCE\xD2 \xC3\xC7"};
    EXPECT_EQ(sources, expected);
}

TEST(PhraseTable, TheStoreBuildsFromItAndFindsEveryPhrase) {
    // Declared before the store so that it is destroyed after it, once the store is done with the
    // files.
    ScratchFolder folder;
    Table table = interleavedTable();
    std::istringstream text(table.text());
    lexicon::PhraseDictionaryTree store(lexicon::StoreVariant::PhraseTable, folder.path().string());
    ASSERT_TRUE(store.create(text));
    ASSERT_TRUE(store.read());

    const auto targetsOf = [&](const std::string& phrase) {
        std::vector<std::string> targets;
        for (const auto& candidate : store.getTargetCandidates(lexicon::splitWords(phrase))) {
            std::string joined;
            for (const std::string& word : candidate.words) joined += (joined.empty() ? "" : " ") + word;
            targets.push_back(joined);
            EXPECT_EQ(candidate.scores.size(), 5u);
        }
        return targets;
    };
    // "an" has 2 of the 3 sightings of "a", so its 2/3 comes before the 1/3 of "one", although
    // "one" was added first.
    EXPECT_EQ(targetsOf("a"), (std::vector<std::string>{"an", "one"}));
    EXPECT_EQ(targetsOf("a b"), (std::vector<std::string>{"a then b", "a-b"}));
    EXPECT_EQ(targetsOf("a!"), (std::vector<std::string>{"a !"}));
    EXPECT_EQ(targetsOf("ab"), (std::vector<std::string>{"ab"}));
    EXPECT_EQ(targetsOf("\xCE\xD2"), (std::vector<std::string>{"i", "me"}));
    EXPECT_EQ(targetsOf("\xCE\xD2 \xC3\xC7"), (std::vector<std::string>{"we"}));
    // "b" occurs only as the second token of "a b", which must not make it a phrase of its own.
    EXPECT_TRUE(targetsOf("b").empty());
    EXPECT_EQ(store.lineCount(), 9u);
}

TEST(PhraseTable, ScoresArePositiveAndInOrder) {
    Table table;
    table.add("x", "y", 1);
    table.add("x", "z", 3);
    const std::string text = table.text();
    // x is seen 4 times, 3 with z and 1 with y, hence 0.75 and 0.25 as third scores. The first
    // score is 1 on both lines because y and z each occur with x alone.
    EXPECT_EQ(text,
              "x ||| z ||| 1 0.5 0.75 0.5 1\n"
              "x ||| y ||| 1 0.5 0.25 0.5 1\n");
}

}  // namespace
}  // namespace translation
