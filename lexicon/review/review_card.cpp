/*
 * Translates directions to text names and back. The reverse search goes through kDirections and
 * directionName, so a new direction needs an entry in both.
 */
#include "lexicon/review/review_card.h"

namespace review {

std::string_view directionName(Direction direction) {
    switch (direction) {
        case Direction::HanziToMeaning: return "meaning";
        case Direction::MeaningToHanzi: return "hanzi";
        case Direction::Listening: return "listening";
    }
    // Reached only by a value outside the enum.
    return {};
}

std::optional<Direction> directionNamed(std::string_view name) {
    for (Direction direction : kDirections)
        if (directionName(direction) == name) return direction;
    return std::nullopt;
}

}  // namespace review
