// tc and ts of libsirvan.so on every sentence the program could send: at most
// the 487 bytes the frame holds, ended by its first zero byte, permuted. tc
// gets exactly the room its longest result needs, five bytes per input byte.
#include <tavelin/interface.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "fixture_files.h"

extern "C" void ld(std::int32_t guard);
extern "C" void tc(char* text);
extern "C" char* ts(const char* text);

namespace {

constexpr std::size_t kLongestSentence = 487;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::filesystem::current_path(fuzz::engineFolder(fuzz::writeSegmenterModels, "segmenter"));
    ld(tavelin::kGuardValue);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string sentence(reinterpret_cast<const char*>(data), std::min(size, kLongestSentence));
    sentence.resize(std::strlen(sentence.c_str()));
    const std::string permuted = tavelin::permute(sentence);

    std::vector<char> buffer(5 * sentence.size() + 1, '\0');
    std::memcpy(buffer.data(), permuted.c_str(), permuted.size() + 1);
    tc(buffer.data());

    char* fresh = ts(permuted.c_str());
    if (std::strcmp(fresh, buffer.data()) != 0) std::abort();
    delete[] fresh;

    const std::string result = tavelin::unpermute(buffer.data());
    if (result.find("##") != std::string::npos && sentence.find("##") == std::string::npos) std::abort();
    return 0;
}
