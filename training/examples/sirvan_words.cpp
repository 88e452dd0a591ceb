#include "sirvan_words.h"

#include <dlfcn.h>
#include <tavelin/interface.h>

#include <cstdint>
#include <stdexcept>

#include "lexicon/text_utils.h"

namespace examples {

namespace {

std::size_t characterWidth(std::string_view gbk, std::size_t at) {
    return static_cast<unsigned char>(gbk[at]) >= 0x80 && at + 1 < gbk.size() ? 2 : 1;
}

void* symbolOf(void* handle, const char* name) {
    void* symbol = dlsym(handle, name);
    if (!symbol) throw std::runtime_error(std::string("sirvan exports no ") + name);
    return symbol;
}

}  // namespace

std::vector<std::string> gbkChunks(std::string_view gbk, std::size_t characters) {
    std::vector<std::string> chunks;
    std::size_t start = 0, at = 0, counted = 0;
    while (at < gbk.size()) {
        at += characterWidth(gbk, at);
        if (++counted == characters) {
            chunks.emplace_back(gbk.substr(start, at - start));
            start = at;
            counted = 0;
        }
    }
    if (at > start) chunks.emplace_back(gbk.substr(start));
    return chunks;
}

std::vector<std::string> wordsOfAnalysis(std::string_view analysis) {
    std::vector<std::string> words;
    for (const std::string& item : lexicon::splitWords(analysis)) {
        const std::size_t slash = item.rfind('/');
        std::string word = slash == std::string::npos || slash == 0 ? item : item.substr(0, slash);
        words.push_back(std::move(word));
    }
    return words;
}

SirvanWords::SirvanWords(const std::filesystem::path& library) {
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) throw std::runtime_error("cannot load " + library.string() + ": " + dlerror());
    auto ld = reinterpret_cast<void (*)(std::int32_t)>(symbolOf(handle, "ld"));
    tc_ = reinterpret_cast<void (*)(char*)>(symbolOf(handle, "tc"));
    ld(tavelin::kGuardValue);
}

std::vector<std::string> SirvanWords::words(std::string_view gbk) {
    std::vector<std::string> words;
    for (const std::string& chunk : gbkChunks(gbk))
        for (std::string& word : wordsOfAnalysis(tavelin::callSegmenter(tc_, chunk))) words.push_back(std::move(word));
    return words;
}

}  // namespace examples
