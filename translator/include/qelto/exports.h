// The exports of libqelto.so, for callers that bind them by name at run time.
// Every text is a NUL-terminated byte string (GBK for Chinese); every returned
// pointer refers to storage of the library that the caller never frees.
// tr, rp, tk and dp may run on several threads at once; a result stays valid
// for the next 15 calls of its function on the same thread. cb must not run
// while any other call does.
#pragma once

#include <cstdint>

extern "C" {

// Loads the models when value is the guard value; otherwise does nothing.
using QeltoLoadModels = void (*)(std::int32_t value);
// Translates a permuted sentence. The result is a 1000-byte buffer holding at
// most 999 bytes of text; it stays valid
// for the next 15 calls of tr on the calling thread.
using QeltoTranslate = char* (*)(const char* permutedSentence);
// The library's fixed mark.
using QeltoMark = std::int32_t (*)();
// text with pattern replaced; valid for the next 15 calls of rp.
using QeltoReplace = const char* (*)(const char* text, const char* pattern, const char* replacement);
// NULL-terminated list of the tokens of text; valid for the next 15 calls of tk.
using QeltoTokens = const char* const* (*)(const char* text, const char* delimiters);
// Model files that the working folder lacks and without which cb would end
// the process, one per line; "" when cb can run. Valid until the next call.
using QeltoMissingFiles = const char* (*)();
// What the last cb found wrong with model files that are there, one line per
// file, "path: what is wrong"; "" when the models are usable. While it is not
// "", tr translates nothing and returns "". Valid until the next call.
using QeltoLoadProblems = const char* (*)();

}
