#include "app/study/english_order.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "lexicon/text_utils.h"

namespace study {

namespace {

// Prepositions whose phrase English puts after the verb phrase.
const std::set<std::string> kPrepositions = {"在", "从", "对", "向", "与", "于", "跟", "同", "由", "自",
                                             "给", "为", "比", "按照", "根据", "通过", "对于", "关于", "经过"};
// Those that take a localiser ("在 会议 上": "at the meeting").
const std::set<std::string> kPlacePrepositions = {"在", "从", "于", "自", "由"};
const std::set<std::string> kLocaliserWords = {"之间", "中", "上", "里", "内", "下", "外"};
// Localisers of time, which end a clause: 在 会议 结束 后, "after the meeting ends".
const std::set<std::string> kTimeLocalisers = {"时", "后", "前", "以来", "期间", "之际", "以后", "以前", "之后", "之前"};
constexpr std::size_t kLongestObject = 10;

// Marks split off by the analysis carry no tag; words carry one (a Han character's UTF-8 starts with E4-E9).
bool IsMark(const TaggedWord& word) {
    const unsigned char first = word.word.empty() ? 0 : static_cast<unsigned char>(word.word[0]);
    return word.tag == "w" || (word.tag.empty() && !std::isalnum(first) && (first < 0xE4 || first > 0xE9));
}

// The words as the rules see them: the clause's words in their order so far.
class Order {
public:
    explicit Order(const std::vector<TaggedWord>& words) : words_(words), positions_(words.size()) {
        for (std::size_t i = 0; i < positions_.size(); ++i) positions_[i] = i;
    }
    std::size_t size() const { return positions_.size(); }
    const std::string& word(std::size_t i) const { return words_[positions_[i]].word; }
    const std::string& tag(std::size_t i) const { return words_[positions_[i]].tag; }
    bool isMark(std::size_t i) const { return IsMark(words_[positions_[i]]); }
    // [a, b) and [b, c) change places.
    void swap(std::size_t a, std::size_t b, std::size_t c) {
        std::rotate(positions_.begin() + a, positions_.begin() + b, positions_.begin() + c);
    }
    const std::vector<std::size_t>& positions() const { return positions_; }

private:
    const std::vector<TaggedWord>& words_;
    std::vector<std::size_t> positions_;
};

bool IsVerb(const std::string& tag) { return tag == "v" || tag == "vd" || tag == "vg"; }
bool IsPreposition(const Order& order, std::size_t i) {
    return order.tag(i) == "p" && kPrepositions.contains(order.word(i));
}
bool IsLocaliser(const Order& order, std::size_t i) {
    return order.tag(i) == "f" || kLocaliserWords.contains(order.word(i)) || kTimeLocalisers.contains(order.word(i));
}

// The end of the run of words from i without a punctuation mark.
std::size_t SpanEnd(const Order& order, std::size_t i) {
    while (i < order.size() && !order.isMark(i)) ++i;
    return i;
}

// The end of the object of the preposition at p, within the span ending at
// end: through its first localiser of time, else through its last localiser
// before a verb or another preposition, else up to them, without the adverbs
// before the verb.
std::size_t ObjectEnd(const Order& order, std::size_t p, std::size_t end) {
    for (std::size_t j = p + 2; j < end && j - p <= kLongestObject && order.tag(j) != "p"; ++j)
        if (kTimeLocalisers.contains(order.word(j))) return j + 1;
    std::size_t j = p + 1, localiserEnd = 0;
    for (; j < end && j - p <= kLongestObject; ++j) {
        if (IsVerb(order.tag(j)) || order.tag(j) == "p") break;
        if (IsLocaliser(order, j) && j > p + 1) localiserEnd = j + 1;
    }
    if (localiserEnd) return localiserEnd;
    while (j > p + 1 && (order.tag(j - 1) == "d" || order.tag(j - 1) == "c")) --j;
    return j;
}

// 在 会议 上 -> 在 上 会议: the localiser says which preposition English uses.
void LocaliserAfterPreposition(Order& order) {
    for (std::size_t p = 0; p < order.size(); ++p) {
        if (order.tag(p) != "p" || !kPlacePrepositions.contains(order.word(p))) continue;
        const std::size_t end = ObjectEnd(order, p, SpanEnd(order, p));
        if (end > p + 2 && IsLocaliser(order, end - 1)) order.swap(p + 1, end - 1, end);
    }
}

// X 之一 -> 之一 X: "one of X".
void OneOfBeforeItsNoun(Order& order) {
    for (std::size_t k = 1; k < order.size(); ++k) {
        if (order.word(k) != "之一") continue;
        std::size_t start = k;
        while (start > 0 && k - start < kLongestObject && !order.isMark(start - 1) &&
               !IsVerb(order.tag(start - 1)) && order.tag(start - 1) != "p" && order.tag(start - 1) != "c")
            --start;
        if (start < k) order.swap(start, k, k + 1);
    }
}

// 他 在 北京 工作 -> 他 工作 在 北京: a prepositional phrase before a verb
// goes behind the verb phrase, which runs to the span's end or its next
// preposition.
void PrepositionalPhraseAfterVerb(Order& order) {
    for (std::size_t p = 0; p < order.size(); ++p) {
        if (!IsPreposition(order, p)) continue;
        const std::size_t spanEnd = SpanEnd(order, p);
        const std::size_t objectEnd = ObjectEnd(order, p, spanEnd);
        std::size_t verb = objectEnd;
        while (verb < spanEnd && order.tag(verb) == "d") ++verb;
        if (objectEnd == p + 1 || verb == spanEnd || !IsVerb(order.tag(verb))) continue;
        std::size_t end = verb + 1;
        while (end < spanEnd && order.tag(end) != "p") ++end;
        order.swap(p, objectEnd, end);
        p = end - 1;
    }
}

}  // namespace

std::vector<std::size_t> EnglishOrder(const std::vector<TaggedWord>& words) {
    Order order(words);
    OneOfBeforeItsNoun(order);
    // Before the localisers move, so that a phrase is read through its localiser.
    PrepositionalPhraseAfterVerb(order);
    LocaliserAfterPreposition(order);
    return order.positions();
}

std::string InClauseOrder(const std::string& result, const std::vector<std::size_t>& order) {
    std::string rewritten;
    for (const std::string& part : lexicon::splitAt(result, "||")) {
        const std::size_t colons = part.find("::");
        const std::string codeText = lexicon::trimWhitespace(part.substr(0, std::min(colons, part.size())));
        const bool numeric = !codeText.empty() && codeText.size() <= 4 &&
                             std::all_of(codeText.begin(), codeText.end(), [](char c) { return c >= '0' && c <= '9'; });
        const std::size_t code = numeric ? std::stoul(codeText) : 0;
        const std::size_t a = code / 100, b = code % 100;
        if (!numeric || colons == std::string::npos || a > b || b >= order.size()) {
            if (!lexicon::trimWhitespace(part).empty()) rewritten += " || " + lexicon::trimWhitespace(part);
            continue;
        }
        const auto [first, last] = std::minmax_element(order.begin() + a, order.begin() + b + 1);
        rewritten += " || " + std::to_string(*first * 100 + *last) + " :: " + lexicon::trimWhitespace(part.substr(colons + 2));
    }
    return rewritten;
}

}  // namespace study
