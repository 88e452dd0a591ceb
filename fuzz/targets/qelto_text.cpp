// rp and tk of libqelto.so: text, pattern or delimiters and replacement from
// one input. Tokens are never empty and never hold a delimiter.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "file_frames.h"

extern "C" const char* rp(const char* text, const char* pattern, const char* replacement);
extern "C" const char* const* tk(const char* text, const char* delimiters);

namespace {

// Up to the first zero byte, as the C caller would pass it.
std::string cString(std::string_view bytes) { return std::string(bytes.substr(0, bytes.find('\0'))); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = fuzz::splitFrames(data, size, 3);
    const std::string pattern = cString(parts[0]), replacement = cString(parts[1]), text = cString(parts[2]);

    const char* replaced = rp(text.c_str(), pattern.c_str(), replacement.c_str());
    if (!replaced) std::abort();
    if (pattern.empty() && text != replaced) std::abort();

    const char* const* tokens = tk(text.c_str(), pattern.c_str());
    for (; *tokens; ++tokens) {
        const std::size_t length = std::strlen(*tokens);
        if (length == 0 || std::strcspn(*tokens, pattern.c_str()) != length) std::abort();
    }
    return 0;
}
