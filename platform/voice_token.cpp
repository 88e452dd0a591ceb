#include "platform/voice_token.h"

#include <QComboBox>
#include <QString>

#include "platform/speech_engine.h"

namespace platform {

namespace {

const QString kMandarin = QStringLiteral("cmn");

}  // namespace

std::optional<VoiceToken> TokenFromId(const QString& id) {
    for (const VoiceToken& voice : EngineVoices())
        if (voice.id == id) return voice;
    return std::nullopt;
}

std::optional<VoiceToken> DefaultVoiceToken() {
    for (const VoiceToken& voice : EngineVoices())
        if (voice.language.compare(kMandarin, Qt::CaseInsensitive) == 0) return voice;
    return std::nullopt;
}

QString VoiceDescription(const VoiceToken& token) {
    return token.name + QStringLiteral(" [") + token.language + QLatin1Char(']');
}

bool FillVoiceList(QComboBox* list) {
    const int before = list->count();
    for (const VoiceToken& voice : EngineVoices()) list->addItem(VoiceDescription(voice), voice.id);
    if (list->count() == before) return false;
    list->setCurrentIndex(before);
    return true;
}

}  // namespace platform
