// The library's exported interface. Texts cross it permuted (see
// <tavelin/interface.h>); models load only for the caller that passes the guard.
//
// Threads: once ld has returned, tc and ts may be called from several threads
// at once, each on its own text; the models are only read and every other
// buffer belongs to the call. ld and cd must not overlap any other call.
#include <cstdint>
#include <cstring>
#include <new>
#include <string>

#include <tavelin/interface.h>

#include "analysis.h"
#include "models.h"

#define SIRVAN_VISIBLE __attribute__((visibility("default")))
#define SIRVAN_EXPORT extern "C" SIRVAN_VISIBLE

namespace {

// Owned here and released only by cd: unloading the library at process end
// does no work.
sirvan::SegmenterModels* gModels = nullptr;
// What the last ld found wrong with the model files, one line per file.
std::string gLoadProblems;

// Every item adds at most four bytes to its surface text, unless a damaged
// model supplies a long numeric tag; such a result is cut after its last
// whole item that fits.
std::string FitResult(std::string result, std::size_t limit) {
    if (result.size() <= limit) return result;
    const std::size_t cut = result.rfind(' ', limit);
    result.resize(cut == std::string::npos ? 0 : cut);
    return result;
}

// Without loaded models the result is empty; so is it when memory runs out,
// as no exception may reach the caller.
std::string Analyse(const char* text) noexcept {
    try {
        const std::string sentence = tavelin::unpermute(std::string(text));
        if (!gModels) return {};
        return tavelin::permute(FitResult(sirvan::AnalyseSentence(*gModels, sentence), 5 * sentence.size()));
    } catch (...) {
        return {};
    }
}

}  // namespace

extern "C" {
SIRVAN_VISIBLE std::int32_t me = 0;
}

SIRVAN_EXPORT void ld(std::int32_t guard) {
    if (guard != tavelin::kGuardValue) return;
    delete gModels;
    gModels = nullptr;
    try {
        gModels = new sirvan::SegmenterModels;
        gLoadProblems = gModels->Load(".");
    } catch (...) {
        delete gModels;
        gModels = nullptr;
        gLoadProblems = "the models do not fit in memory\n";
    }
}

SIRVAN_EXPORT void cd() {
    delete gModels;
    gModels = nullptr;
    gLoadProblems.clear();
}

// After ld: empty when all seven model files were read whole, else one line
// per missing or damaged file, "data/Ci.dct: what is wrong". The models then
// hold only what could be read, which changes results, so callers should
// refuse to go on.
SIRVAN_EXPORT const char* sirvan_load_problems() { return gLoadProblems.c_str(); }

SIRVAN_EXPORT void tc(char* text) {
    if (!text) return;
    const std::string result = Analyse(text);
    std::memcpy(text, result.c_str(), result.size() + 1);
}

SIRVAN_EXPORT char* ts(const char* text) {
    const std::string result = text ? Analyse(text) : std::string();
    char* copy = new (std::nothrow) char[result.size() + 1];
    if (copy) std::memcpy(copy, result.c_str(), result.size() + 1);
    return copy;
}

SIRVAN_EXPORT std::int32_t hm() { return tavelin::kSirvanMark; }
