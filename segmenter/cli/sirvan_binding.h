// libsirvan.so bound at run time by file name, as the program binds it.
#pragma once

#include <filesystem>
#include <string>

#include <tavelin/engine_binding.h>

namespace sirvan {

class SirvanBinding {
public:
    SirvanBinding() = default;
    SirvanBinding(const SirvanBinding&) = delete;
    SirvanBinding& operator=(const SirvanBinding&) = delete;

    // Opens the library and resolves ld and tc; the reason when it fails.
    bool Open(const std::filesystem::path& library, std::string& error);
    // ld with the guard: loads the models from data/ in the working folder;
    // the reason when the library refuses the guard.
    bool LoadModels(std::string& error) const;
    // What the last load found wrong, one line per model file.
    std::string LoadProblems() const;
    // tc on one GBK piece, permuted on the way in and out.
    std::string Segment(const std::string& piece) const;

private:
    tavelin::SegmenterEntries entries_;
};

}  // namespace sirvan
