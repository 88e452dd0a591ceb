// Where the program's parts are, wherever it is installed: the engines, the
// folder holding data/ and a writable folder for caches. Free of Qt, so the
// command-line tool and the engines can use it too.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The folder of the running executable, with links resolved.
std::filesystem::path ProgramFolder();

// The folders that may hold data/, in the order they are tried: beside the
// program, ../share/tavelin from it, then the XDG data folders.
std::vector<std::filesystem::path> DataHomeCandidates(const std::filesystem::path& programFolder);

// The folder whose data/ the program reads. A chosen folder (--data, else
// TAVELIN_DATA; empty when none) wins and may name data/ itself; otherwise
// the first candidate that has a data/ folder, or nothing.
std::optional<std::filesystem::path> FindDataHome(const std::filesystem::path& programFolder,
                                                  const std::filesystem::path& chosen);

// Where a file derived from the files of this folder is written: the folder
// itself when it is writable, else a folder of the same path under the XDG
// cache folder ($XDG_CACHE_HOME/tavelin), created on demand.
std::filesystem::path CacheFolderFor(const std::filesystem::path& folder);

// An engine library by file name: beside the program, else in
// ../lib/tavelin from it (the installed layout).
std::filesystem::path EngineLibraryPath(const std::filesystem::path& programFolder, const std::string& fileName);

}  // namespace platform
