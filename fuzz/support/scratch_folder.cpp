/*
 * Gives the process one scratch folder, made on the first request and the same for later ones, and
 * writes whole files for the targets to read back.
 */
#include "scratch_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace fuzz {

namespace {

std::filesystem::path baseFolder() {
    // With an error code the test returns false where the folder cannot be examined, instead of
    // throwing.
    std::error_code ignored;
    if (std::filesystem::is_directory("/dev/shm", ignored)) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

std::filesystem::path makeFolder() {
    std::string pattern = (baseFolder() / ("tavelin-fuzz-" + std::to_string(getpid()) + "-XXXXXX")).string();
    // mkdtemp replaces the six X in place, so the string must be writable and afterwards holds the
    // real path.
    if (!mkdtemp(pattern.data())) std::abort();
    return pattern;
}

void removeFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(scratchFolder(), ignored);
}

}  // namespace

const std::filesystem::path& scratchFolder() {
    static const std::filesystem::path folder = [] {
        std::filesystem::path made = makeFolder();
        std::atexit(removeFolder);
        return made;
    }();
    return folder;
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open is caught here too, as it leaves the stream in a failed state and the write
    // does nothing.
    if (!out) std::abort();
}

}  // namespace fuzz
