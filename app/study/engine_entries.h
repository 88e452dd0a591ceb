// The two engine entry points the program calls, bound once at start.
#pragma once

#include <tavelin/engine_binding.h>

namespace study {

using tavelin::SegmentEntry;
using tavelin::TranslateEntry;

struct EngineEntries {
    SegmentEntry segmentEntry = nullptr;      // null: no segmenter, the dictionary alone cuts words
    TranslateEntry translateEntry = nullptr;  // null: translation is switched off
    // What the translator found wrong in its models since loading; null for libraries without it.
    tavelin::LoadProblemsEntry translatorProblems = nullptr;
};

}  // namespace study
