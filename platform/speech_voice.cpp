/*
 * Keeps a voice's settings and turns text into sound through the shared engine, on the caller's
 * thread or on a speaker thread of its own. Both ways open an audio device, call Render for the
 * samples and play them. One mutex guards the settings and the queue, and it is released before
 * synthesis and playback, so setters and SpeakAsync need not wait for a text to finish.
 */
#include "platform/speech_voice.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>

#include "platform/audio_output.h"

namespace platform {

namespace {

QString defaultVoiceId() {
    const std::optional<VoiceToken> token = DefaultVoiceToken();
    return token ? token->id : QString();
}

}  // namespace

int WordsPerMinute(int rate) {
    rate = std::clamp(rate, kSlowestRate, kFastestRate);
    // Interpolates geometrically between normal speed and one end. With espeak-ng's 80, 175 and
    // 450 words per minute, rate 5 gives 175 * sqrt(450/175), about 281, and rate -5 about 118.
    const double end = rate < 0 ? espeakRATE_MINIMUM : espeakRATE_MAXIMUM;
    const double fraction = std::abs(rate) / double(kFastestRate);
    return int(std::lround(espeakRATE_NORMAL * std::pow(end / espeakRATE_NORMAL, fraction)));
}

SpeechVoice::SpeechVoice() : voiceId_(defaultVoiceId()) {}

SpeechVoice::~SpeechVoice() {
    {
        std::lock_guard guard(lock_);
        // Changed under the lock so that the speaker cannot miss the wake-up between testing its
        // condition and going to sleep. The join then keeps the members alive until the thread is
        // done with them.
        stopping_ = true;
        queue_.clear();
    }
    queued_.notify_all();
    if (speaker_.joinable()) speaker_.join();
}

void SpeechVoice::SetVoice(const std::optional<VoiceToken>& token) {
    const QString id = token ? token->id : defaultVoiceId();
    std::lock_guard guard(lock_);
    voiceId_ = id;
}

void SpeechVoice::SetRate(int rate) {
    std::lock_guard guard(lock_);
    rate_ = std::clamp(rate, kSlowestRate, kFastestRate);
}

void SpeechVoice::SetVolume(int volume) {
    std::lock_guard guard(lock_);
    volume_ = std::clamp(volume, 0, 100);
}

QString SpeechVoice::voiceId() const {
    std::lock_guard guard(lock_);
    return voiceId_;
}

int SpeechVoice::rate() const {
    std::lock_guard guard(lock_);
    return rate_;
}

int SpeechVoice::volume() const {
    std::lock_guard guard(lock_);
    return volume_;
}

Utterance SpeechVoice::Render(const QString& text) const {
    QString id;
    int rate = 0;
    int volume = 0;
    {
        // Copies the three settings together, so a change from another thread cannot mix old and
        // new values in one utterance.
        std::lock_guard guard(lock_);
        id = voiceId_;
        rate = rate_;
        volume = volume_;
    }
    return Synthesise(text, id, WordsPerMinute(rate), volume);
}

SpeechProblem SpeechVoice::Speak(const QString& text) {
    const std::unique_ptr<AudioDevice> device = AudioDevice::open(EngineSampleRate());
    if (!device) return SpeechProblem::NoAudioDevice;
    const Utterance utterance = Render(text);
    // Blank text may rightly give no samples; only text with visible content counts as lacking a
    // voice.
    if (utterance.samples.empty() && !text.trimmed().isEmpty()) return SpeechProblem::NoVoice;
    const std::atomic<bool> never{false};
    device->play(utterance, never);
    return SpeechProblem::None;
}

void SpeechVoice::SpeakAsync(const QString& text) {
    {
        std::lock_guard guard(lock_);
        queue_.push_back(text);
        // The thread starts with the first queued text. Testing under the lock keeps two callers
        // from starting two threads.
        if (!speaker_.joinable()) speaker_ = std::thread([this] { speakQueued(); });
    }
    queued_.notify_one();
}

void SpeechVoice::speakQueued() {
    for (;;) {
        QString text;
        {
            std::unique_lock guard(lock_);
            queued_.wait(guard, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            text = queue_.front();
            queue_.pop_front();
        }
        // Runs unlocked because Render takes the same non-recursive mutex. If no device opens,
        // this text is dropped and the loop goes on to the next.
        if (const std::unique_ptr<AudioDevice> device = AudioDevice::open(EngineSampleRate()))
            device->play(Render(text), stopping_);
    }
}

}  // namespace platform
