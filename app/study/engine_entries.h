// The two engine entry points the program calls, bound once at start.
#pragma once

#include <tavelin/engine_binding.h>

namespace study {

using tavelin::SegmentEntry;
using tavelin::TranslateEntry;

struct EngineEntries {
    SegmentEntry segmentEntry = nullptr;      // null: no segmenter, the dictionary alone cuts words
    TranslateEntry translateEntry = nullptr;  // null: translation is switched off
};

}  // namespace study
