// The quiz's choices kept in the settings store: new cards a day, their
// order and the directions asked.
#pragma once

#include "lexicon/review/review_schedule.h"

namespace quiz {

inline constexpr const char* kNewCardsSetting = "review_new_cards";
inline constexpr const char* kOrderSetting = "review_order";
inline constexpr const char* kDirectionsSetting = "review_directions";  // one bit a direction
inline constexpr int kMostNewCardsPerDay = 500;

// With the local offset from UTC of this moment, where the learner's day starts.
review::ReviewSettings ReadQuizSettings();
void WriteQuizSettings(const review::ReviewSettings& settings);

}  // namespace quiz
