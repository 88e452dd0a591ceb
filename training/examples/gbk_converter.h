// UTF-8 to GBK through glibc's iconv, for the data tools only (the program
// converts with its own maps, which are built from the same iconv tables).
#pragma once

#include <iconv.h>

#include <optional>
#include <string>
#include <string_view>

namespace examples {

class GbkConverter {
public:
    GbkConverter();
    ~GbkConverter();
    GbkConverter(const GbkConverter&) = delete;
    GbkConverter& operator=(const GbkConverter&) = delete;

    // Nothing when a character has no GBK code or would not come back as itself.
    std::optional<std::string> toGbk(std::string_view utf8);

private:
    std::optional<std::string> convert(iconv_t converter, std::string_view text);

    iconv_t toGbk_;
    iconv_t fromGbk_;
};

}  // namespace examples
