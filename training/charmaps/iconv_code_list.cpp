/*
 * Converts a list of GBK codes to UTF-16LE through iconv. convertCodeList reads the whole input,
 * puts each code through one GbkDecoder and writes the list after the last code. The decoder's
 * constructor does not report a failed open, so isOpen must be checked before decode is called.
 */
#include "training/charmaps/iconv_code_list.h"

#include <iconv.h>

#include <vector>

#include "lexicon/text_utils.h"
#include "lexicon/utf16_units.h"

namespace charmaps {

namespace {

const iconv_t kNoHandle = reinterpret_cast<iconv_t>(-1);

}  // namespace

GbkDecoder::GbkDecoder() : handle_(iconv_open("UTF-16LE", "GBK")) {}

GbkDecoder::~GbkDecoder() {
    if (isOpen()) iconv_close(static_cast<iconv_t>(handle_));
}

bool GbkDecoder::isOpen() const { return handle_ != kNoHandle; }

std::optional<char16_t> GbkDecoder::decode(std::uint16_t code) {
    auto cd = static_cast<iconv_t>(handle_);
    // Resets the handle, so a code that failed leaves no state behind for the next.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char in[2] = {static_cast<char>(code & 0xFF), static_cast<char>(code >> 8)};
    char out[8];
    char* inPtr = in;
    char* outPtr = out;
    std::size_t inLeft = sizeof in, outLeft = sizeof out;
    // Two bytes that decode as two characters give four bytes of output and are refused, as is a
    // surrogate pair.
    if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0 ||
        outPtr - out != 2)
        return std::nullopt;
    return static_cast<char16_t>(static_cast<unsigned char>(out[0]) | (static_cast<unsigned char>(out[1]) << 8));
}

std::optional<CodeListCounts> convertCodeList(const std::filesystem::path& input, const std::filesystem::path& output) {
    auto bytes = lexicon::readFileBytes(input);
    GbkDecoder decoder;
    if (!bytes || !decoder.isOpen()) return std::nullopt;
    CodeListCounts counts;
    // The mark makes the output one unit longer than the code list.
    std::vector<std::uint16_t> units{0xFEFF};
    for (std::uint16_t code : lexicon::unitsOf(*bytes)) {
        auto unit = decoder.decode(code);
        ++counts.codes;
        if (!unit) ++counts.unmapped;
        units.push_back(unit.value_or(kUnmappedUnit));
    }
    if (!lexicon::writeFileBytes(output, lexicon::bytesOf(units))) return std::nullopt;
    return counts;
}

}  // namespace charmaps
