// Replacing a file so that a crash at any moment leaves either the old file or
// the new one, whole: a temporary file beside it, flushed to the disk, renamed over it.
#pragma once

#include <filesystem>
#include <string_view>

namespace review {

// False, with the old file left as it was and no temporary file left behind,
// when the new content could not be written completely.
bool replaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace review
