/*
 * Turns the schedule into tab-separated text and back, one card a line. Saving formats the whole
 * schedule through scheduleText and replaces the file; reading splits the bytes into lines, passes
 * the card lines through cardOf and inserts those that parse. The writer's column order, the
 * reader's field indexes, kFields and the header must change together.
 */
#include "lexicon/review/schedule_file.h"

#include <charconv>
#include <optional>
#include <vector>

#include "lexicon/durable_file.h"
#include "lexicon/text_utils.h"

namespace review {

namespace {

constexpr std::string_view kHeader =
    "# Tavelin review schedule: word, direction, added, due, last review, first review, reviews, lapses, "
    "good streak, stability, difficulty\n";
constexpr std::size_t kFields = 11;

// to_chars without a precision writes the shortest digits that from_chars turns back into the same
// value, so stability survives a save exactly. A double needs at most 24 characters this way, a
// 64-bit integer 20.
template <typename Number>
std::string text(Number value) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// The number must use up the whole field: "1x" stops before the end and an empty field is an
// error, so both are refused.
template <typename Number>
bool parse(const std::string& field, Number& value) {
    const char* end = field.data() + field.size();
    auto [stop, error] = std::from_chars(field.data(), end, value);
    return error == std::errc() && stop == end;
}

std::optional<Card> cardOf(std::string_view line) {
    // A '\r' left by a CRLF ending would stick to the difficulty field and make parse refuse the
    // line.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const std::vector<std::string> fields = lexicon::splitAt(line, "\t");
    if (fields.size() != kFields || fields[0].empty()) return std::nullopt;
    auto direction = directionNamed(fields[1]);
    if (!direction) return std::nullopt;
    Card card;
    card.word = fields[0];
    card.direction = *direction;
    const bool read = parse(fields[2], card.added) && parse(fields[3], card.due) &&
                      parse(fields[4], card.lastReview) && parse(fields[5], card.firstReview) &&
                      parse(fields[6], card.reviews) && parse(fields[7], card.lapses) &&
                      parse(fields[8], card.goodStreak) && parse(fields[9], card.memory.stability) &&
                      parse(fields[10], card.memory.difficulty);
    if (!read) return std::nullopt;
    return card;
}

}  // namespace

std::filesystem::path scheduleFilePath(const std::filesystem::path& listsFolder) {
    return listsFolder / kScheduleFileName;
}

// Cards come out in key order, by word and then direction; the order in which words were added
// survives only in the added column.
std::string scheduleText(const ReviewSchedule& schedule) {
    std::string out(kHeader);
    for (const auto& [key, card] : schedule.cards()) {
        out += card.word + '\t' + std::string(directionName(card.direction)) + '\t' + text(card.added) + '\t' +
               text(card.due) + '\t' + text(card.lastReview) + '\t' + text(card.firstReview) + '\t' +
               text(card.reviews) + '\t' + text(card.lapses) + '\t' + text(card.goodStreak) + '\t' +
               text(card.memory.stability) + '\t' + text(card.memory.difficulty) + '\n';
    }
    return out;
}

ScheduleRead readScheduleFile(const std::filesystem::path& path) {
    ScheduleRead result;
    auto bytes = lexicon::readFileBytes(path);
    if (!bytes) return result;
    for (std::string_view line : lexicon::splitLines(*bytes)) {
        if (lexicon::trimWhitespace(line).empty() || line.starts_with('#')) continue;
        if (auto card = cardOf(line))
            result.schedule.insert(std::move(*card));
        else
            ++result.unreadableLines;
    }
    return result;
}

bool saveScheduleFile(const std::filesystem::path& path, const ReviewSchedule& schedule) {
    return static_cast<bool>(lexicon::replaceFileDurably(path, scheduleText(schedule)));
}

}  // namespace review
