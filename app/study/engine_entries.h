// The two engine entry points the program calls, bound once at start.
#pragma once

namespace study {

// sirvan's "tc": analyses the permuted sentence in place in an 800-byte buffer.
using SegmentEntry = void (*)(char* text);
// qelto's "tr": returns the result in a buffer of its own, never released.
using TranslateEntry = char* (*)(const char* text);

struct EngineEntries {
    SegmentEntry segmentEntry = nullptr;      // null: no segmenter, the dictionary alone cuts words
    TranslateEntry translateEntry = nullptr;  // null: translation is switched off
};

}  // namespace study
