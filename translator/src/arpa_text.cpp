/*
 * Parses ARPA text line by line with a small state machine and hands the n-grams to the model. A
 * header line switches the section, and the section decides how the following lines are read.
 * Unigrams go straight into the model, while bigrams and trigrams are collected and passed to
 * arrange at the end, after a fault as well as after a complete read.
 */
#include "arpa_text.h"

#include <array>
#include <charconv>
#include <vector>

namespace qelto {

namespace {

constexpr int kModelOrder = 3;
// prob, up to three words, back-off weight
constexpr std::size_t kMaxFields = kModelOrder + 2;

// Counting '\r' as blank lets trim remove it from lines that end in CRLF.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view trim(std::string_view line) {
    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
    return line;
}

// Splits at blanks; returns the number of fields, or kMaxFields + 1 when there are more.
std::size_t splitFields(std::string_view line, std::array<std::string_view, kMaxFields>& fields) {
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && isBlank(line[pos])) ++pos;
        if (pos == line.size()) break;
        std::size_t end = pos;
        while (end < line.size() && !isBlank(line[end])) ++end;
        // Checked before storing, since a sixth field would fall outside the array. The returned 6
        // exceeds the five fields a trigram line may have, so takeNGram rejects the line.
        if (count == kMaxFields) return kMaxFields + 1;
        fields[count++] = line.substr(pos, end - pos);
        pos = end;
    }
    return count;
}

bool parseLogValue(std::string_view field, float& value) {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The whole field must be consumed, so "-1.5x" fails. from_chars also reads "nan" and "inf",
    // which isUsableLogValue turns away; "-inf" passes.
    return error == std::errc() && end == field.data() + field.size() && isUsableLogValue(value);
}

// "\3-grams:" gives 3; anything else 0.
int sectionOrder(std::string_view line) {
    // Nine characters is the length of "\1-grams:", the shortest header with a digit in it.
    if (line.size() < 9 || line.front() != '\\' || !line.ends_with("-grams:")) return 0;
    int order = 0;
    // Drops the backslash and the seven characters of "-grams:". "\10-grams:" has 10 characters,
    // which leaves 2 for the number.
    const auto digits = line.substr(1, line.size() - 8);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), order);
    return (error == std::errc() && end == digits.data() + digits.size() && order > 0) ? order : 0;
}

// "ngram 2=1234" gives order 2 and its count.
bool parseCountLine(std::string_view line, int& order, std::size_t& count) {
    if (!line.starts_with("ngram")) return false;
    line = trim(line.substr(5));
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    const auto left = trim(line.substr(0, equals));
    const auto right = trim(line.substr(equals + 1));
    // Each number must fill its side of the equals sign. count is unsigned, so a minus sign there
    // fails the line.
    const auto a = std::from_chars(left.data(), left.data() + left.size(), order);
    const auto b = std::from_chars(right.data(), right.data() + right.size(), count);
    return a.ec == std::errc() && a.ptr == left.data() + left.size() && b.ec == std::errc() &&
           b.ptr == right.data() + right.size();
}

// The line as a message may show it: control bytes (a zero byte would end it) as "?".
std::string printable(std::string_view line) {
    std::string shown(line);
    // The cast matters where char is signed: without it bytes from 0x80 up would be negative and
    // UTF-8 letters would turn into "?".
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    return shown;
}

// Good for one run, which moves the collected entries out. It holds only a view of the text and a
// reference to the model, so both must outlive it.
class ArpaParser {
public:
    ArpaParser(std::string_view text, ArpaBackoffModel& model) : text_(text), model_(model) {}

    bool run(std::string& problem) {
        const bool whole = parse(problem);
        // Runs even after a fault: the lines read so far may have added words, and the model's
        // offset arrays must cover them before any lookup.
        model_.arrange(std::move(bigrams_), std::move(trigrams_));
        return whole;
    }

private:
    // BeforeData ignores lines up to the data header, Skipped passes over n-grams of order 4 and
    // above, and End stops the reading, so text after the end marker is not looked at.
    enum class Section { BeforeData, Data, NGrams, Skipped, End };

    bool parse(std::string& problem) {
        std::size_t lineNumber = 0;
        std::size_t pos = 0;
        while (pos < text_.size() && section_ != Section::End) {
            auto end = text_.find('\n', pos);
            // A last line without a newline is still taken; pos then lands past the end of the
            // text and the loop stops.
            if (end == std::string_view::npos) end = text_.size();
            const auto line = trim(text_.substr(pos, end - pos));
            pos = end + 1;
            ++lineNumber;
            if (!takeLine(line)) {
                problem = "line " + std::to_string(lineNumber) + " is not ARPA text: " + printable(line.substr(0, 80));
                return false;
            }
        }
        if (section_ == Section::End) return true;
        problem = section_ == Section::BeforeData ? "no \\data\\ section" : "missing \\end\\";
        return false;
    }

    bool takeLine(std::string_view line) {
        if (section_ == Section::BeforeData) {
            if (line == "\\data\\") section_ = Section::Data;
            return true;
        }
        // Has to precede line.front(), which is undefined for an empty view.
        if (line.empty()) return true;
        if (line.front() == '\\') return takeHeader(line);
        switch (section_) {
            case Section::Data: return takeCount(line);
            case Section::NGrams: return takeNGram(line);
            case Section::Skipped: return true;
            default: return false;
        }
    }

    bool takeHeader(std::string_view line) {
        if (line == "\\end\\") {
            section_ = Section::End;
            return true;
        }
        // order_ stays in force for the n-gram lines that follow. A repeated data header gets
        // order 0 here and fails the parse.
        order_ = sectionOrder(line);
        if (order_ == 0) return false;
        section_ = order_ <= kModelOrder ? Section::NGrams : Section::Skipped;
        return true;
    }

    bool takeCount(std::string_view line) {
        int order = 0;
        std::size_t count = 0;
        if (!parseCountLine(line, order, count)) return false;
        // The announced counts only size the buffers; a wrong count is harmless.
        const std::size_t bound = text_.size() / 8;
        // Capping the count keeps a huge announced number from reserving huge memory: 8000 bytes
        // of text reserve at most 1000 entries. The vectors still grow if more arrive.
        if (order == 2) bigrams_.reserve(std::min(count, bound));
        if (order == 3) trigrams_.reserve(std::min(count, bound));
        return true;
    }

    bool takeNGram(std::string_view line) {
        std::array<std::string_view, kMaxFields> fields;
        const std::size_t count = splitFields(line, fields);
        const auto order = static_cast<std::size_t>(order_);
        // One probability and the words, with or without a weight: a bigram line has 3 or 4
        // fields. A weight left out stays 0, which changes no sum.
        if (count != order + 1 && count != order + 2) return false;
        float prob = 0.0f;
        float backoff = 0.0f;
        if (!parseLogValue(fields[0], prob)) return false;
        if (count == order + 2 && !parseLogValue(fields[order + 1], backoff)) return false;

        std::array<WordIndex, kModelOrder> words{};
        // Words are added only once the numbers have parsed, so a malformed line leaves nothing in
        // the vocabulary. takeHeader lets no order above 3 get here, which keeps i inside both
        // arrays.
        for (std::size_t i = 0; i < order; ++i) words[i] = model_.addWord(fields[i + 1]);
        if (order == 1) model_.setUnigram(words[0], prob, backoff);
        if (order == 2) bigrams_.push_back({words[0], words[1], prob, backoff});
        // A weight on a trigram line must parse but is then dropped, as no longer n-gram could use
        // it.
        if (order == 3) trigrams_.push_back({words[0], words[1], words[2], prob});
        return true;
    }

    std::string_view text_;
    ArpaBackoffModel& model_;
    Section section_ = Section::BeforeData;
    int order_ = 0;
    std::vector<BigramEntry> bigrams_;
    std::vector<TrigramEntry> trigrams_;
};

}  // namespace

bool readArpaText(std::string_view text, ArpaBackoffModel& model, std::string& problem) {
    // Expects a fresh model: arrange replaces bigrams and trigrams, but words and unigrams already
    // present would stay.
    return ArpaParser(text, model).run(problem);
}

}  // namespace qelto
