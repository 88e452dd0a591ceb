#include "unknown_words.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "gbk_literals.h"
#include "search.h"
#include "sirvan/gbk_class.h"
#include "sirvan/model_layout.h"

namespace sirvan {
namespace {

// How sure the tagger is of every atom of a word it proposes, in perceptron
// updates: below kSureMargin each update less makes the word cost
// kUnsureCost more (measured on the held-out days: 4 against 0 to 8, and
// against proposing only words at margin 10); removal of a contradicted
// dictionary word needs kPruneMargin.
constexpr std::int32_t kSureMargin = 10 * kCharWeightScale;
constexpr double kUnsureCost = 4;
constexpr std::int32_t kPruneMargin = 20 * kCharWeightScale;

// Chinese atoms, or a foreign name: Chinese atoms joined by single dots.
bool ProposableAtoms(const CSegGraph& atoms, int first, int last) {
    for (int a = first; a <= last; ++a) {
        if (atoms.atomTypes[a] == kClassChinese) continue;
        const bool inner = a > first && a < last && atoms.atomTypes[a - 1] == kClassChinese &&
                           atoms.atomTypes[a + 1] == kClassChinese;
        if (!inner || atoms.atoms[a] != kNameDot) return false;
    }
    return true;
}

// A proposal whose last character's row says nr is a name only when it
// begins with a surname of the person roles, or with a prefix before one
// (老张): otherwise common characters became names (用均, 癌慈善).
constexpr std::int32_t kSurnameRole = 1;
constexpr std::int32_t kPrefixRole = 5;
constexpr std::int32_t kRoleCount = 5;

bool BeginsWithSurname(const CDictionary& person, std::string_view text) {
    const auto seen = [&](std::size_t at, std::int32_t role) {
        return text.size() >= at + 2 && person.EntryFrequency(text.substr(at, 2), role) >= kRoleCount;
    };
    return seen(0, kSurnameRole) || (seen(0, kPrefixRole) && seen(2, kSurnameRole));
}

// The corpus tags a word holding a dot nr (389 of 400 Chinese ones in the
// training days), else the tagger's part of speech for its last character.
std::int32_t ProposalTag(const CCharTagger& tagger, const CDictionary& person, const std::string& text,
                         std::string_view lastChar) {
    static const std::int32_t name = PackTag("nr");
    if (text.find(kNameDot) != std::string::npos) return name;
    const std::int32_t tag = tagger.TagOfWordEndingWith(lastChar);
    if (tag == name && !BeginsWithSurname(person, text)) return PackTag("n");
    return tag != 0 ? tag : PackTag("n");
}

void WriteUnknownWord(const CSegGraph& atoms, const UnknownWordModels& models, int first, int last,
                      std::int32_t margin, WordGraph& graph) {
    const int slot = last - first;
    if (slot >= graph.SlotCount(first) || slot >= kMaxSearchedAtoms) return;
    GraphWord& current = graph.Slot(first, slot);
    if (!current.text.empty() || !ProposableAtoms(atoms, first, last)) return;
    std::string text;
    for (int a = first; a <= last; ++a) text += atoms.atoms[a];
    const std::int32_t tag = ProposalTag(models.tagger, models.person, text, atoms.atoms[last]);
    const double unsure = kUnsureCost * std::max(0, kSureMargin - margin) / kCharWeightScale;
    const double cost = std::log(models.pos.TagFrequency(tag) + 1.0) - std::log(2.0) + unsure;
    current = {graph.Keep(std::move(text)), -tag, cost, first, last};
    graph.MarkAmended();
}

// Removes the dictionary words of several atoms that the tagger is sure are
// not words here: some atom of theirs has another tag by at least the margin.
void PruneContradictedWords(const std::vector<std::uint8_t>& tags, const std::vector<std::int32_t>& margins,
                            WordGraph& graph) {
    const int count = static_cast<int>(tags.size());
    for (int first = 1; first <= count; ++first) {
        for (int slot = 1; slot < graph.SlotCount(first) && first + slot <= count; ++slot) {
            GraphWord& word = graph.Slot(first, slot);
            if (word.text.empty() || word.tag < 0) continue;
            std::int32_t against = 0;
            for (int a = first; a <= first + slot; ++a) {
                const int want = a == first ? kCharBegin : a == first + slot ? kCharEnd : kCharMiddle;
                if (tags[a - 1] != want) against = std::max(against, margins[a - 1]);
            }
            if (against < kPruneMargin) continue;
            word = GraphWord{};
            graph.MarkAmended();
        }
    }
}

}  // namespace

void ApplyCharTagger(const CSegGraph& atoms, const UnknownWordModels& models, WordGraph& graph) {
    const CCharTagger& tagger = models.tagger;
    // The markers stay outside: atoms 1 .. count - 2 are the sentence.
    const int count = atoms.atomCount - 2;
    if (tagger.Empty() || count < 2) return;
    std::vector<std::uint32_t> codes(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) codes[i] = AtomCode(atoms.atoms[i + 1], atoms.atomTypes[i + 1]);
    std::vector<std::uint8_t> tags;
    std::vector<std::int32_t> margins;
    tagger.Tag(codes.data(), count, tags, margins);
    PruneContradictedWords(tags, margins, graph);
    int first = 0;
    std::int32_t margin = 0;
    for (int i = 0; i < count; ++i) {
        if (tags[i] == kCharBegin || tags[i] == kCharSingle) first = i, margin = INT32_MAX;
        margin = std::min(margin, margins[i]);
        if (tags[i] == kCharEnd) WriteUnknownWord(atoms, models, first + 1, i + 1, margin, graph);
    }
}

}  // namespace sirvan
