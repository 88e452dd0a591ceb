// The main window's speech: its voice object, the token set on it and its rate.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/speech_voice.h"
#include "platform/voice_token.h"

namespace platform {

struct Speech {
    std::unique_ptr<SpeechVoice> voice;  // none when the engine could not start
    std::optional<VoiceToken> voiceToken;
    std::int16_t speechRate = 0;
};

// The voice from the "voice" setting (the Mandarin voice when it is missing or
// no longer installed; the setting is left as it is), the rate from
// "speech_rate" (kept within the voice's range), volume 100. Reports an engine that cannot start.
void InitSpeech(Speech& speech);

// Speaks and returns when done. Without a voice object, a voice or a device
// nothing is spoken, and the first time in a run the learner is told why
// (a box that does not wait; on standard error without a window system).
void SpeakText(SpeechVoice* voice, const QString& text);

// Only the low 16 bits of a stored rate count, read as a signed number.
std::int16_t rateFromSetting(std::int32_t stored);

}  // namespace platform
