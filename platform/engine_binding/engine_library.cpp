/*
 * Wraps the platform's calls for opening a shared library and finding a symbol in it.
 */
#include "engine_library.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace tavelin {

#ifdef _WIN32

void* openLibrary(const std::filesystem::path& file) {
    return reinterpret_cast<void*>(LoadLibraryW(file.wstring().c_str()));
}

void* librarySymbol(void* library, const std::string& name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name.c_str()));
}

#else

// RTLD_NOW makes unresolved symbols fail here rather than at a later call; RTLD_LOCAL keeps the
// library's names from being used to resolve those of others.
void* openLibrary(const std::filesystem::path& file) { return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL); }

void* librarySymbol(void* library, const std::string& name) { return dlsym(library, name.c_str()); }

#endif

}  // namespace tavelin
