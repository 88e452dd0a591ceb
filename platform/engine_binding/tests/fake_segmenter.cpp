// A stand-in for sirvan that loads only for ACCEPTED_GUARD and then tags
// every text "x"; built once with the program's guard and once with another.
#include <tavelin/interface.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace {
bool loaded = false;
}

extern "C" __attribute__((visibility("default"))) void ld(std::int32_t guard) { loaded = guard == ACCEPTED_GUARD; }

extern "C" __attribute__((visibility("default"))) void tc(char* text) {
    const std::string result = loaded ? tavelin::permute(tavelin::unpermute(text) + "/x") : std::string();
    std::memcpy(text, result.c_str(), result.size() + 1);
}
