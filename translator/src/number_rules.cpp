/*
 * Reads a short piece of GBK text from left to right and builds the English for it, or gives
 * nothing when no form fits. renderNumberExpression first tries the prefixes of percentages and
 * ordinals, then reads a number and lets afterNumber choose by the unit that follows. The readers
 * share one Cursor, which moves past what they accept, so the order of the attempts matters. A
 * Number carries its value and its digits as written, with flags that decide which of the two is
 * printed.
 */
#include "number_rules.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <functional>

namespace qelto {

namespace {

// Longer text is never one such expression; the bound keeps huge tokens cheap.
constexpr std::size_t kMaxExpressionBytes = 40;

// GBK codes of the characters the rules read.
constexpr std::string_view kTen = "\xCA\xAE", kHundred = "\xB0\xD9", kThousand = "\xC7\xA7";
constexpr std::string_view kTenThousand = "\xCD\xF2", kHundredMillion = "\xD2\xDA";
constexpr std::string_view kYear = "\xC4\xEA", kMonth = "\xD4\xC2", kDay = "\xC8\xD5", kDayNumber = "\xBA\xC5";
constexpr std::string_view kHour = "\xB5\xE3", kHourFormal = "\xCA\xB1", kMinute = "\xB7\xD6", kHalf = "\xB0\xEB";
constexpr std::string_view kPercentOf = "\xB0\xD9\xB7\xD6\xD6\xAE", kPartsOf = "\xB7\xD6\xD6\xAE";
constexpr std::string_view kOrdinal = "\xB5\xDA", kGrade = "\xBC\xB6";
constexpr std::string_view kYuan = "\xD4\xAA", kDollar = "\xC3\xC0\xD4\xAA", kEuro = "\xC5\xB7\xD4\xAA";
constexpr std::string_view kWidePercent = "\xA3\xA5", kWideStop = "\xA3\xAE";
// 零 〇 一 二 三 四 五 六 七 八 九 两, with their values.
constexpr std::array<std::pair<std::string_view, int>, 12> kChineseDigits = {{{"\xC1\xE3", 0},
                                                                              {"\xA9\x96", 0},
                                                                              {"\xD2\xBB", 1},
                                                                              {"\xB6\xFE", 2},
                                                                              {"\xC8\xFD", 3},
                                                                              {"\xCB\xC4", 4},
                                                                              {"\xCE\xE5", 5},
                                                                              {"\xC1\xF9", 6},
                                                                              {"\xC6\xDF", 7},
                                                                              {"\xB0\xCB", 8},
                                                                              {"\xBE\xC5", 9},
                                                                              {"\xC1\xBD", 2}}};

constexpr std::array<const char*, 11> kSmallNumbers = {"zero", "one", "two",   "three", "four", "five",
                                                       "six",  "seven", "eight", "nine", "ten"};
constexpr std::array<const char*, 11> kOrdinals = {"zeroth", "first",   "second", "third",  "fourth", "fifth",
                                                   "sixth",  "seventh", "eighth", "ninth", "tenth"};
constexpr std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};

// For 3.5万 text stays "3.5" while value is 35000, and text is empty when words is set, so a number
// is printed through digitsOf and not from text.
struct Number {
    double value = 0;
    std::string text;      // the digits as written, for Arabic numbers and digit strings
    bool chinese = false;  // written with Chinese numerals
    bool words = false;    // with Chinese units such as 十 and 百
    bool scaled = false;   // followed by a scale character
    bool fraction = false; // has a decimal part
};

// A reading position, cheap to copy for an attempt that may have to be undone. Each take either
// consumes its whole literal or leaves the position alone.
class Cursor {
public:
    explicit Cursor(std::string_view text) : rest_(text) {}
    bool done() const { return rest_.empty(); }
    bool take(std::string_view literal) {
        if (!rest_.starts_with(literal)) return false;
        rest_.remove_prefix(literal.size());
        return true;
    }
    bool takeDigit(char& digit) {
        if (rest_.empty() || rest_[0] < '0' || rest_[0] > '9') return false;
        digit = rest_[0];
        rest_.remove_prefix(1);
        return true;
    }
    int takeChineseDigit() {
        for (const auto& [code, value] : kChineseDigits)
            if (take(code)) return value;
        return -1;
    }

private:
    std::string_view rest_;
};

std::optional<double> scaleOf(Cursor& c) {
    // 万亿 is a single scale, 1e4 times 1e8, so 亿 is looked for again after 万; left unread, it would
    // make the expression fail.
    if (c.take(kTenThousand)) return c.take(kHundredMillion) ? 1e12 : 1e4;
    if (c.take(kHundredMillion)) return 1e8;
    return std::nullopt;
}

std::optional<Number> arabicNumber(Cursor& c) {
    Number n;
    char digit;
    while (c.takeDigit(digit)) n.text += digit;
    if (n.text.empty()) return std::nullopt;
    // A stop with no digit after it is not a decimal point: the copy puts the cursor back in front
    // of it.
    Cursor before = c;
    if (c.take(".") || c.take(kWideStop)) {
        std::string decimals;
        while (c.takeDigit(digit)) decimals += digit;
        if (decimals.empty()) {
            c = before;
        } else {
            n.text += "." + decimals;
            n.fraction = true;
        }
    }
    // text holds at least one digit and at most 40 bytes here, so stod finds a number and stays
    // within the range of a double.
    n.value = std::stod(n.text);
    if (const auto scale = scaleOf(c)) {
        n.value *= *scale;
        n.scaled = true;
    }
    return n;
}

// 二〇一八 is a string of digits, 一百零五 a number with units.
std::optional<Number> chineseNumber(Cursor& c) {
    Number n;
    // digit is the numeral read last and not yet used, section the sum since the last 万 or 亿, and
    // result what those have closed. 两亿三千万 gives result 2e8, then section 3000, then result 2e8 +
    // 3000 * 1e4 = 230000000.
    double result = 0, section = 0, digit = 0;
    bool pending = false, units = false;
    for (;;) {
        if (const int d = c.takeChineseDigit(); d >= 0) {
            // A digit is written out only when another follows it, and the last one after the
            // loop: 二〇一八 has "201" in text when the loop ends and becomes "2018" below.
            if (pending) n.text += static_cast<char>('0' + static_cast<int>(digit));
            digit = d;
            pending = true;
            continue;
        }
        double unit = c.take(kTen) ? 10 : c.take(kHundred) ? 100 : c.take(kThousand) ? 1000 : 0;
        if (unit > 0) {
            // A unit without a numeral counts once, so 十五 is 1 * 10 + 5 = 15.
            section += (pending ? digit : 1) * unit;
        } else if (c.take(kTenThousand)) {
            result += (section + digit) * 1e4;
            section = 0;
        } else if (c.take(kHundredMillion)) {
            // 亿 multiplies everything before it, while 万 multiplies only the current section: 一万亿
            // arrives here with result 10000 and becomes 1e12.
            result = (result + section + digit) * 1e8;
            section = 0;
        } else {
            break;
        }
        // Without this reset the numeral just used would be added a second time, and 一百 would end
        // as 101.
        digit = 0;
        pending = false;
        units = true;
        n.text.clear();
    }
    if (!units && !pending) return std::nullopt;
    n.chinese = true;
    if (!units) {
        n.text += static_cast<char>('0' + static_cast<int>(digit));
        n.value = std::stod(n.text);
        return n;
    }
    // Numerals after the last unit may have left digits here, such as the 0 of 一百零五; with units
    // only the value counts.
    n.text.clear();
    n.value = result + section + digit;
    n.words = true;
    return n;
}

std::optional<Number> number(Cursor& c) {
    if (auto n = arabicNumber(c)) return n;
    return chineseNumber(c);
}

std::optional<long> whole(const Number& n, long low, long high) {
    // The range is tested before the cast, so the cast cannot overflow. A written decimal part is
    // enough to refuse the number: neither 3.0 nor 1.5万 passes.
    if (n.fraction || n.value != std::floor(n.value) || n.value < low || n.value > high) return std::nullopt;
    return static_cast<long>(n.value);
}

std::string withThousands(long long value) {
    std::string digits = std::to_string(value), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes where the digits left are a multiple of three: 1234567 gets one before
        // positions 1 and 4 and becomes 1,234,567. The value must not be negative, as a minus sign
        // would be counted as a digit.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

// At most two decimals, without trailing zeros.
std::string shortDecimal(double value) {
    char buffer[64];
    // The format always writes a decimal point, which stops the removal of zeros: 100.00 becomes
    // "100." and then "100", not "1".
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string largeNumber(double value) {
    static constexpr std::array<std::pair<double, const char*>, 3> kScales = {
        {{1e12, " trillion"}, {1e9, " billion"}, {1e6, " million"}}};
    // The largest scale comes first because the first that fits is used: 2.3e8 gives "230
    // million", while 35000 fits none and becomes "35,000".
    for (const auto& [scale, name] : kScales)
        if (value >= scale) return shortDecimal(value / scale) + name;
    if (value == std::floor(value)) return withThousands(static_cast<long long>(value));
    return shortDecimal(value);
}

// Unscaled digit strings are printed as written, so the year 2018 gets no comma and 10.50 keeps
// its zero.
std::string digitsOf(const Number& n) { return n.words || n.scaled ? largeNumber(n.value) : n.text; }

bool isSmallChinese(const Number& n) { return n.chinese && !n.scaled && whole(n, 0, 10).has_value(); }

// Small numbers written in Chinese read as words, as English prose writes them.
std::string numberText(const Number& n) {
    // isSmallChinese admits only whole values from 0 to 10, which keeps the index inside the
    // table.
    return isSmallChinese(n) ? kSmallNumbers[static_cast<std::size_t>(n.value)] : digitsOf(n);
}

std::string ordinal(long value) {
    // Negative values would index outside the table; the callers pass only numbers that whole has
    // checked against a positive lower limit.
    if (value <= 10) return kOrdinals[static_cast<std::size_t>(value)];
    const long tens = value % 100, units = value % 10;
    // The last two digits are tested before the last one: 112 gives "112th", 122 gives "122nd".
    const char* suffix = tens >= 11 && tens <= 13 ? "th" : units == 1 ? "st" : units == 2 ? "nd" : units == 3 ? "rd" : "th";
    return std::to_string(value) + suffix;
}

std::string fraction(const Number& denominator, const Number& numerator) {
    // The denominator comes first, as in the Chinese: 三分之二 has d = 3 and k = 2 and gives "two
    // thirds". Anything outside these limits is written with a slash, such as 5/20.
    const auto d = whole(denominator, 2, 10), k = whole(numerator, 1, 10);
    if (!d || !k || *k >= *d) return digitsOf(numerator) + "/" + digitsOf(denominator);
    // k is below d here, so it can only be 1.
    if (*d == 2) return "half";
    std::string name = *d == 4 ? "quarter" : ordinal(*d);
    return std::string(kSmallNumbers[static_cast<std::size_t>(*k)]) + " " + name + (*k > 1 ? "s" : "");
}

// The count of written digits decides, not the value: 2018 and 二〇一八 pass, 98 and 两千 do not.
bool isYear(const Number& n) { return !n.words && !n.scaled && !n.fraction && n.text.size() >= 3 && n.text.size() <= 4; }

// [year 年] [month 月] [day 日|号], at least one of them, after the number n.
std::optional<std::string> date(Cursor& c, Number n) {
    // n is the number whose unit is read next, replaced after a year or a month: in 2018年5月3日 it
    // is 2018, 5 and 3 in turn, which gives "May 3, 2018".
    std::optional<long> year, month, day;
    if (c.take(kYear)) {
        // A number that cannot be a year is taken as a duration, and only at the end of the text:
        // 3年 gives "3 years", 98年5月 gives nothing.
        if (!isYear(n)) return c.done() ? std::optional(numberText(n) + (n.value == 1 ? " year" : " years")) : std::nullopt;
        year = static_cast<long>(n.value);
        if (!c.done()) {
            auto next = number(c);
            if (!next) return std::nullopt;
            n = *next;
        }
    }
    if (!c.done() && c.take(kMonth)) {
        month = whole(n, 1, 12);
        if (!month) return std::nullopt;
        if (!c.done()) {
            auto next = number(c);
            if (!next) return std::nullopt;
            n = *next;
        }
    }
    if (!c.done() && (c.take(kDay) || c.take(kDayNumber))) {
        day = whole(n, 1, 31);
        if (!day) return std::nullopt;
    }
    if (!c.done() || (!year && !month && !day)) return std::nullopt;
    std::string text;
    if (month) text = kMonths[static_cast<std::size_t>(*month - 1)];
    if (day && month) text.append(" ").append(std::to_string(*day));
    // A day without a month needs the ordinal to read as a date: 21日 gives "the 21st".
    if (day && !month) text.append("the ").append(ordinal(*day));
    if (year) text.append(text.empty() ? "" : day ? ", " : " ").append(std::to_string(*year));
    return text;
}

// hour 点 [half | minutes [分]]
std::optional<std::string> time(Cursor& c, const Number& n) {
    const auto hour = whole(n, 0, 24);
    if (!hour || !(c.take(kHour) || c.take(kHourFormal))) return std::nullopt;
    if (c.done()) return std::to_string(*hour) + " o'clock";
    if (c.take(kHalf)) return c.done() ? std::optional(std::to_string(*hour) + ":30") : std::nullopt;
    const auto minutes = number(c);
    const auto m = minutes ? whole(*minutes, 0, 59) : std::nullopt;
    // 分 is optional, so the result is ignored: 3点05 and 3点05分 both give "3:05".
    c.take(kMinute);
    if (!m || !c.done()) return std::nullopt;
    return std::to_string(*hour) + (*m < 10 ? ":0" : ":") + std::to_string(*m);
}

// What may follow a number: a percent sign, a fraction, a unit, or nothing.
std::optional<std::string> afterNumber(Cursor& c, const Number& n) {
    // The phrase table knows the small numbers and their other senses ("a" for 一).
    if (c.done()) return isSmallChinese(n) ? std::nullopt : std::optional(numberText(n));
    // Units are accepted only when they end the text. Percentages and dollars keep digits, while
    // euros and yuan use words for small Chinese numbers: 三美元 gives "$3", 三欧元 "three euros".
    if (c.take("%") || c.take(kWidePercent)) return c.done() ? std::optional(digitsOf(n) + "%") : std::nullopt;
    if (c.take(kPartsOf)) {
        const auto numerator = number(c);
        return numerator && c.done() ? std::optional(fraction(n, *numerator)) : std::nullopt;
    }
    if (c.take(kGrade)) {
        // A decimal part tells the two senses apart: 5.8级 gives "magnitude 5.8", 三级 "level 3".
        if (!c.done() || n.value > 10) return std::nullopt;
        return (n.fraction ? "magnitude " : "level ") + digitsOf(n);
    }
    if (c.take(kDollar)) return c.done() ? std::optional("$" + digitsOf(n)) : std::nullopt;
    if (c.take(kEuro)) return c.done() ? std::optional(numberText(n) + " euros") : std::nullopt;
    if (c.take(kYuan)) return c.done() ? std::optional(numberText(n) + " yuan") : std::nullopt;
    // time moves its cursor even when it fails, so it gets a copy and date still starts at the
    // unit.
    Cursor atTime = c;
    if (auto t = time(atTime, n)) return t;
    return date(c, n);
}

}  // namespace

std::optional<std::string> renderNumberExpression(std::string_view gbk) {
    if (gbk.empty() || gbk.size() > kMaxExpressionBytes) return std::nullopt;
    Cursor c(gbk);
    // This must precede number, which would take 百 as 100 and turn 百分之五 into "5/100" instead of
    // "5%".
    if (c.take(kPercentOf)) {
        const auto n = number(c);
        return n && c.done() ? std::optional(digitsOf(*n) + "%") : std::nullopt;
    }
    if (c.take(kOrdinal)) {
        const auto n = number(c);
        const auto value = n ? whole(*n, 1, 1000000) : std::nullopt;
        return value && c.done() ? std::optional(ordinal(*value)) : std::nullopt;
    }
    const auto n = number(c);
    if (!n) return std::nullopt;
    return afterNumber(c, *n);
}

}  // namespace qelto
