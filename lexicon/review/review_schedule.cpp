/*
 * Keeps the review cards in a container ordered by word and then direction, and decides what to
 * ask next. follow matches the cards to the to-learn list, grade moves one card's memory and due
 * time, and insert puts in a complete card. The const queries choose from that state: session puts
 * due reviews before new cards, and dueCount measures its length. Several methods rely on a word's
 * cards lying side by side in the container.
 */
#include "lexicon/review/review_schedule.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <tuple>

namespace review {

namespace {

constexpr Seconds kRelearnDelay = 10 * 60;  // a forgotten card comes back within the session
constexpr double kLongestIntervalDays = 36500;

std::int64_t dayOf(Seconds time, Seconds utcOffset) {
    // Division truncates towards zero, so times before the epoch need a correction: a local time
    // of -1 divides to 0 with a negative remainder and becomes day -1.
    const Seconds local = time + utcOffset;
    return local / kDay - (local % kDay < 0 ? 1 : 0);
}

Seconds dueAfter(const Memory& memory, Grade grade, double retention, Seconds now) {
    if (grade == Grade::Again) return now + kRelearnDelay;
    // Whole days, at least one: with a retention of 0.9, a stability of 3.7 gives 4 days and 0.4
    // gives 1. The upper limit also bounds the value before it is converted to an integer.
    const double days = std::clamp(std::round(intervalDays(memory.stability, retention)), 1.0, kLongestIntervalDays);
    return now + static_cast<Seconds>(days) * kDay;
}

int rankOf(const WordRanks& ranks, const std::string& word) {
    auto found = ranks.find(word);
    // Words without a rank sort after those with one.
    return found == ranks.end() ? INT_MAX : found->second;
}

}  // namespace

// Removes the cards of words no longer listed, history included, and creates missing ones. True
// means that at least one card was removed or added.
bool ReviewSchedule::follow(const std::vector<std::string>& toLearnWords) {
    const std::set<std::string> wanted(toLearnWords.begin(), toLearnWords.end());
    const std::size_t before = cards_.size();
    std::erase_if(cards_, [&](const auto& entry) { return !wanted.contains(entry.first.first); });
    bool changed = cards_.size() != before;
    for (const std::string& word : toLearnWords) {
        // Finds the word's first card even if some directions are absent, provided kDirections
        // starts with the lowest direction.
        auto first = cards_.lower_bound({word, kDirections[0]});
        const bool seen = first != cards_.end() && first->first.first == word;
        // A word's directions share one number, and only a word without cards uses up a new one. A
        // word listed twice is already seen the second time.
        const std::int64_t added = seen ? first->second.added : nextAdded_++;
        for (Direction direction : kDirections) {
            Card card;
            card.word = word;
            card.direction = direction;
            card.added = added;
            // emplace leaves an existing card and its schedule alone. It stands to the left of ||
            // so that it still runs once changed is true.
            changed = cards_.emplace(CardKey{word, direction}, std::move(card)).second || changed;
        }
    }
    return changed;
}

bool ReviewSchedule::grade(const CardKey& key, Grade grade, Seconds now, double retention) {
    auto found = cards_.find(key);
    if (found == cards_.end()) return false;
    Card& card = found->second;
    if (card.isNew()) {
        card.memory = firstMemory(grade);
        card.firstReview = now;
    } else {
        // Uses the previous lastReview, so that field may be overwritten only afterwards. The
        // division keeps fractions: twelve hours count as 0.5 days.
        card.memory = nextMemory(card.memory, static_cast<double>(now - card.lastReview) / kDay, grade);
        if (grade == Grade::Again) ++card.lapses;
    }
    // Hard ends the streak just as Again does.
    card.goodStreak = grade == Grade::Good || grade == Grade::Easy ? card.goodStreak + 1 : 0;
    card.due = dueAfter(card.memory, grade, retention, now);
    card.lastReview = now;
    // Must follow the isNew() test above, which reads this count.
    ++card.reviews;
    return true;
}

std::vector<CardKey> ReviewSchedule::dueReviews(const ReviewSettings& settings, Seconds now) const {
    std::vector<const Card*> due;
    for (const auto& [key, card] : cards_)
        if (!card.isNew() && card.due <= now && settings.directions.contains(card.direction)) due.push_back(&card);
    // Most overdue first; cards due at the same second keep the container's order.
    std::stable_sort(due.begin(), due.end(), [](const Card* a, const Card* b) { return a->due < b->due; });
    std::vector<CardKey> keys;
    for (const Card* card : due) keys.emplace_back(card->word, card->direction);
    return keys;
}

std::vector<CardKey> ReviewSchedule::newCardsToday(const ReviewSettings& settings, Seconds now,
                                                   const WordRanks& ranks) const {
    const std::int64_t today = dayOf(now, settings.utcOffset);
    int startedToday = 0;
    std::vector<const Card*> fresh;
    for (const auto& [key, card] : cards_) {
        if (!settings.directions.contains(card.direction)) continue;
        if (!card.isNew()) {
            // Cards first graded today use up part of today's limit. Directions that are switched
            // off were passed over above and do not count.
            if (dayOf(card.firstReview, settings.utcOffset) == today) ++startedToday;
            continue;
        }
        // A word's next direction waits until its earlier ones are past their first day.
        const bool earlierStarted = std::all_of(std::begin(kDirections), std::end(kDirections), [&](Direction earlier) {
            // Only enabled, earlier directions can hold a card back; this depends on the order of
            // the enum.
            if (earlier >= card.direction || !settings.directions.contains(earlier)) return true;
            const Card* sibling = this->card({card.word, earlier});
            // A sibling first graded on day 100 lets this card through from day 101.
            return !sibling || (!sibling->isNew() && dayOf(sibling->firstReview, settings.utcOffset) < today);
        });
        if (earlierStarted) fresh.push_back(&card);
    }
    const auto orderKey = [&](const Card* card) {
        // In the order of adding, the rank is the same for all cards, so the number in added
        // decides; otherwise that number only breaks ties between ranks.
        const int rank = settings.order == NewCardOrder::Added ? 0 : rankOf(ranks, card->word);
        return std::make_tuple(rank, card->added, card->direction);
    };
    std::sort(fresh.begin(), fresh.end(), [&](const Card* a, const Card* b) { return orderKey(a) < orderKey(b); });
    // With a limit of 10 and 12 cards already started, the difference is -2. Without the floor at
    // 0, the conversion to an unsigned type would make it huge.
    const std::size_t allowed = static_cast<std::size_t>(std::max(settings.newCardsPerDay - startedToday, 0));
    std::vector<CardKey> keys;
    for (std::size_t i = 0; i < fresh.size() && i < allowed; ++i) keys.emplace_back(fresh[i]->word, fresh[i]->direction);
    return keys;
}

std::vector<CardKey> ReviewSchedule::session(const ReviewSettings& settings, Seconds now,
                                             const WordRanks& ranks) const {
    std::vector<CardKey> keys = dueReviews(settings, now);
    std::vector<CardKey> fresh = newCardsToday(settings, now, ranks);
    keys.insert(keys.end(), fresh.begin(), fresh.end());
    return keys;
}

std::size_t ReviewSchedule::dueCount(const ReviewSettings& settings, Seconds now) const {
    // Ranks are left out because they change only the order of the new cards, not how many fit the
    // limit.
    return session(settings, now).size();
}

// A word is known when its cards in the enabled directions all reach both the streak and the
// stability threshold.
std::vector<std::string> ReviewSchedule::wordsGradedKnown(const ReviewSettings& settings) const {
    std::vector<std::string> words;
    for (auto it = cards_.begin(); it != cards_.end();) {
        const std::string& word = it->first.first;
        // With no direction enabled nothing could fail the test below, so the word starts as not
        // known.
        bool known = !settings.directions.empty();
        // Moves the outer loop's iterator through the word's cards, so it must not stop early at
        // the first failing card.
        for (; it != cards_.end() && it->first.first == word; ++it) {
            const Card& card = it->second;
            if (!settings.directions.contains(card.direction)) continue;
            known = known && card.goodStreak >= settings.knownStreak &&
                    card.memory.stability >= settings.knownStabilityDays;
        }
        if (known) words.push_back(word);
    }
    return words;
}

// Returns a pointer to the stored card, not a copy, or null when the key has no card.
const Card* ReviewSchedule::card(const CardKey& key) const {
    auto found = cards_.find(key);
    return found == cards_.end() ? nullptr : &found->second;
}

void ReviewSchedule::insert(Card card) {
    // Keeps later words behind this one: inserting a card numbered 7 makes the next number at
    // least 8.
    nextAdded_ = std::max(nextAdded_, card.added + 1);
    // The key copies the word before the card is moved from.
    CardKey key{card.word, card.direction};
    cards_.insert_or_assign(std::move(key), std::move(card));
}

}  // namespace review
