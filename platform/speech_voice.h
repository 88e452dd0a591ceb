// A voice object: a voice, a rate and a volume over the shared engine, able
// to speak a text synchronously or queue it for speaking on its own thread.
#pragma once

#include <QString>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/speech_engine.h"
#include "platform/speech_problem.h"
#include "platform/voice_token.h"

namespace platform {

inline constexpr int kSlowestRate = -10;
inline constexpr int kFastestRate = 10;

// Rate -10..10 onto the engine's words per minute: 0 is the engine's normal
// speed, the ends its slowest and fastest, each step the same factor.
int WordsPerMinute(int rate);

class SpeechVoice {
public:
    SpeechVoice();
    ~SpeechVoice();
    SpeechVoice(const SpeechVoice&) = delete;
    SpeechVoice& operator=(const SpeechVoice&) = delete;

    // Without a token the voice speaks with the default (Mandarin) voice.
    void SetVoice(const std::optional<VoiceToken>& token);
    void SetRate(int rate);
    void SetVolume(int volume);  // 0..100

    QString voiceId() const;
    int rate() const;
    int volume() const;

    // The samples this voice would play for the text.
    Utterance Render(const QString& text) const;

    // Returns when the text has been spoken; at once, with the reason, when
    // there is no audio device or the engine has no voice to speak it with.
    SpeechProblem Speak(const QString& text);

    // Queues the text and returns; texts are spoken in turn with the settings
    // the voice has when each one starts.
    void SpeakAsync(const QString& text);

private:
    void speakQueued();

    mutable std::mutex lock_;
    QString voiceId_;
    int rate_ = 0;
    int volume_ = 100;

    std::condition_variable queued_;
    std::deque<QString> queue_;
    std::atomic<bool> stopping_{false};
    std::thread speaker_;
};

}  // namespace platform
