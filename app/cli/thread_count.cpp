/*
 * Turns the --threads option into a count, telling an absent option (the fallback, not
 * range-checked) from a bad one (nothing).
 */
#include "thread_count.h"

#include <charconv>
#include <iostream>
#include <string>

namespace cli {

std::optional<std::size_t> ThreadCount(const Invocation& invocation, std::size_t fallback) {
    const std::optional<std::string> given = invocation.value("threads");
    if (!given) return fallback;
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(given->data(), given->data() + given->size(), count);
    // The end check refuses trailing text: "8x" parses as 8 but stops before the x.
    if (error != std::errc() || end != given->data() + given->size() || count < 1 || count > 256) {
        std::cerr << invocation.command << ": --threads wants a number from 1 to 256, not '" << *given << "'\n";
        return std::nullopt;
    }
    return count;
}

}  // namespace cli
