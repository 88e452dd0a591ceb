/*
 * Converts UTF-8 to GBK and accepts the result only if it converts back to the same bytes. Both
 * directions go through convert, each with its own handle, opened in the constructor.
 */
#include "gbk_converter.h"

#include <stdexcept>

namespace examples {

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

iconv_t openConverter(const char* to, const char* from) {
    iconv_t converter = iconv_open(to, from);
    if (converter == kNoConverter) throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    return converter;
}

}  // namespace

GbkConverter::GbkConverter() : toGbk_(openConverter("GBK", "UTF-8")), fromGbk_(openConverter("UTF-8", "GBK")) {}

GbkConverter::~GbkConverter() {
    iconv_close(toGbk_);
    iconv_close(fromGbk_);
}

std::optional<std::string> GbkConverter::toGbk(std::string_view utf8) {
    auto gbk = convert(toGbk_, utf8);
    // A failed way back is an empty optional, which never equals the text, so it is refused too.
    if (!gbk || convert(fromGbk_, *gbk) != utf8) return std::nullopt;
    return gbk;
}

std::optional<std::string> GbkConverter::convert(iconv_t converter, std::string_view text) {
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    // Enough for both directions: a two-byte GBK character takes at most three bytes in UTF-8, so
    // four bytes need six and get sixteen.
    std::string in(text), out(text.size() * 2 + 8, '\0');
    char* inPointer = in.data();
    char* outPointer = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1))
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace examples
