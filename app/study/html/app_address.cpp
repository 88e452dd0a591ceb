/*
 * Splits the pages' "app:" commands into verb and argument, and reads the argument forms. The
 * parsers return nothing when a separator is missing, but a malformed number reads as 0, so
 * callers must still check indexes against their own lists.
 */
#include "app/study/html/app_address.h"

#include "app/study/html/page_text.h"

namespace study {

namespace {

constexpr std::u16string_view kAppPrefix = u"app:";
constexpr std::int32_t kLargestNumber = 99'999'999;

}  // namespace

std::optional<AppAddress> ParseAppAddress(std::u16string_view address) {
    if (!address.starts_with(kAppPrefix)) return std::nullopt;
    std::u16string_view rest = address.substr(kAppPrefix.size());
    std::size_t question = rest.find(u'?');
    if (question == std::u16string_view::npos) return AppAddress{std::u16string(rest), {}};
    // Only the first "?" separates; later ones stay in the argument.
    return AppAddress{std::u16string(rest.substr(0, question)), std::u16string(rest.substr(question + 1))};
}

std::int32_t LeadingNumber(std::u16string_view text) {
    std::int64_t number = 0;
    for (char16_t unit : text) {
        if (unit < u'0' || unit > u'9') break;
        number = number * 10 + (unit - u'0');
        // Checked after each digit, so the number stays far below the 64-bit limit however long
        // the text is: 99999999 passes, a ninth significant digit gives 0.
        if (number > kLargestNumber) return 0;
    }
    return static_cast<std::int32_t>(number);
}

std::optional<WordId> ParseWordId(std::u16string_view argument) {
    std::size_t dash = argument.find(u'-');
    if (dash == std::u16string_view::npos) return std::nullopt;
    // "12-3" gives clause 12, word 3; "-3" gives clause 0, and "12-3-4" still word 3, as reading
    // stops at the second dash.
    return WordId{LeadingNumber(argument.substr(0, dash)), LeadingNumber(argument.substr(dash + 1))};
}

std::u16string WordIdText(std::int32_t clause, std::int32_t word) {
    return Decimal(clause) + u"-" + Decimal(word);
}

std::optional<ReviewArgument> ParseReviewArgument(std::u16string_view argument) {
    std::size_t at = argument.find(u'@');
    if (at == std::u16string_view::npos) return std::nullopt;
    std::u16string_view mark = argument.substr(at + 1);
    // The mark must be the whole rest, so "5@2@1" is refused. The cast below relies on these
    // digits equalling the ReviewMark values.
    if (mark != u"0" && mark != u"1" && mark != u"2") return std::nullopt;
    return ReviewArgument{std::u16string(argument.substr(0, at)), static_cast<ReviewMark>(mark[0] - u'0')};
}

}  // namespace study
