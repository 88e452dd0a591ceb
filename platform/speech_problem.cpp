/*
 * Names the reason speech cannot be heard, words it for the learner and limits the telling to one
 * message. DiagnoseSpeech tests from the engine outwards and returns the first obstacle, so a
 * later one shows only when the earlier ones are gone. SpeechNotice turns a problem into text and
 * hands it on.
 */
#include "platform/speech_problem.h"

#include <QCoreApplication>

#include "platform/audio_output.h"
#include "platform/speech_engine.h"
#include "platform/speech_voice.h"

namespace platform {

QString SpeechProblemText(SpeechProblem problem) {
    switch (problem) {
        case SpeechProblem::None: return {};
        case SpeechProblem::NoEngine:
            return QCoreApplication::translate("SpeechProblem",
                                               "Speech is off: the speech engine (espeak-ng) could not start.");
        case SpeechProblem::NoVoice:
            return QCoreApplication::translate(
                "SpeechProblem",
                "Speech is off: no voice is installed. Install espeak-ng with its Mandarin voice (cmn).");
        case SpeechProblem::NoAudioDevice:
            return QCoreApplication::translate("SpeechProblem", "Speech is off: no audio device was found.");
    }
    return {};
}

SpeechProblem DiagnoseSpeech(const SpeechVoice* voice) {
    if (voice == nullptr) return SpeechProblem::NoEngine;
    // Asking for the voices starts the engine if it has not been tried yet.
    if (EngineVoices().empty()) return SpeechProblem::NoVoice;
    if (!AudioDeviceAvailable()) return SpeechProblem::NoAudioDevice;
    return SpeechProblem::None;
}

void SpeechNotice::report(SpeechProblem problem) {
    // None does not use up the single message.
    if (problem == SpeechProblem::None || told_) return;
    // Set before the call, so a report that arrives while tell_ is still running is ignored.
    told_ = true;
    tell_(SpeechProblemText(problem));
}

}  // namespace platform
