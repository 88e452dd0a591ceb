// The speech engine, espeak-ng. It keeps process-wide state, so every voice
// object shares this one engine and its calls are serialised here.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "platform/voice_token.h"

namespace platform {

struct Utterance {
    std::vector<std::int16_t> samples;  // mono
    int sampleRate = 0;

    double seconds() const;
};

// Starts the engine on the first call; false when it cannot start (its data missing).
bool EngineStarted();

// Samples per second of everything the engine synthesises; 0 when it is not running.
int EngineSampleRate();

std::vector<VoiceToken> EngineVoices();

// Synthesises plain text (markup is read as text) in memory. An empty voice id
// means the voice the engine starts with. Empty without a running engine.
Utterance Synthesise(const QString& text, const QString& voiceId, int wordsPerMinute, int volume);

}  // namespace platform
