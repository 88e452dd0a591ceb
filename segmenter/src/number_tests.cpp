/*
 * Decides whether a GBK text reads wholly as a number. One test moves a forward-only cursor past
 * sign, digits, joiner and unit in a fixed order; the other steps through the text two bytes at a
 * time. Both accept empty text.
 */
#include "number_tests.h"

#include "gbk_literals.h"
#include "gbk_sets.h"

namespace sirvan {
namespace {

class Cursor {
public:
    explicit Cursor(std::string_view text) : text_(text) {}
    bool AtEnd() const { return pos_ >= text_.size(); }
    std::string_view Peek() const { return CharAt(text_, pos_); }
    void Take() { pos_ += Peek().size(); }

    // A full-width digit is 0xA3 followed by 0xB0 to 0xB9, so both bytes must be present before
    // either is taken.
    void SkipFullWidthDigits() {
        while (pos_ + 1 < text_.size() && static_cast<unsigned char>(text_[pos_]) == 0xA3 &&
               static_cast<unsigned char>(text_[pos_ + 1]) >= 0xB0 &&
               static_cast<unsigned char>(text_[pos_ + 1]) <= 0xB9) {
            pos_ += 2;
        }
    }
    void SkipAsciiDigits() {
        while (!AtEnd() && text_[pos_] >= '0' && text_[pos_] <= '9') ++pos_;
    }
    // Takes the next character when it passes `accept`.
    template <typename Accept>
    bool TakeIf(Accept accept) {
        if (AtEnd() || !accept(Peek())) return false;
        Take();
        return true;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

bool IsJoiner(std::string_view c) { return InSet(kNumberJoiners, c) || c == "." || c == "/"; }
bool IsUnit(std::string_view c) { return InSet(kNumberUnits, c) || c == "%"; }

}  // namespace

bool AllNumber(std::string_view text) {
    Cursor cursor(text);
    cursor.TakeIf([](std::string_view c) { return InSet(kSignChars, c); });
    cursor.SkipFullWidthDigits();
    if (cursor.TakeIf(IsJoiner)) cursor.SkipFullWidthDigits();
    if (cursor.AtEnd()) return true;
    // "12/5" gets here untouched: 12 is skipped, "/" is taken as the joiner, 5 is skipped and the
    // end is reached. For "30%" the unit step takes the last character.
    cursor.SkipAsciiDigits();
    if (cursor.AtEnd()) return true;
    if (cursor.TakeIf(IsJoiner)) {
        cursor.SkipAsciiDigits();
        if (cursor.AtEnd()) return true;
    }
    cursor.TakeIf(IsUnit);
    return cursor.AtEnd();
}

bool AllChineseNumeral(std::string_view text) {
    for (std::size_t pos = 0; pos < text.size(); pos += 2) {
        if (text.substr(pos).starts_with(kFraction)) {
            pos += 2;  // and two more at the loop's end
            continue;
        }
        // A prefix counts at byte 0 alone; further on, the same character must itself be a
        // numeral.
        const std::string_view c = text.substr(pos, 2);
        if (!InSet(kChineseNumerals, c) && !(pos == 0 && InSet(kNumeralPrefixes, c))) return false;
    }
    return true;
}

}  // namespace sirvan
