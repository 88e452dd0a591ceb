// tr of libqelto.so on long, repetitive and bracket-heavy clauses grown from a
// short input: byte 0 gives the number of repeats of the unit, byte 1 the
// depth of the brackets around them, the rest (to its first zero byte) is the
// unit. The result must end inside its buffer, and a clause with a token that
// is not a line break must never come back empty.
#include <tavelin/interface.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "fixture_files.h"

extern "C" void cb(std::int32_t value);
extern "C" char* tr(const char* permutedSentence);

namespace {

constexpr std::size_t kResultBuffer = 1000;
constexpr std::size_t kRepeatStep = 16;   // up to 4081 repeats
constexpr std::size_t kDepthStep = 8;     // up to 2040 brackets on each side
constexpr std::size_t kLongestUnit = 64;
constexpr const char* kOpen[] = {"\xA3\xA8", "(", "\xA1\xB6", "[ "};   // （ ( 《 [
constexpr const char* kClose[] = {"\xA3\xA9", ")", "\xA1\xB7", " ]"};  // ） ) 》 ]

std::string grown(const std::uint8_t* data, std::size_t size) {
    const std::size_t repeats = 1 + data[0] * kRepeatStep, depth = data[1] * kDepthStep;
    std::string unit(reinterpret_cast<const char*>(data + 2), std::min(size - 2, kLongestUnit));
    unit.resize(std::strlen(unit.c_str()));
    std::string sentence;
    for (std::size_t i = 0; i < depth; ++i) sentence += std::string(kOpen[i % 4]) + (i % 3 ? "" : " ");
    for (std::size_t i = 0; i < repeats; ++i) sentence += unit + (i % 2 ? " " : "\t");
    for (std::size_t i = depth; i-- > 0;) sentence += std::string(kClose[i % 4]) + (i % 3 ? "" : " ");
    return sentence;
}

bool hasContent(const std::string& sentence) {
    return sentence.find_first_not_of(" \t\r\n") != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::filesystem::current_path(fuzz::engineFolder(fuzz::writeTranslatorModels, "translator"));
    cb(tavelin::kGuardValue);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const std::string sentence = grown(data, size);
    const char* result = tr(tavelin::permute(sentence).c_str());
    if (!result || std::memchr(result, '\0', kResultBuffer) == nullptr) std::abort();
    if (hasContent(sentence) && (result[0] == '\0' || std::strcmp(result, "||0::") == 0)) std::abort();
    return 0;
}
