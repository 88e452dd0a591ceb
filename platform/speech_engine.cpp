/*
 * Wraps the espeak-ng library, whose state is global, behind one lock and one Engine object. Each
 * public function that needs the library takes the lock and calls startLocked, so no separate
 * start call is required. Synthesise sets voice, rate and volume afresh for its text, and the
 * library passes the sound to collectSamples, which appends it to the caller's result.
 */
#include "platform/speech_engine.h"

#include <espeak-ng/speak_lib.h>

#include <QByteArray>
#include <mutex>

namespace platform {

namespace {

constexpr int kBufferMilliseconds = 200;

struct Engine {
    std::mutex lock;
    // Set before the first attempt, so a failed start is not repeated in this process.
    bool tried = false;
    int sampleRate = 0;  // 0 while the engine is not running
    QString startVoiceId;
    // Remembers the last voice loaded successfully, to skip loading it again for the next text.
    QString loadedVoiceId;
    // Points at the samples of the running Synthesise call, and is null outside it.
    std::vector<std::int16_t>* collecting = nullptr;
};

Engine& engine() {
    static Engine instance;
    return instance;
}

// Runs inside espeak_Synth while Synthesise holds the lock, so it must not take the lock itself.
// The library may call with a null wave to mark the end; returning 0 lets synthesis continue.
int collectSamples(short* wave, int count, espeak_EVENT*) {
    if (wave != nullptr && count > 0) engine().collecting->insert(engine().collecting->end(), wave, wave + count);
    return 0;
}

// Caller holds the lock.
bool startLocked(Engine& e) {
    if (!e.tried) {
        e.tried = true;
        // Synchronous output delivers samples to the callback instead of playing them. Without the
        // DONT_EXIT flag the library would end the process when its data is missing. A failure
        // returns a negative rate, which leaves sampleRate at 0.
        const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, kBufferMilliseconds, nullptr,
                                           espeakINITIALIZE_DONT_EXIT);
        if (rate > 0) {
            e.sampleRate = rate;
            espeak_SetSynthCallback(collectSamples);
            if (const espeak_VOICE* voice = espeak_GetCurrentVoice(); voice && voice->identifier)
                e.startVoiceId = QString::fromUtf8(voice->identifier);
            e.loadedVoiceId = e.startVoiceId;
        }
    }
    return e.sampleRate > 0;
}

// Caller holds the lock. A voice that fails to load leaves the previous one in place.
void loadVoiceLocked(Engine& e, const QString& voiceId) {
    const QString wanted = voiceId.isEmpty() ? e.startVoiceId : voiceId;
    if (wanted == e.loadedVoiceId) return;
    if (espeak_SetVoiceByName(wanted.toUtf8().constData()) == EE_OK) e.loadedVoiceId = wanted;
}

QString trimmedText(const char* text) { return text ? QString::fromUtf8(text).trimmed() : QString(); }

}  // namespace

// One sample per frame, so 11025 samples at 22050 per second last 0.5 seconds.
double Utterance::seconds() const { return sampleRate > 0 ? double(samples.size()) / sampleRate : 0.0; }

bool EngineStarted() {
    Engine& e = engine();
    std::lock_guard guard(e.lock);
    return startLocked(e);
}

int EngineSampleRate() {
    Engine& e = engine();
    std::lock_guard guard(e.lock);
    return startLocked(e) ? e.sampleRate : 0;
}

std::vector<VoiceToken> EngineVoices() {
    Engine& e = engine();
    std::lock_guard guard(e.lock);
    std::vector<VoiceToken> voices;
    if (!startLocked(e)) return voices;
    const espeak_VOICE** list = espeak_ListVoices(nullptr);
    for (int i = 0; list != nullptr && list[i] != nullptr; ++i) {
        const espeak_VOICE* v = list[i];
        // languages is a list of (priority byte, code) pairs; the first code is the main one.
        const char* language = v->languages ? v->languages + 1 : nullptr;
        voices.push_back({trimmedText(v->identifier), trimmedText(v->name), trimmedText(language)});
    }
    return voices;
}

Utterance Synthesise(const QString& text, const QString& voiceId, int wordsPerMinute, int volume) {
    Engine& e = engine();
    std::lock_guard guard(e.lock);
    Utterance result;
    if (!startLocked(e)) return result;
    loadVoiceLocked(e, voiceId);
    espeak_SetParameter(espeakRATE, wordsPerMinute, 0);
    espeak_SetParameter(espeakVOLUME, volume, 0);
    const QByteArray utf8 = text.toUtf8();
    // The target must be set before synthesis starts, and is cleared before the local result goes
    // out of this function's hands.
    e.collecting = &result.samples;
    // The size includes the terminating NUL.
    espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
    espeak_Synchronize();
    e.collecting = nullptr;
    result.sampleRate = e.sampleRate;
    return result;
}

}  // namespace platform
