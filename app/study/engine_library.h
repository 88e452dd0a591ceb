// Binding the engine libraries by file name at run time. A library once
// opened stays loaded until the process ends.
#pragma once

#include <filesystem>
#include <string>

namespace study {

#ifdef _WIN32
inline constexpr const char* kSegmenterLibrary = "sirvan.dll";
inline constexpr const char* kTranslatorLibrary = "qelto.dll";
#else
inline constexpr const char* kSegmenterLibrary = "libsirvan.so";
inline constexpr const char* kTranslatorLibrary = "libqelto.so";
#endif

class EngineLibrary {
public:
    // Opens the library at this path; valid() tells whether that worked.
    explicit EngineLibrary(const std::filesystem::path& path);

    bool valid() const { return handle_ != nullptr; }

    // The address of an exported symbol, or null when it is not exported.
    void* symbol(const std::string& name) const;

private:
    void* handle_ = nullptr;
};

}  // namespace study
