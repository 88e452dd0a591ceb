// What keeps speech from being heard, and telling the learner so once rather
// than staying silent on every click.
#pragma once

#include <QString>
#include <functional>

namespace platform {

class SpeechVoice;

enum class SpeechProblem { None, NoEngine, NoVoice, NoAudioDevice };

QString SpeechProblemText(SpeechProblem problem);

// Checked now: the voice object (none when the engine could not start), the
// engine's voices, the audio device.
SpeechProblem DiagnoseSpeech(const SpeechVoice* voice);

// Hands the first problem it is given to `tell` and ignores the rest.
class SpeechNotice {
public:
    explicit SpeechNotice(std::function<void(const QString&)> tell) : tell_(std::move(tell)) {}
    void report(SpeechProblem problem);

private:
    std::function<void(const QString&)> tell_;
    bool told_ = false;
};

}  // namespace platform
