/*
 * Turns the atoms of a sentence into the words a search can choose from. Each atom first gets a
 * one-atom word in slot 0, so no position is left without a word. Dictionary lookups starting at
 * each atom then add longer words, and replace the one-atom word where the dictionary has its
 * text. The order matters: run last, the first pass would overwrite dictionary data.
 */
#include "word_graph.h"

#include <algorithm>

#include "gbk_literals.h"
#include "gbk_sets.h"
#include "number_tests.h"
#include "sirvan/gbk_class.h"
#include "sirvan/model_layout.h"

namespace sirvan {

WordGraph::WordGraph(int atomCount)
    : atomCount_(atomCount), slots_(static_cast<std::size_t>(std::max(atomCount, 0)) * kRowSlots) {}

// Appending to a deque never moves its elements, so views returned earlier stay valid, even those
// of short strings stored inside the string object.
std::string_view WordGraph::Keep(std::string text) { return texts_.emplace_back(std::move(text)); }

namespace {

// Signs count anywhere: "-5" and a lone "+" pass, "3.5" does not.
bool OnlyNumberBytes(std::string_view text) {
    return text.find_first_not_of("+-1234567890") == std::string_view::npos;
}

GraphWord AtomWord(std::string_view atom, int type) {
    switch (type) {
        case kClassChinese:
            return {atom, 0, 0};
        case kClassSingleByte:
            return OnlyNumberBytes(atom) ? GraphWord{kNumberWord, -PackTag("m"), 0}
                                         : GraphWord{kStringWord, -PackTag("nx"), 0};
        case kClassLetter:
            return {kStringWord, -PackTag("nx"), 0};
        case kClassNumber:
        case kClassIndex:
            return {kNumberWord, -PackTag("m"), 0};
        case kClassDelimiter:
            return {atom, PackTag("w"), kFixedWordValue};
        default:  // the two markers and characters of class other
            return {atom, type, kFixedWordValue};
    }
}

// 年底 after 1999 or after 三 is not one word: the number owns the year.
bool BreaksDate(const CSegGraph& atoms, int start, std::string_view word) {
    // Four bytes are two GBK characters; the first atom has no number before it.
    if (word.size() != 4 || start < 1) return false;
    if (!word.starts_with(kYear) && !word.starts_with(kMonth)) return false;
    if (!InSet(kDateSuffixes, word.substr(2))) return false;
    const std::string& before = atoms.atoms[start - 1];
    return AllNumber(before) || AllChineseNumeral(before);
}

void AddDictionaryWords(const CSegGraph& atoms, const CDictionary& core, int start, WordGraph& graph) {
    const int count = atoms.atomCount;
    std::string word = atoms.atoms[start];
    int next = start + 1;
    // 月份 takes the dictionary data of 月 over both atoms.
    if (start + 1 < count && atoms.atoms[start] == kMonth && atoms.atoms[start + 1] == kMonthSuffix) next = start + 2;
    // For 月份, next is already start + 2 while word is still 月, so the entry lands in slot 1 and
    // later atoms are appended without 份.
    while (next <= count) {
        const auto match = core.FirstWithPrefix(word);
        // No entry begins with this text, so no longer word can match either.
        if (!match) return;
        if (match->Spells(word)) {
            // Ends the whole lookup, so longer words from this atom are not tried.
            if (BreaksDate(atoms, start, word)) return;
            const int slot = next - start - 1;
            if (slot >= graph.SlotCount(start)) return;  // longer than a row holds
            const EntryList entries = core.AllEntries(word);
            // Frequencies are summed over the tags: two entries of 30 and 12 give value 42 and tag
            // 0.
            double total = 0;
            for (int k = 0; k < entries.count; ++k) total += entries.items[k].frequency;
            // word keeps growing in this loop, so a text of several atoms is copied into the
            // graph.
            graph.Slot(start, slot) = {next == start + 1 ? std::string_view(atoms.atoms[start]) : graph.Keep(word),
                                       entries.count == 1 ? entries.items[0].tag : 0, total, start, next - 1};
        }
        if (next < count) word += atoms.atoms[next];
        ++next;
    }
}

}  // namespace

void BuildWordGraph(const CSegGraph& atoms, const CDictionary& core, WordGraph& graph) {
    for (int i = 0; i < atoms.atomCount; ++i) {
        GraphWord word = AtomWord(atoms.atoms[i], atoms.atomTypes[i]);
        word.startAtom = word.endAtom = i;
        graph.Slot(i, 0) = word;
    }
    // Every atom starts a lookup, and most go on to the next atom; they wait
    // for memory together.
    for (int i = 0; i < atoms.atomCount; ++i) {
        core.Prefetch(atoms.atoms[i]);
        if (i + 1 < atoms.atomCount) core.Prefetch(atoms.atoms[i], atoms.atoms[i + 1]);
    }
    for (int i = 0; i < atoms.atomCount; ++i) AddDictionaryWords(atoms, core, i, graph);
}

}  // namespace sirvan
