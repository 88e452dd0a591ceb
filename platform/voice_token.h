// The installed voices of the speech engine. A token names one voice by the
// engine's voice identifier (such as "sit/cmn"); that identifier is what the
// "voice" setting holds.
#pragma once

#include <QString>
#include <optional>
#include <vector>

class QComboBox;

namespace platform {

struct VoiceToken {
    QString id;        // engine voice identifier
    QString name;      // the engine's display name
    QString language;  // the voice's first language code
};

// The installed voice with this id; none when no such voice is installed.
std::optional<VoiceToken> TokenFromId(const QString& id);

// The Mandarin voice; none when the engine has no Mandarin voice.
std::optional<VoiceToken> DefaultVoiceToken();

// The name a user sees for the voice, for instance "Chinese (Mandarin) [cmn]".
QString VoiceDescription(const VoiceToken& token);

// The installed voices, Chinese ones first: Mandarin, then the other Chinese
// languages (Cantonese, Hakka, ...), then the rest; each part in the engine's order.
std::vector<VoiceToken> VoicesChineseFirst();

// Adds every installed voice in that order (text = description, item data =
// token id) and selects the first. False when no voice was added.
bool FillVoiceList(QComboBox* list);

}  // namespace platform
