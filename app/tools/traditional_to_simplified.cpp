/*
 * Converts the list one UTF-16 unit at a time, each through UTF-8 and OpenCC and back, so that
 * output position i belongs to input position i. A small owner class opens the converter once for
 * the whole list and closes it on return.
 */
#include "app/tools/traditional_to_simplified.h"

#include <opencc/opencc.h>

#include <memory>
#include <string>
#include <vector>

#include "lexicon/text_utils.h"
#include "lexicon/utf16_units.h"
#include "lexicon/utf8.h"

namespace prep {

namespace {

class OpenccT2s {
public:
    OpenccT2s() : handle_(opencc_open("t2s.json")) {}
    ~OpenccT2s() {
        if (isOpen()) opencc_close(handle_);
    }
    // A copy would close the same handle twice.
    OpenccT2s(const OpenccT2s&) = delete;
    OpenccT2s& operator=(const OpenccT2s&) = delete;

    // opencc_open reports failure as -1 cast to the handle type, not as null.
    bool isOpen() const { return handle_ != reinterpret_cast<opencc_t>(-1); }

    char16_t simplify(char16_t unit) const {
        // Half of a surrogate pair alone is no character and has no valid UTF-8 form.
        if (unit >= 0xD800 && unit <= 0xDFFF) return unit;
        std::string utf8 = lexicon::utf16ToUtf8(std::u16string(1, unit));
        // OpenCC allocates the result, so its own function must free it.
        std::unique_ptr<char, void (*)(char*)> converted(opencc_convert_utf8(handle_, utf8.data(), utf8.size()),
                                                          &opencc_convert_utf8_free);
        if (!converted) return unit;
        auto result = lexicon::utf8ToUtf16(converted.get());
        // A result of two units would shift every later entry, so the input unit is kept instead.
        return result && result->size() == 1 ? (*result)[0] : unit;
    }

private:
    opencc_t handle_;
};

}  // namespace

bool traditionalToSimplifiedList(const std::filesystem::path& root) {
    auto input = lexicon::readFileBytes(root / "sample/all_traditional_unicode.txt");
    if (!input) return false;
    OpenccT2s converter;
    if (!converter.isOpen()) return false;
    std::vector<std::uint16_t> units = lexicon::unitsOf(*input);  // the first is the byte-order mark
    // The mark is written afresh, so an empty input still gives a list of the mark alone.
    std::vector<std::uint16_t> simplified{0xFEFF};
    for (std::size_t i = 1; i < units.size(); ++i) simplified.push_back(converter.simplify(static_cast<char16_t>(units[i])));
    return lexicon::writeFileBytes(root / "sample/all_traditional2simple_unicode.txt", lexicon::bytesOf(simplified));
}

}  // namespace prep
