/*
 * Plays 16-bit mono samples through pcaudiolib. A device object exists only once its sound device
 * is open, so play and the destructor need no check for that. Playback blocks the caller and looks
 * at the stop flag between short chunks.
 */
#include "platform/audio_output.h"

#include <alsa/asoundlib.h>
#include <pcaudiolib/audio.h>

#include <algorithm>
#include <cstdint>
#include <mutex>

namespace platform {

namespace {

constexpr double kChunkSeconds = 0.1;  // how soon a raised stop is noticed

// ALSA prints its probing failures on standard error; a machine without a
// sound card is a normal case here, not worth a screenful per utterance.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::open(int sampleRate) {
    static std::once_flag silenced;
    // The handler applies to the whole process, so it is set once, before the first device is
    // created.
    std::call_once(silenced, [] { snd_lib_error_set_handler(quietAlsa); });
    if (sampleRate <= 0) return nullptr;
    audio_object* device = create_audio_device_object(nullptr, "Tavelin", "Text-to-Speech");
    if (device == nullptr) return nullptr;
    if (audio_object_open(device, AUDIO_OBJECT_FORMAT_S16LE, std::uint32_t(sampleRate), 1) != 0) {
        audio_object_destroy(device);
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(device, sampleRate));
}

AudioDevice::AudioDevice(audio_object* device, int sampleRate) : device_(device), sampleRate_(sampleRate) {}

AudioDevice::~AudioDevice() {
    audio_object_close(device_);
    audio_object_destroy(device_);
}

void AudioDevice::play(const Utterance& utterance, const std::atomic<bool>& stop) {
    // Samples at another rate would sound at the wrong speed and pitch, so nothing is played.
    if (utterance.sampleRate != sampleRate_) return;
    // At 16000 Hz a chunk is 1600 samples. The lower bound of 1 keeps the loop moving at rates
    // under 10.
    const std::size_t chunk = std::max<std::size_t>(1, std::size_t(sampleRate_ * kChunkSeconds));
    const std::size_t total = utterance.samples.size();
    for (std::size_t at = 0; at < total && !stop; at += chunk) {
        const std::size_t count = std::min(chunk, total - at);
        if (audio_object_write(device_, utterance.samples.data() + at, count * sizeof(std::int16_t)) != 0) return;
    }
    // Flushing drops sound still queued, while draining waits until it has been heard.
    if (stop)
        audio_object_flush(device_);
    else
        audio_object_drain(device_);
}

bool AudioDeviceAvailable() { return AudioDevice::open(EngineSampleRate()) != nullptr; }

}  // namespace platform
