// The .ctx loader and the table's queries over whatever it kept of a damaged file.
#include <cstdint>
#include <string>
#include <vector>

#include "context_stat.h"
#include "scratch_folder.h"

namespace {

// Loads the input as POS.ctx, then asks the table for the frequency of each chosen tag and the
// transition probability of each ordered pair. The tags are six fixed ones plus up to 24 of the
// table's own symbols. That bounds the work at 30 tags and 900 pairs per input.
constexpr std::size_t kSymbolsAsked = 24;
constexpr std::int32_t kOtherTags[] = {0, -1, 17, 27904, 30464, 0x7FFFFFFF};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto path = fuzz::scratchFolder() / "POS.ctx";
    fuzz::writeFile(path, std::string_view(reinterpret_cast<const char*>(data), size));
    sirvan::CContextStat table;
    table.Load(path);

    std::vector<std::int32_t> tags(kOtherTags, kOtherTags + std::size(kOtherTags));
    const auto& symbols = table.Symbols();
    tags.insert(tags.end(), symbols.begin(), symbols.begin() + std::min(symbols.size(), kSymbolsAsked));
    for (std::int32_t prev : tags) {
        table.TagFrequency(prev);
        for (std::int32_t cur : tags) {
            const double p = table.TransitionProbability(prev, cur);
            // Negative values and infinities pass this test.
            if (!(p >= 0.0) && !(p < 0.0)) std::abort();  // NaN
        }
    }
    return 0;
}
