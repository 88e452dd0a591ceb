// The binary cache beside the ARPA text: written after a whole read, used
// while it is newer, rebuilt when the text changes or the cache is damaged.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "arpa_cache.h"
#include "checksum_file.h"
#include "language_model.h"
#include "test_folder.h"

namespace qelto {
namespace {

namespace fs = std::filesystem;
constexpr float kLn10 = 2.3025851f;

std::string arpaText(const char* catProb) {
    return std::string("\\data\\\nngram 1=3\nngram 2=1\nngram 3=1\n\\1-grams:\n-1.0\t<s>\t-0.5\n-0.9\tthe\t-0.3\n") +
           catProb + "\tcat\t-0.2\n\\2-grams:\n-0.4\t<s> the\t-0.1\n\\3-grams:\n-0.2\t<s> the cat\n\\end\\\n";
}

void setAge(const fs::path& file, std::chrono::seconds age) {
    fs::last_write_time(file, fs::file_time_type::clock::now() - age);
}

std::uint32_t crcOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return lexicon::crc32(std::string(std::istreambuf_iterator<char>(in), {}));
}

float catScore(const std::string& path) {
    LanguageModelSRI lm;
    lm.loadModel(path);
    return lm.unigramScore("cat");
}

class ArpaCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        text = folder.write("EN.lm", arpaText("-1.2"));
        setAge(text, std::chrono::seconds(100));
        cache = ArpaCache::pathFor(text);
    }
    testing::TestFolder folder;
    std::string text, cache;
};

TEST_F(ArpaCacheTest, FirstLoadWritesACacheThatGivesTheSameScores) {
    LanguageModelSRI fromText;
    fromText.loadModel(text);
    ASSERT_TRUE(fs::exists(cache));
    EXPECT_FALSE(fs::exists(cache + ".tmp"));

    ArpaBackoffModel fromCache;
    ASSERT_TRUE(ArpaCache::load(text, crcOf(text), fromCache));
    EXPECT_EQ(fromCache.vocabularySize(), fromText.model().vocabularySize());
    LanguageModelSRI again;
    again.loadModel(text);
    for (const char* w : {"the", "cat", "<s>", "dog"}) EXPECT_EQ(again.unigramScore(w), fromText.unigramScore(w));
    EXPECT_EQ(again.trigramScore("<s>", "the", "cat"), fromText.trigramScore("<s>", "the", "cat"));
    EXPECT_FLOAT_EQ(again.trigramScore("<s>", "the", "the"), (-0.9f + (-0.1f + -0.3f)) * kLn10);
}

// The text changes behind the cache's back but stays older and of the same
// size (a file put back with its old time): the cache's numbers are not used.
TEST_F(ArpaCacheTest, CacheOfAnotherTextOfTheSameSizeAndAgeIsNotUsed) {
    EXPECT_FLOAT_EQ(catScore(text), -1.2f * kLn10);
    ArpaBackoffModel probe;
    EXPECT_TRUE(ArpaCache::load(text, crcOf(text), probe));
    folder.write("EN.lm", arpaText("-1.7"));
    setAge(text, std::chrono::seconds(100));
    EXPECT_FALSE(ArpaCache::load(text, crcOf(text), probe));
    EXPECT_FLOAT_EQ(catScore(text), -1.7f * kLn10);
    EXPECT_TRUE(ArpaCache::load(text, crcOf(text), probe));
}

TEST_F(ArpaCacheTest, StaleCacheIsRebuiltFromTheText) {
    EXPECT_FLOAT_EQ(catScore(text), -1.2f * kLn10);
    setAge(cache, std::chrono::seconds(200));
    folder.write("EN.lm", arpaText("-1.7"));
    EXPECT_FLOAT_EQ(catScore(text), -1.7f * kLn10);
    EXPECT_GT(fs::last_write_time(cache), fs::last_write_time(text));
    EXPECT_FLOAT_EQ(catScore(text), -1.7f * kLn10);
}

TEST_F(ArpaCacheTest, CacheOfATextOfAnotherSizeIsNotUsed) {
    EXPECT_FLOAT_EQ(catScore(text), -1.2f * kLn10);
    folder.write("EN.lm", arpaText("-1.75"));
    setAge(text, std::chrono::seconds(100));
    EXPECT_FLOAT_EQ(catScore(text), -1.75f * kLn10);
}

// Magic, text size and CRC, word count, five words ("<s>" "</s>" "<unk>" "the" "cat"
// with their lengths), two arrays of five floats, then the bigram group ends.
constexpr std::size_t kFirstBigramEnd = 8 + 8 + 4 + 4 + (5 * 4 + 3 + 4 + 5 + 3 + 3) + 2 * 5 * 4 + 4;

// Damage of every kind falls back to the text and replaces the cache; the
// offsets from the end count the cache's own CRC.
TEST_F(ArpaCacheTest, DamagedCacheFallsBackToTheText) {
    catScore(text);
    const auto whole = fs::file_size(cache);
    std::string original;
    {
        std::ifstream in(cache, std::ios::binary);
        original.assign(std::istreambuf_iterator<char>(in), {});
    }
    struct Damage {
        const char* what;
        std::size_t offset;  // from the end when counting back
        bool fromEnd;
        std::string bytes;
    } damages[] = {
        {"magic", 0, false, "XXXX"},
        {"text CRC", 16, false, std::string("\x01\x02\x03\x04", 4)},
        {"vocabulary count", 20, false, std::string("\xff\xff\xff\x7f", 4)},
        {"first word length", 24, false, std::string("\xff\xff\xff\x00", 4)},
        // The first word's bigrams end far past the list, while the list's end is right.
        {"bigram group end", kFirstBigramEnd, false, std::string("\xff\xff\xff\x7f", 4)},
        {"own CRC", 4, true, std::string("\x00\x00\x00\x00", 4)},
        {"last trigram word", 12, true, std::string("\x40\x00\x00\x00", 4)},
        {"trigram count", 16, true, std::string("\x09\x00\x00\x00", 4)},
        {"trigram probability", 8, true, std::string("\x00\x00\x80\x7f", 4)},  // +infinity
        // The first word's bigrams said to end far past the one bigram, while
        // the last offset stays right: found by fuzzing as a read past the list.
        {"end of the first bigram group", 60, true, std::string("\x40\x00\x00\x00", 4)},
    };
    ASSERT_EQ(original.substr(kFirstBigramEnd, 4), std::string("\x01\x00\x00\x00", 4));  // "<s> the"
    for (const auto& damage : damages) {
        std::string spoiled = original;
        const std::size_t at = damage.fromEnd ? whole - damage.offset : damage.offset;
        spoiled.replace(at, damage.bytes.size(), damage.bytes);
        folder.write("EN.lm.cache", spoiled);
        ArpaBackoffModel probe;
        EXPECT_FALSE(ArpaCache::load(text, crcOf(text), probe)) << damage.what;
        EXPECT_FLOAT_EQ(catScore(text), -1.2f * kLn10) << damage.what;
        std::ifstream in(cache, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), original) << damage.what;
    }
    for (std::size_t cut : {std::size_t{0}, std::size_t{7}, whole / 2, whole - 1}) {
        folder.write("EN.lm.cache", original.substr(0, cut));
        EXPECT_FLOAT_EQ(catScore(text), -1.2f * kLn10) << "cut at " << cut;
    }
}

// An installed model lies in a folder the user cannot write.
TEST_F(ArpaCacheTest, ReadOnlyFolderKeepsItsCacheInTheUserCacheFolder) {
    testing::TestFolder home;
    const fs::path models = fs::path(text).parent_path();
    fs::permissions(models, fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(models.c_str(), W_OK) == 0) {
        fs::permissions(models, fs::perms::owner_all);
        GTEST_SKIP() << "the folder stays writable for this user";
    }
    ::setenv("XDG_CACHE_HOME", home.path().c_str(), 1);
    const fs::path userCache = home.path() / "tavelin" / models.relative_path() / "EN.lm.cache";
    EXPECT_EQ(ArpaCache::pathFor(text), userCache.string());
    EXPECT_FLOAT_EQ(catScore(text), -1.2f * kLn10);
    ArpaBackoffModel fromCache;
    EXPECT_TRUE(ArpaCache::load(text, crcOf(text), fromCache));
    EXPECT_TRUE(fs::exists(userCache));
    EXPECT_FALSE(fs::exists(cache));
    ::unsetenv("XDG_CACHE_HOME");
    fs::permissions(models, fs::perms::owner_all);
}

TEST_F(ArpaCacheTest, MalformedTextWritesNoCache) {
    folder.write("EN.lm", "\\data\\\n\\1-grams:\n-1.2\tcat\n-0.5\n\\end\\\n");
    EXPECT_EQ(catScore(text), -100.0f);
    EXPECT_FALSE(fs::exists(cache));
}

}  // namespace
}  // namespace qelto
