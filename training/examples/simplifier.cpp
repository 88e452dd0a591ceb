/*
 * Converts Chinese text to simplified characters with one OpenCC handle, opened in the constructor
 * and used by each simplify call; failures are thrown.
 */
#include "simplifier.h"

#include <opencc.h>

#include <memory>
#include <stdexcept>

namespace examples {

namespace {

const opencc_t kNoConverter = reinterpret_cast<opencc_t>(-1);

}  // namespace

Simplifier::Simplifier() : converter_(opencc_open("t2s.json")) {
    if (converter_ == kNoConverter) throw std::runtime_error("OpenCC cannot open t2s.json");
}

Simplifier::~Simplifier() { opencc_close(converter_); }

std::string Simplifier::simplify(std::string_view utf8) {
    // The buffer is OpenCC's and must go back through its own function, even if copying it throws.
    std::unique_ptr<char, void (*)(char*)> converted(opencc_convert_utf8(converter_, utf8.data(), utf8.size()),
                                                     opencc_convert_utf8_free);
    if (!converted) throw std::runtime_error(std::string("OpenCC failed: ") + opencc_error());
    return converted.get();
}

}  // namespace examples
