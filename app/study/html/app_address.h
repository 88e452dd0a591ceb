// The pages' commands: "app:" verb "?" argument, and the argument forms the
// verbs take.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace study {

struct AppAddress {
    std::u16string verb;      // between "app:" and the first "?", or the whole rest
    std::u16string argument;  // after the first "?"; empty without one
};

// Nothing for an address that does not begin with "app:" (exactly, case-sensitive).
std::optional<AppAddress> ParseAppAddress(std::u16string_view address);

// The leading decimal digits of the text; 0 when there are none. Digits past
// what an index can hold also read as 0, as no page has that many items.
std::int32_t LeadingNumber(std::u16string_view text);

// Clause i, word j of "i-j".
struct WordId {
    std::int32_t clause = 0;
    std::int32_t word = 0;
};

// Each side read as a leading number; nothing when there is no "-".
std::optional<WordId> ParseWordId(std::u16string_view argument);

// i + "-" + j, the word's element id without its "k".
std::u16string WordIdText(std::int32_t clause, std::int32_t word);

enum class ReviewMark { None = 0, ToLearn = 1, Known = 2 };

struct ReviewArgument {
    std::u16string id;  // the text before "@", for the pages whose ids are not clause words
    ReviewMark mark = ReviewMark::None;
};

// id "@" s with s 0, 1 or 2; nothing without "@" or for another mark.
std::optional<ReviewArgument> ParseReviewArgument(std::u16string_view argument);

}  // namespace study
