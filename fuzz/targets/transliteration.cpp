// data/transliteration.txt as any file: a model read from it spells every
// name in capitalised Latin letters, or not at all.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/study/transliteration.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const std::optional<study::TransliterationModel> model = study::TransliterationModel::read(in);
    if (!model) return 0;
    // 伊 万 诺 夫 in GBK, with pinyin for some of them only.
    const std::vector<std::string> characters = {"\xD2\xC1", "\xCD\xF2", "\xC5\xB5", "\xB7\xF2"};
    for (std::size_t length = 1; length <= characters.size(); ++length) {
        const std::vector<std::string> name(characters.begin(), characters.begin() + length);
        const std::string spelt = model->spell(name, {"yi", "", "nuo"});
        for (const char c : spelt)
            if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' || c == '-')) std::abort();
    }
    return 0;
}
