// The five example corpus files, damaged, and the example search over them.
#include <cstdint>
#include <string>
#include <vector>

#include "file_frames.h"
#include "fixture_texts.h"
#include "lexicon/corpus/corpus_files.h"
#include "lexicon/corpus/example_corpus.h"
#include "lexicon/corpus/example_search.h"
#include "quiet_output.h"
#include "scratch_folder.h"

namespace {

// The fixture corpus has 6 sentences, so ids 6 to 15 ask beyond its end.
constexpr std::uint32_t kSentencesRead = 16;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietOutput();
    const auto folder = fuzz::scratchFolder() / "corpus";
    const lexicon::CorpusPaths paths = lexicon::corpusPaths(folder);
    // The order decides which frame becomes which file; changing it would send the frames of
    // existing inputs to other files.
    const std::string* files[] = {&paths.vocabulary, &paths.sentenceIndex, &paths.sentences, &paths.postingIndex,
                                  &paths.postings};
    const auto parts = fuzz::splitFrames(data, size, std::size(files));
    // All five files are replaced on each run, so nothing of the previous input remains; a missing
    // frame becomes an empty file.
    for (std::size_t i = 0; i < parts.size(); ++i) fuzz::writeFile(*files[i], parts[i]);

    lexicon::ExampleCorpus corpus;
    // The searches below run whatever came of opening the files.
    corpus.open(folder);
    // Converted once per process, not for each input.
    static const auto words = [] {
        std::vector<std::string> gbk;
        for (const std::string& word : fuzz::lookupWords()) gbk.push_back(sirvan::test::Gbk(word));
        return gbk;
    }();
    std::vector<lexicon::ExampleSentence> shown;
    for (const std::string& word : words) {
        lexicon::findExampleSentences(corpus, shown, word, false);
        lexicon::findExampleSentences(corpus, shown, word, true, true);
        // Postings are read for words the loaded vocabulary knows, up to a fixed limit.
        if (auto id = corpus.tokenId(word)) corpus.postings(*id, lexicon::kMaxPostingsRead);
    }
    for (std::uint32_t id = 0; id < kSentencesRead; ++id) corpus.sentenceText(id);
    return 0;
}
