// The --threads N option of the subcommands that work on several threads.
#pragma once

#include <cstddef>
#include <optional>

#include "subcommands.h"

namespace cli {

// --threads N when given (1 to 256), else `fallback`; nothing (after a
// message) when N is not such a number.
std::optional<std::size_t> ThreadCount(const Invocation& invocation, std::size_t fallback);

}  // namespace cli
