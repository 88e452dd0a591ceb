// One card of the review: a to-learn word asked in one direction, with its schedule.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "lexicon/review/memory_model.h"

namespace review {

// Seconds since the epoch.
using Seconds = std::int64_t;
inline constexpr Seconds kDay = 24 * 60 * 60;

enum class Direction {
    HanziToMeaning,   // the word shown, its meaning asked
    MeaningToHanzi,   // the meaning shown, the word asked
    Listening,        // the word spoken, the written word asked
};
inline constexpr Direction kDirections[] = {Direction::HanziToMeaning, Direction::MeaningToHanzi,
                                            Direction::Listening};

std::string_view directionName(Direction direction);  // "meaning", "hanzi", "listening"
std::optional<Direction> directionNamed(std::string_view name);

struct Card {
    std::string word;  // UTF-8
    Direction direction = Direction::HanziToMeaning;
    std::int64_t added = 0;  // the order in which the schedule first met the word
    Memory memory;
    Seconds due = 0;
    Seconds lastReview = 0;   // 0: never reviewed, a new card
    Seconds firstReview = 0;  // when it stopped being new
    int reviews = 0;
    int lapses = 0;           // times graded Again after its first review
    int goodStreak = 0;       // Good or Easy grades in a row, the latest included

    bool isNew() const { return reviews == 0; }
};

}  // namespace review
