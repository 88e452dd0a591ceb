// The schedule of every card of the learner's to-learn words: grading, the
// cards due now, the new cards allowed today and the words graded known
// often enough to be offered for the known list.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "lexicon/review/review_card.h"

namespace review {

enum class NewCardOrder { HskLevel, Frequency, Added };

inline constexpr double kDefaultRetention = 0.9;

struct ReviewSettings {
    int newCardsPerDay = 20;
    NewCardOrder order = NewCardOrder::Added;
    std::set<Direction> directions{kDirections[0], kDirections[1], kDirections[2]};
    double retention = kDefaultRetention;  // the recall chance at which a card falls due
    Seconds utcOffset = 0;           // where the learner's day starts
    int knownStreak = 3;             // Good/Easy grades in a row in every direction...
    double knownStabilityDays = 21;  // ...and memories at least this strong
};

// Per word, a rank for the new-card order (HSK level, or place in a frequency
// list); lower ranks come first, words without a rank last.
using WordRanks = std::map<std::string, int>;

using CardKey = std::pair<std::string, Direction>;

class ReviewSchedule {
public:
    // Adds cards in every direction for words not seen before (in the order
    // given) and drops the cards of words that are no longer to be learnt.
    // Returns whether anything changed.
    bool follow(const std::vector<std::string>& toLearnWords);

    // Grades a card; false when there is no such card.
    bool grade(const CardKey& key, Grade grade, Seconds now, double retention = kDefaultRetention);

    // Cards already seen whose time has come, most overdue first.
    std::vector<CardKey> dueReviews(const ReviewSettings& settings, Seconds now) const;
    // New cards the learner may still start today, in the chosen order.
    std::vector<CardKey> newCardsToday(const ReviewSettings& settings, Seconds now,
                                       const WordRanks& ranks = {}) const;
    // Reviews first, then new cards.
    std::vector<CardKey> session(const ReviewSettings& settings, Seconds now, const WordRanks& ranks = {}) const;
    std::size_t dueCount(const ReviewSettings& settings, Seconds now) const;

    // Words whose every card in the chosen directions was graded known often
    // enough; the move to the known list waits for the learner's consent.
    std::vector<std::string> wordsGradedKnown(const ReviewSettings& settings) const;

    const Card* card(const CardKey& key) const;
    const std::map<CardKey, Card>& cards() const { return cards_; }
    void insert(Card card);  // as read from the schedule file

private:
    std::map<CardKey, Card> cards_;
    std::int64_t nextAdded_ = 0;
};

}  // namespace review
