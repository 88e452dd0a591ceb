/*
 * Finds the program's folders at run time from the executable's location, the environment and what
 * exists on disk. FindDataHome lets an explicit choice win before it walks the list from
 * DataHomeCandidates, which joins places relative to the program with the XDG data folders.
 * CacheFolderFor and EngineLibraryPath likewise prefer the near place and fall back to another.
 */
#include "platform/program_folders.h"

#include <cstdlib>
#include <string_view>
#include <system_error>

#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "tavelin";

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// An XDG base folder: the variable when it holds an absolute path, else the default under $HOME.
fs::path xdgHome(const char* variable, const char* underHome) {
    // An unset variable gives an empty path, which is not absolute, so it takes the default as a
    // relative value does.
    const fs::path set = environment(variable);
    if (set.is_absolute()) return set;
    return fs::path(environment("HOME")) / underHome;
}

std::vector<fs::path> xdgDataFolders() {
    std::vector<fs::path> folders{xdgHome("XDG_DATA_HOME", ".local/share")};
    std::string list = environment("XDG_DATA_DIRS");
    if (list.empty()) list = "/usr/local/share:/usr/share";
    // Takes one entry per pass and drops empty and relative ones: "/a::b:/c" adds /a and /c.
    // Without a colon, substr(0, npos) yields the whole rest and the loop ends.
    for (std::string_view rest = list; !rest.empty();) {
        const std::size_t colon = rest.find(':');
        const fs::path folder = rest.substr(0, colon);
        if (folder.is_absolute()) folders.push_back(folder);
        rest = colon == std::string_view::npos ? std::string_view() : rest.substr(colon + 1);
    }
    return folders;
}

bool hasDataFolder(const fs::path& folder) {
    // With an error code, a folder that is missing or cannot be examined reads as false instead of
    // throwing.
    std::error_code error;
    return fs::is_directory(folder / "data", error);
}

// A folder that does not exist yet counts as writable when it can be made.
bool writable(const fs::path& folder) {
    // The path is made absolute so that climbing to parents ends at the root at the latest. For
    // /srv/x/y where only /srv exists, the permission of /srv decides.
    fs::path existing = fs::absolute(folder);
    std::error_code error;
    while (!fs::exists(existing, error) && existing.has_relative_path()) existing = existing.parent_path();
    return ::access(existing.c_str(), W_OK) == 0;
}

}  // namespace

fs::path ProgramFolder() {
    std::error_code error;
    const fs::path program = fs::canonical("/proc/self/exe", error);
    return error ? fs::current_path() : program.parent_path();
}

std::vector<fs::path> DataHomeCandidates(const fs::path& programFolder) {
    std::vector<fs::path> candidates{programFolder, (programFolder / "../share" / kFolderName).lexically_normal()};
    for (const fs::path& folder : xdgDataFolders()) candidates.push_back(folder / kFolderName);
    return candidates;
}

std::optional<fs::path> FindDataHome(const fs::path& programFolder, const fs::path& chosen) {
    const fs::path pick = chosen.empty() ? fs::path(environment("TAVELIN_DATA")) : chosen;
    if (!pick.empty()) {
        const fs::path folder = fs::absolute(pick).lexically_normal();
        // A trailing slash leaves an empty file name, so "/opt/t/data/" becomes /opt/t/data. If
        // that holds no data/ of its own, the next line returns /opt/t. A pick is returned even
        // when no data/ is found there; the candidates are not tried after it.
        const fs::path named = folder.has_filename() ? folder : folder.parent_path();
        if (!hasDataFolder(named) && named.filename() == "data") return named.parent_path();
        return named;
    }
    for (const fs::path& candidate : DataHomeCandidates(programFolder))
        if (hasDataFolder(candidate)) return candidate;
    return std::nullopt;
}

fs::path CacheFolderFor(const fs::path& folder) {
    if (writable(folder)) return folder;
    // relative_path drops the leading slash, because appending an absolute path would replace the
    // cache prefix. /usr/share/x thus ends up under tavelin/usr/share/x in the cache folder.
    const fs::path cache = xdgHome("XDG_CACHE_HOME", ".cache") / kFolderName / fs::absolute(folder).relative_path();
    std::error_code error;
    fs::create_directories(cache, error);
    return cache;
}

fs::path EngineLibraryPath(const fs::path& programFolder, const std::string& fileName) {
    const fs::path beside = programFolder / fileName;
    std::error_code error;
    if (fs::exists(beside, error)) return beside;
    const fs::path installed = (programFolder / "../lib" / kFolderName / fileName).lexically_normal();
    // When neither file exists the path beside the program is returned, so a result does not prove
    // that the library is there.
    return fs::exists(installed, error) ? installed : beside;
}

}  // namespace platform
