/*
 * Wraps the platform's loader: the constructor keeps the handle, and symbol() returns untyped
 * addresses that the caller must cast to the function's real type.
 */
#include "app/study/engine_library.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace study {

#ifdef _WIN32

EngineLibrary::EngineLibrary(const std::filesystem::path& path)
    : handle_(reinterpret_cast<void*>(LoadLibraryW(path.wstring().c_str()))) {}

void* EngineLibrary::symbol(const std::string& name) const {
    if (!handle_) return nullptr;
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name.c_str()));
}

#else

EngineLibrary::EngineLibrary(const std::filesystem::path& path)
    : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {}

void* EngineLibrary::symbol(const std::string& name) const {
    // On Linux a null handle means RTLD_DEFAULT to dlsym, which would search the whole process
    // instead of finding nothing.
    if (!handle_) return nullptr;
    return dlsym(handle_, name.c_str());
}

#endif

}  // namespace study
