/*
 * Runs the binding against small fake libraries and local functions that stand in for the engine
 * entries. The first tests cover opening and loading with their error lists. The later ones check
 * how text is cut into chunks, permuted on its way to an engine and put together again.
 */
#include <gtest/gtest.h>
#include <tavelin/engine_binding.h>
#include <tavelin/interface.h>

#include <cstring>

namespace tavelin {
namespace {

std::vector<std::string> problemsOf(void (*bind)()) {
    try {
        bind();
    } catch (const EngineError& error) {
        return error.problems();
    }
    return {};
}

TEST(EngineBinding, ReportsAMissingLibraryOrEveryMissingEntry) {
    EXPECT_EQ(problemsOf([] { openSegmenter("/nonexistent/libsirvan.so"); }),
              std::vector<std::string>{"Couldn't find libsirvan.so"});
    // The fake segmenter has neither translator entry, so both must be reported, in the order of
    // lookup.
    EXPECT_EQ(problemsOf([] { openTranslator(FAKE_SEGMENTER); }),
              (std::vector<std::string>{"Couldn't find cb in libfake_segmenter.so",
                                        "Couldn't find tr in libfake_segmenter.so"}));
    EXPECT_EQ(problemsOf([] { loadSegmenter(openSegmenter(FAKE_SEGMENTER)); }), std::vector<std::string>{});
}

TEST(EngineBinding, ASegmenterThatRefusesTheGuardIsAnError) {
    const SegmenterEntries refusing = openSegmenter(FAKE_SEGMENTER_OTHER_GUARD);
    try {
        loadSegmenter(refusing);
        FAIL() << "the refused guard went unnoticed";
    } catch (const EngineError& error) {
        EXPECT_STREQ(error.what(), "libfake_segmenter_other_guard.so did not accept the guard value");
    }
}

TEST(EngineBinding, ChunksHoldAtMost130Characters) {
    std::string text;
    for (int i = 0; i < 140; ++i) text += i % 3 == 0 ? std::string("a") : std::string("\xCE\xD2");
    const auto chunks = gbkChunks(text);
    ASSERT_EQ(chunks.size(), 2u);
    // Characters 0, 3, ... 129 take one byte, which makes 44; the other 86 take two, so the first
    // chunk has 216 bytes.
    EXPECT_EQ(chunks[0].size(), 130u / 3 + 1 + 2 * (130 - (130u / 3 + 1)));
    EXPECT_EQ(chunks[0] + chunks[1], text);
    EXPECT_EQ(gbkChunks("ab", 1), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(gbkChunks("").empty());
}

TEST(EngineBinding, TextCrossesPermutedInChunksAndComesBackInOrder) {
    // Static because a lambda converted to a plain function pointer cannot capture; cleared in
    // case the test is repeated.
    static std::vector<std::string> received;
    received.clear();
    const SegmentEntry tc = [](char* text) {
        received.push_back(text);
        // Acts as the engine would: undoes the permutation, tags the text and permutes the answer
        // into the same buffer.
        const std::string result = permute(unpermute(text) + "/x");
        std::memcpy(text, result.c_str(), result.size() + 1);
    };
    // These bytes form exactly kChunkCharacters two-byte characters, so "ab" has to start a second
    // chunk.
    const std::string first(2 * kChunkCharacters, '\xB0'), second = "ab";
    EXPECT_EQ(segmentGbk(tc, first + second), " " + first + "/x " + second + "/x");
    EXPECT_EQ(received, (std::vector<std::string>{permute(first), permute(second)}));
}

TEST(EngineBinding, TranslationInputIsPermutedAndTheResultCopied) {
    static std::string received;
    const TranslateEntry tr = [](const char* text) {
        // Static so that the returned pointer stays valid after the call.
        static char result[] = " || 0 ::  x";
        received = text;
        return result;
    };
    EXPECT_EQ(callTranslator(tr, "abc d"), " || 0 ::  x");
    EXPECT_EQ(received, permute("abc d"));
    EXPECT_EQ(callTranslator(nullptr, "abc"), "");
}

}  // namespace
}  // namespace tavelin
