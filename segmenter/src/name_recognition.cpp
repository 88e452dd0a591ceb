#include "name_recognition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <string_view>

#include "foreign_names.h"
#include "gbk_literals.h"
#include "search.h"
#include "sirvan/model_layout.h"

namespace sirvan {
namespace {

enum class PatternKind { Name, NameUnlessSurnamePair, DoubleGivenName };

struct PersonPattern {
    std::string_view roles;  // role letters, "A" + role code
    double weight;
    PatternKind kind = PatternKind::Name;
};

// Tried in this order at every position.
constexpr std::array<PersonPattern, 16> kPersonPatterns = {{
    {"BBCD", 0.003606}, {"BBC", 0.000021}, {"BBE", 0.001314}, {"BBZ", 0.000315},
    {"BCD", 0.656624},  {"BEE", 0.000021}, {"BE", 0.146116},  {"BG", 0.009136},
    {"BXD", 0.000042},  {"BZ", 0.038971},  {"CDCD", 0, PatternKind::DoubleGivenName},
    {"CD", 0.090367},   {"EE", 0.000273},  {"FB", 0.009157, PatternKind::NameUnlessSurnamePair},
    {"Y", 0.034324},    {"XD", 0.009735},
}};

// Whether a pattern begins with the letter.
bool StartsPattern(char letter) {
    switch (letter) {
        case 'B': case 'C': case 'E': case 'F': case 'X': case 'Y':
            return true;
        default:
            return false;
    }
}

std::int32_t ChosenTag(const SegWord& word) { return word.candidates[word.chosen].tag; }

// Writes the name over the real atoms of its words when it fits in the row
// and the slot holds nothing better: no word, or a placeholder or name of
// higher cost.
void WriteName(const Segmentation& segmentation, int first, int last, std::int32_t tag, double cost,
               WordGraph& graph) {
    const int start = segmentation.words[first].startAtom;
    const int slot = segmentation.words[last].endAtom - start;
    if (slot >= graph.SlotCount(start)) return;
    GraphWord& current = graph.Slot(start, slot);
    if (!current.text.empty() && !(current.tag < 0 && current.value > cost)) return;
    std::string text;
    for (int k = first; k <= last; ++k) text += segmentation.words[k].text;
    current = {graph.Keep(std::move(text)), tag, cost, start, start + slot};
    graph.MarkAmended();
}

// Person role letters of the words between the markers, after a "z" for the
// first. They are written into `room` when it is large enough (a sentence
// has at most kMaxAtoms words), else into `spill`.
std::string_view PersonRoleString(const Segmentation& segmentation, std::span<char> room, std::string& spill) {
    const std::size_t n = segmentation.words.size();
    char* roles = room.data();
    if (n - 1 > room.size()) {
        spill.resize(n - 1);
        roles = spill.data();
    }
    roles[0] = 'z';
    for (std::size_t k = 1; k + 1 < n; ++k) roles[k] = static_cast<char>('A' + ChosenTag(segmentation.words[k]));
    return std::string_view(roles, n - 1);
}

bool PatternApplies(std::string_view roles, int pos, const PersonPattern& pattern) {
    // Letter by letter: patterns are a few letters, too short to pay for a library compare.
    const std::size_t at = static_cast<std::size_t>(pos);
    for (std::size_t k = 0; k < pattern.roles.size(); ++k) {
        if (at + k >= roles.size() || roles[at + k] != pattern.roles[k]) return false;
    }
    // F before B then C, E or G is a surname pair, not a name of its own.
    return !(pattern.kind == PatternKind::NameUnlessSurnamePair && pos + 2 < static_cast<int>(roles.size()) &&
             std::string_view("CEG").find(roles[pos + 2]) != std::string_view::npos);
}

}  // namespace

void RoleCandidates(const SegWord& word, const RoleModel& model, std::vector<TagCandidate>& out) {
    const bool marker = word.text == kBeginMarker || word.text == kEndMarker;
    const EntryList roles = marker ? EntryList{} : model.roles.AllEntries(word.text);
    // A complete list from an ordered dictionary already holds each role's frequency.
    const bool listed = model.roles.Ordered() && roles.count < kMaxEntries;
    const auto frequencyOf = [&](std::int32_t role) {
        if (marker || !listed) return model.roles.EntryFrequency(word.text, role);
        for (int k = 0; k < roles.count; ++k) {
            if (roles.items[k].tag == role) return roles.items[k].frequency;
        }
        return 0;
    };
    const auto add = [&](std::int32_t role, double cost) {
        const double nameTerm = std::log(model.table.TagFrequency(role) + 1.0) - std::log(frequencyOf(role) + 1.0);
        out.push_back({role, model.costs.Symbol(role), cost, nameTerm, -1});
    };
    if (word.text == kBeginMarker) return add(kBeginRole, 0);
    if (word.text == kEndMarker) return add(kEndRole, 0);
    for (int k = 0; k < roles.count; ++k) {
        const auto [role, frequency] = roles.items[k];
        add(role, std::log(static_cast<double>(model.table.TagFrequency(role)) + roles.count + 1) -
                      std::log(frequency + 1.0));
    }
    const EntryList core = model.core.AllEntries(word.text);
    if (core.count > 0) {
        double total = 0;
        for (int k = 0; k < core.count; ++k) total += core.items[k].frequency;
        add(0, std::log(static_cast<double>(model.table.TagFrequency(0)) + roles.count + 1) - std::log(total + 1));
    }
    if (roles.count == 0 && core.count == 0) add(0, 0);
}

void PrefetchRoles(const WordGraph& graph, const RoleModel& model) {
    for (int row = 0; row < graph.AtomCount(); ++row) {
        for (int slot = 0; slot < std::min(graph.SlotCount(row), kMaxSearchedAtoms); ++slot) {
            const std::string_view text = graph.Slot(row, slot).text;
            if (!text.empty()) model.roles.Prefetch(text);
        }
    }
}

std::unique_ptr<TagLattice> RoleLattice(const SegmentationList& list, int atomCount, const RoleModel& model) {
    return std::make_unique<TagLattice>(list, list.items.size(), atomCount,
                                        [&](const SegWord& word, std::vector<TagCandidate>& out) {
                                            RoleCandidates(word, model, out);
                                        });
}

void TagRoles(Segmentation& segmentation, TagLattice& lattice, const RoleModel& model) {
    Viterbi(segmentation, model.costs, lattice);
}

double NameCost(const Segmentation& segmentation, int first, int count) {
    double cost = 0;
    for (int k = first; k < first + count; ++k) {
        const SegWord& word = segmentation.words[k];
        cost += word.candidates[word.chosen].nameTerm;
    }
    return cost;
}

void RecognisePersons(const Segmentation& segmentation, WordGraph& graph) {
    const int n = static_cast<int>(segmentation.words.size());
    if (n < 3) return;
    std::array<char, kMaxAtoms> room;
    std::string spill;
    const std::string_view roles = PersonRoleString(segmentation, room, spill);
    int pos = 1;
    while (pos < n - 1) {
        bool produced = false;
        for (const PersonPattern& pattern : kPersonPatterns) {
            if (!StartsPattern(roles[pos])) break;
            if (!PatternApplies(roles, pos, pattern)) continue;
            const int length = static_cast<int>(pattern.roles.size());
            if (pattern.kind == PatternKind::DoubleGivenName) {
                // Two given-name pairs in a row read as a foreign name only
                // when foreign-name characters occur in them.
                if (ForeignNameCount(segmentation.words.subspan(pos, length)) > 0) pos += 3;
                continue;
            }
            const double cost = NameCost(segmentation, pos, length) - std::log(pattern.weight);
            WriteName(segmentation, pos, pos + length - 1, -PackTag("nr"), cost, graph);
            pos += length;
            produced = true;
            break;
        }
        if (!produced) ++pos;
    }
}

void RecognisePlaces(const Segmentation& segmentation, WordGraph& graph) {
    const int n = static_cast<int>(segmentation.words.size());
    if (n < 3) return;
    const auto role = [&](int k) { return (k >= 1 && k <= n - 2) ? ChosenTag(segmentation.words[k]) : 0; };
    double penalty = 1.0;
    // Role 3 words end a name; every one after the first costs a penalty.
    const auto passEndings = [&](int& end) {
        const int first = end;
        for (; role(end) == 3; ++end) {
            if (end > first) penalty += 1;
        }
    };
    int i = 1;
    int start = 1;
    int end = 1;
    while (i < n - 1) {
        if (role(i) == 1) {
            start = i;
            for (end = i + 1; role(end) == 1; ++end) {
                if (end > i + 1) penalty += 1;
            }
            while (role(end) == 2) ++end;
            passEndings(end);
        } else if (role(i) == 2) {
            penalty += 1;
            start = i;
            end = i + 1;
            while (role(end) == 2) ++end;
            passEndings(end);
        }
        if (end > start) {
            const double cost = NameCost(segmentation, start, end - start + 1) + std::log(penalty);
            WriteName(segmentation, start, end - 1, -PackTag("ns"), cost, graph);
            start = end;
        }
        i = i < end ? end : i + 1;
    }
}

}  // namespace sirvan
