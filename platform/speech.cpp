/*
 * Sets up the main window's speech from the stored settings and speaks through it. InitSpeech
 * fills the Speech struct only once the engine has started; otherwise its voice pointer stays as
 * it was. SpeakText accepts a null voice and passes each outcome to one shared notice, so the
 * learner is told of a problem once per run.
 */
#include "platform/speech.h"

#include <QCoreApplication>
#include <algorithm>

#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "platform/speech_engine.h"
#include "platform/speech_problem.h"

namespace platform {

namespace {

SpeechNotice& SpeechNoticeOnce() {
    static SpeechNotice notice(ShowNotice);
    return notice;
}

std::optional<VoiceToken> configuredVoice() {
    // A missing setting and an id that yields no token both fall through to the default voice.
    if (const std::optional<QString> id = RegReadText(QStringLiteral("voice")))
        if (std::optional<VoiceToken> token = TokenFromId(*id)) return token;
    return DefaultVoiceToken();
}

}  // namespace

std::int16_t rateFromSetting(std::int32_t stored) {
    // Going through unsigned types keeps the low bits as they are: a stored 65526 is 0xFFF6, which
    // reads as -10.
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::uint32_t>(stored) & 0xFFFF));
}

void InitSpeech(Speech& speech) {
    const std::optional<VoiceToken> token = configuredVoice();
    if (!EngineStarted()) {
        ShowMessage(QCoreApplication::translate("Speech", "Failed to initialize the speech component!"));
        return;
    }
    speech.voice = std::make_unique<SpeechVoice>();
    speech.voice->SetVoice(token);
    speech.voiceToken = token;
    const std::int16_t stored = rateFromSetting(RegReadInt(QStringLiteral("speech_rate")).value_or(0));
    speech.speechRate = std::clamp<std::int16_t>(stored, kSlowestRate, kFastestRate);
    speech.voice->SetRate(speech.speechRate);
    speech.voice->SetVolume(100);
}

void SpeakText(SpeechVoice* voice, const QString& text) {
    SpeechNoticeOnce().report(voice != nullptr ? voice->Speak(text) : SpeechProblem::NoEngine);
}

}  // namespace platform
