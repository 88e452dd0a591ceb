// Playback of synthesised speech on the default audio device (PulseAudio,
// ALSA or OSS, whichever answers).
#pragma once

#include <atomic>
#include <memory>

#include "platform/speech_engine.h"

struct audio_object;

namespace platform {

class AudioDevice {
public:
    // None when no audio device can be opened for mono 16-bit sound at this rate.
    static std::unique_ptr<AudioDevice> open(int sampleRate);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Returns when the utterance has been played, or soon after `stop` is raised.
    void play(const Utterance& utterance, const std::atomic<bool>& stop);

private:
    explicit AudioDevice(audio_object* device, int sampleRate);

    audio_object* device_;
    int sampleRate_;
};

// Whether the engine's speech could be heard now.
bool AudioDeviceAvailable();

}  // namespace platform
