/*
 * Reads and writes the quiz's choices as three integers in the settings store. A value that is
 * absent leaves the default of ReviewSettings in place.
 */
#include "app/pages/quiz/quiz_settings.h"

#include <QDateTime>
#include <algorithm>
#include <iterator>

#include "platform/settings_store.h"

namespace quiz {

namespace {

// Directions with the values 0 and 2 are stored together as 1 | 4 = 5.
int BitOf(review::Direction direction) { return 1 << static_cast<int>(direction); }

}  // namespace

review::ReviewSettings ReadQuizSettings() {
    review::ReviewSettings settings;
    // A stored 600 is read as 500, and a negative count as 0.
    if (const std::optional<std::int32_t> count = platform::RegReadInt(kNewCardsSetting))
        settings.newCardsPerDay = std::clamp(*count, 0, kMostNewCardsPerDay);
    // An order out of range is ignored, not clamped, so the cast can't give a value past Added.
    if (const std::optional<std::int32_t> order = platform::RegReadInt(kOrderSetting);
        order && *order >= 0 && *order <= static_cast<int>(review::NewCardOrder::Added))
        settings.order = static_cast<review::NewCardOrder>(*order);
    // A stored 0 means no direction at all, unlike an absent value, which keeps the default set.
    if (const std::optional<std::int32_t> bits = platform::RegReadInt(kDirectionsSetting)) {
        settings.directions.clear();
        for (review::Direction direction : review::kDirections)
            if (*bits & BitOf(direction)) settings.directions.insert(direction);
    }
    // Taken afresh at each read and never written, so it follows daylight saving time.
    settings.utcOffset = QDateTime::currentDateTime().offsetFromUtc();
    return settings;
}

void WriteQuizSettings(const review::ReviewSettings& settings) {
    platform::RegWriteInt(kNewCardsSetting, settings.newCardsPerDay);
    platform::RegWriteInt(kOrderSetting, static_cast<int>(settings.order));
    int bits = 0;
    for (review::Direction direction : settings.directions) bits |= BitOf(direction);
    platform::RegWriteInt(kDirectionsSetting, bits);
}

}  // namespace quiz
