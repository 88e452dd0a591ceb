// tr of libqelto.so on any clause: ended by its first zero byte, permuted as
// the program does. The result must end inside its 1000-byte buffer.
#include <qelto/exports.h>
#include <tavelin/interface.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "fixture_files.h"

extern "C" void cb(std::int32_t value);
extern "C" char* tr(const char* permutedSentence);

namespace {

constexpr std::size_t kLongestClause = 600;
constexpr std::size_t kResultBuffer = 1000;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::filesystem::current_path(fuzz::engineFolder(fuzz::writeTranslatorModels, "translator"));
    cb(tavelin::kGuardValue);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string sentence(reinterpret_cast<const char*>(data), std::min(size, kLongestClause));
    sentence.resize(std::strlen(sentence.c_str()));
    const char* result = tr(tavelin::permute(sentence).c_str());
    if (!result || std::memchr(result, '\0', kResultBuffer) == nullptr) std::abort();
    return 0;
}
