// The C entry points of libqelto.so; everything else stays hidden.
#include <tavelin/interface.h>

#include <qelto/exports.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <type_traits>
#include <vector>

#include "engine.h"
#include "result_ring.h"
#include "text_split.h"

// C linkage keeps the names unmangled, so that a caller can find them by their plain names.
#define QELTO_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Includes the closing zero byte, which leaves 999 bytes for text.
constexpr std::size_t kResultBufferSize = 1000;

// A null argument reads as empty text; building a string_view from a null pointer is undefined.
std::string_view textOf(const char* s) { return s ? std::string_view(s) : std::string_view(); }

struct TokenList {
    std::vector<std::string> tokens;
    std::vector<const char*> pointers;  // into tokens, ended by nullptr
};

}  // namespace

// No exception may leave the library: the caller is C.
QELTO_EXPORT void cb(std::int32_t value) {
    try {
        // Other values do nothing. A language model file that cannot be opened ends the process
        // inside this call, and the catch below does not prevent that.
        if (value == tavelin::kGuardValue) qelto::loadModels();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qelto: the models could not be loaded: %s\n", e.what());
        // Records the failure as a load problem, so that later tr calls give an empty string.
        qelto::refuseModels(std::string("data: the models could not be loaded: ") + e.what());
    }
}

QELTO_EXPORT char* tr(const char* permutedSentence) {
    // One ring per thread keeps concurrent calls out of each other's buffers. The library owns the
    // returned memory: callers must not free it or use it after the thread has ended.
    thread_local qelto::ResultRing<std::array<char, kResultBufferSize>> buffers;
    std::string result;
    try {
        const std::string sentence = tavelin::unpermute(std::string(textOf(permutedSentence)));
        result = qelto::translate(sentence, kResultBufferSize - 1);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qelto: no translation: %s\n", e.what());
        result.clear();
    }
    auto& buffer = buffers.next();
    // The limit given to translate applies to the search, and true-casing runs after it, so the
    // length is held to the buffer once more.
    const std::size_t length = std::min(result.size(), kResultBufferSize - 1);
    std::memcpy(buffer.data(), result.data(), length);
    buffer[length] = '\0';
    return buffer.data();
}

QELTO_EXPORT std::int32_t dp() { return tavelin::kQeltoMark; }

QELTO_EXPORT const char* rp(const char* text, const char* pattern, const char* replacement) {
    thread_local qelto::ResultRing<std::string> results;
    auto& result = results.next();
    try {
        result = qelto::replaceAll(textOf(text), textOf(pattern), textOf(replacement));
    } catch (const std::exception&) {
        result.clear();
    }
    return result.c_str();
}

QELTO_EXPORT const char* const* tk(const char* text, const char* delimiters) {
    thread_local qelto::ResultRing<TokenList> results;
    auto& result = results.next();
    try {
        result.tokens = qelto::splitTokens(textOf(text), textOf(delimiters));
        result.pointers.clear();
        // Pointers are taken only when tokens is complete, since growing the vector could move the
        // strings and leave them dangling.
        for (const auto& token : result.tokens) result.pointers.push_back(token.c_str());
        result.pointers.push_back(nullptr);
        return result.pointers.data();
    } catch (const std::exception&) {
        // A constant list needs no allocation, so it can be returned even when memory has run out.
        static const char* const none[] = {nullptr};
        return none;
    }
}

QELTO_EXPORT const char* mf() {
    // One string for the whole process, unlike the rings above: the next call overwrites the text
    // that an earlier pointer refers to.
    static std::string missing;
    try {
        missing = qelto::missingModelFiles();
    } catch (const std::exception&) {
        missing.clear();
    }
    return missing.c_str();
}

QELTO_EXPORT const char* qelto_load_problems() {
    static std::string problems;
    try {
        problems = qelto::loadProblems();
    } catch (const std::exception&) {
        // Not left empty, because an empty answer means that the models are usable.
        problems = "data: the models' problems could not be listed\n";
    }
    return problems.c_str();
}

// These tie the definitions to the function types of the public header: a signature changed on one
// side only stops the build.
static_assert(std::is_same_v<decltype(&cb), QeltoLoadModels>);
static_assert(std::is_same_v<decltype(&tr), QeltoTranslate>);
static_assert(std::is_same_v<decltype(&dp), QeltoMark>);
static_assert(std::is_same_v<decltype(&rp), QeltoReplace>);
static_assert(std::is_same_v<decltype(&tk), QeltoTokens>);
static_assert(std::is_same_v<decltype(&mf), QeltoMissingFiles>);
static_assert(std::is_same_v<decltype(&qelto_load_problems), QeltoLoadProblems>);
