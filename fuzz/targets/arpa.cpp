// The ARPA text reader and the binary cache reader of the language model. The
// cache frame is given the text's size and CRC and a later time, so that the
// fuzzer reaches its reading instead of its staleness test.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "arpa_cache.h"
#include "arpa_model.h"
#include "arpa_text.h"
#include "file_frames.h"
#include "lexicon/phrasetree/checksum_file.h"
#include "scratch_folder.h"

namespace {

// The size takes bytes 8 to 15 and the CRC bytes 16 to 19, so a cache frame needs at least 20
// bytes to hold both.
constexpr std::size_t kCacheSizeField = 8;
constexpr std::size_t kCacheCrcField = kCacheSizeField + 8;

void ask(const qelto::ArpaBackoffModel& model) {
    const std::vector<std::string> words = {"<s>", "</s>", "<unk>", "i", "am", "a", "the", "people", "zz"};
    std::vector<qelto::WordIndex> ids;
    for (const std::string& word : words) ids.push_back(model.wordIndex(word));
    // Stands for a missing context word in the loops below.
    ids.push_back(qelto::kNoWord);
    const float bound = model.upperBound();
    for (qelto::WordIndex w : ids)
        for (qelto::WordIndex p : ids)
            for (qelto::WordIndex q : {ids[0], ids[3], qelto::kNoWord}) {
                // A word to score is required, and the context may not have a gap: q without p is
                // skipped, while p alone or neither is asked.
                if (w == qelto::kNoWord || (p == qelto::kNoWord && q != qelto::kNoWord)) continue;
                if (model.log10Prob(w, p, q) > bound) std::abort();
            }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::splitFrames(data, size, 2);
    const auto textPath = fuzz::scratchFolder() / "EN.lm";
    const std::string cachePath = qelto::ArpaCache::pathFor(textPath.string());
    // The text must be on disk before the cache is loaded, since the loader gets its path and the
    // cache's time is set from it.
    fuzz::writeFile(textPath, parts[0]);

    qelto::ArpaBackoffModel fromText;
    std::string problem;
    // The result is not tested: the model is asked even after a refused text, so its bound has to
    // hold for whatever was read up to then.
    qelto::readArpaText(parts[0], fromText, problem);
    ask(fromText);

    // Keeps the writes into the two fields below inside the string.
    if (parts[1].size() < kCacheCrcField + 4) return 0;
    std::string cache(parts[1]);
    const std::uint64_t textSize = parts[0].size();
    const std::uint32_t textCrc = lexicon::crc32(parts[0]);
    // Both fields are written low byte first.
    for (int b = 0; b < 8; ++b) cache[kCacheSizeField + b] = static_cast<char>((textSize >> (8 * b)) & 0xFF);
    for (int b = 0; b < 4; ++b) cache[kCacheCrcField + b] = static_cast<char>((textCrc >> (8 * b)) & 0xFF);
    fuzz::writeFile(cachePath, cache);
    // Counting from the text file's own time makes the cache later whatever the clock says.
    std::filesystem::last_write_time(cachePath,
                                     std::filesystem::last_write_time(textPath) + std::chrono::seconds(2));
    qelto::ArpaBackoffModel fromCache;
    if (qelto::ArpaCache::load(textPath.string(), textCrc, fromCache)) ask(fromCache);
    return 0;
}
