// All seven model files at once, damaged together, then whole analyses over
// them: what a damaged model leaves in memory must not lead the graph, the
// name recognition or the tagging outside their arrays.
#include <cstdint>
#include <string>
#include <vector>

#include "analysis.h"
#include "file_frames.h"
#include "fixture_texts.h"
#include "models.h"
#include "scratch_folder.h"
#include "sirvan/model_layout.h"

namespace {

constexpr std::size_t kSentencesAnalysed = 4;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto folder = fuzz::scratchFolder() / "models";
    const auto files = fuzz::splitFrames(data, size, sirvan::kModelFiles.size());
    for (std::size_t i = 0; i < files.size(); ++i) fuzz::writeFile(folder / sirvan::kModelFiles[i], files[i]);

    sirvan::SegmenterModels models;
    models.Load(folder);

    static const auto sentences = [] {
        std::vector<std::string> gbk;
        for (const std::string& sentence : fuzz::sampleSentences())
            if (gbk.size() < kSentencesAnalysed) gbk.push_back(sirvan::test::Gbk(sentence));
        return gbk;
    }();
    for (const std::string& sentence : sentences) {
        const std::string result = sirvan::AnalyseSentence(models, sentence);
        if (result.find("##") != std::string::npos) std::abort();  // a frame marker escaped
    }
    return 0;
}
