// Translates segmented clauses, one a line on standard input (tokens separated
// by spaces, bytes passed through as they are), with the libqelto.so beside
// this program and the models in the data/ folder beside it; prints tr's
// result string for each line.
#include <dlfcn.h>
#include <qelto/exports.h>
#include <tavelin/interface.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

template <typename Function>
Function bind(void* library, const char* name) {
    auto* symbol = reinterpret_cast<Function>(dlsym(library, name));
    if (!symbol) std::fprintf(stderr, "qelto-cli: libqelto.so has no %s\n", name);
    return symbol;
}

}  // namespace

int main() {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::filesystem::current_path(folder);
    void* library = dlopen((folder / "libqelto.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        std::fprintf(stderr, "qelto-cli: %s\n", dlerror());
        return 1;
    }
    const auto cb = bind<QeltoLoadModels>(library, "cb");
    const auto tr = bind<QeltoTranslate>(library, "tr");
    const auto mf = bind<QeltoMissingFiles>(library, "mf");
    if (!cb || !tr || !mf) return 1;
    if (const std::string missing = mf(); !missing.empty()) {
        std::fprintf(stderr, "qelto-cli: missing model files in %s:\n%s", folder.c_str(), missing.c_str());
        return 1;
    }
    cb(tavelin::kGuardValue);

    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::cout << tr(tavelin::permute(line).c_str()) << '\n';
    }
    return 0;
}
