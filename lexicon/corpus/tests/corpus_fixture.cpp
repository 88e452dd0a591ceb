/*
 * Implements the helpers that put small corpora on disk and catch diagnostics for the tests. Test
 * text is UTF-8 and is split into words first; each word then goes through gbk() into the corpus
 * builder, which writes the folder. writeRaw() skips the builder, so a test can store lists that
 * do not fit the sentences, and the patch functions overwrite numbers in a file already written.
 */
#include "corpus_fixture.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <fstream>

#include "lexicon/corpus/corpus_builder.h"
#include "lexicon/phrasetree/diagnostics.h"
#include "lexicon/phrasetree/little_endian.h"
#include "lexicon/text_utils.h"

namespace lexicon::testing {

namespace {

// Opening for both reading and writing keeps the other bytes of the file; output mode alone would
// empty it. The file has to exist already.
void patchBytes(const std::string& file, std::int64_t at, const char* bytes, std::size_t size) {
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(at);
    out.write(bytes, static_cast<std::streamsize>(size));
    if (!out) ADD_FAILURE() << "could not patch " << file;
}

std::vector<std::string> gbkWords(std::string_view utf8) {
    std::vector<std::string> words;
    for (const std::string& word : splitWords(utf8)) words.push_back(gbk(word));
    return words;
}

}  // namespace

std::string gbk(std::string_view utf8) {
    iconv_t converter = iconv_open("GBK", "UTF-8");
    std::string in(utf8), out(in.size() * 2 + 4, '\0');
    char* inPointer = in.data();
    char* outPointer = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1))
        ADD_FAILURE() << "no GBK form for " << utf8;
    iconv_close(converter);
    // outLeft is the room iconv did not use, so this cuts the zero padding off.
    out.resize(out.size() - outLeft);
    return out;
}

void CorpusFolder::writePairs(const std::vector<std::string>& pairs) const {
    ExampleCorpusBuilder builder;
    for (const std::string& pair : pairs) {
        // Split while still UTF-8: in GBK the second byte of a character can be the same as "|".
        const auto sides = splitAt(pair, "|||");
        // A failed ASSERT leaves only this function, and the calling test goes on.
        ASSERT_EQ(sides.size(), 2u) << pair;
        builder.addSentence(gbkWords(sides[0]), gbkWords(sides[1]));
    }
    ASSERT_TRUE(builder.write(path()));
}

void CorpusFolder::writeRaw(const std::vector<std::string>& tokens,
                            const std::vector<std::vector<std::uint32_t>>& sentences,
                            const std::vector<std::vector<std::uint32_t>>& postings) const {
    PhraseVocabulary vocabulary;
    for (const std::string& token : tokens) vocabulary.add(token);
    ASSERT_TRUE(writeCorpusFiles(files(), vocabulary, sentences, postings));
}

void CorpusFolder::patchU32(const std::string& file, std::int64_t at, std::uint32_t value) const {
    char bytes[4];
    storeU32(bytes, value);
    patchBytes(file, at, bytes, 4);
}

void CorpusFolder::patchI64(const std::string& file, std::int64_t at, std::int64_t value) const {
    char bytes[8];
    storeI64(bytes, value);
    patchBytes(file, at, bytes, 8);
}

CapturedDiagnostics::CapturedDiagnostics() { setDiagnostics(&stream_); }

// Detaches the stream before the member it points to is destroyed.
CapturedDiagnostics::~CapturedDiagnostics() { setDiagnostics(nullptr); }

}  // namespace lexicon::testing
