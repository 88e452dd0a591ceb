// The only place that opens an engine library; it is never closed.
#pragma once

#include <filesystem>
#include <string>

namespace tavelin {

// Null when the library cannot be opened.
void* openLibrary(const std::filesystem::path& file);

// Null when the library does not export the name.
void* librarySymbol(void* library, const std::string& name);

}  // namespace tavelin
