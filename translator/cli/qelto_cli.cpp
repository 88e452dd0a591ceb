// Translates segmented clauses, one a line on standard input (tokens separated
// by spaces, bytes passed through as they are), with the libqelto.so beside
// this program and the models in the data/ folder beside it; prints tr's
// result string for each line.
#include <qelto/exports.h>
#include <tavelin/engine_binding.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>
#include <type_traits>

// The binding's view of the entries must stay the library's own.
static_assert(std::is_same_v<tavelin::GuardEntry, QeltoLoadModels>);
static_assert(std::is_same_v<tavelin::TranslateEntry, QeltoTranslate>);
static_assert(std::is_same_v<tavelin::MissingFilesEntry, QeltoMissingFiles>);

namespace {

void translateLines(tavelin::TranslateEntry tr) {
    std::string line;
    while (std::getline(std::cin, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::cout << tavelin::callTranslator(tr, line) << '\n';
    }
}

}  // namespace

int main() {
    const auto folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::filesystem::current_path(folder);
    try {
        const tavelin::TranslatorEntries qelto = tavelin::openTranslator(folder / tavelin::kTranslatorLibrary);
        if (!qelto.mf) throw tavelin::EngineError({qelto.library + " has no mf"});
        if (const std::string missing = qelto.mf(); !missing.empty()) {
            std::fprintf(stderr, "qelto-cli: missing model files in %s:\n%s", folder.c_str(), missing.c_str());
            return 1;
        }
        tavelin::loadTranslator(qelto);
        translateLines(qelto.tr);
        return 0;
    } catch (const tavelin::EngineError& error) {
        std::fprintf(stderr, "qelto-cli: %s\n", error.what());
        return 1;
    }
}
