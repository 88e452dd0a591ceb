// The library's search (merged lazily, probabilities cached) and tagging
// (candidates and best-path costs shared between segmentations) against a
// plain computation that recomputes everything for every path and every
// segmentation, on random models and random sentences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "analysis.h"
#include "analysis_fixture.h"
#include "gbk_literals.h"
#include "name_recognition.h"
#include "pos_tagging.h"
#include "result_format.h"
#include "search.h"

namespace sirvan::test {
namespace {

// ---- the plain computation -------------------------------------------------

struct PlainNode {
    // A copy of the slot rather than a reference to it, so a path keeps the tag, value and atom
    // range that the search saw.
    GraphWord word;
    int endAtom;
    // Sum of the log probabilities along the path so far: higher is better, and the start node has
    // 0.
    double score;
    // Index in the store of the node before this one, or -1 at the start node, which ends the walk
    // back.
    int previous;
};

// Log of a smoothed probability: one part rests on the count d of the word before, the other on
// the pair count e divided by d + 1. The small t keeps the argument above zero for a pair with no
// count. With d = 9 and e = 5 the argument is close to 0.9 * 5 / 10 = 0.45, so the result is about
// -0.80; with d = 0 and e = 0 it is about -14.55.
double PlainLogProbability(const GraphWord& prev, const GraphWord& next, const SegmenterModels& models) {
    // In a slot with a negative tag the value serves as a tagging cost (see PlainPartsOfSpeech)
    // and not as a count, so the count is looked up under tag 2 instead.
    const double d = prev.tag < 0 ? models.core.EntryFrequency(prev.text, 2) : prev.value;
    const std::string key = std::string(prev.text) + "@" + std::string(next.text);
    const double e = static_cast<std::uint32_t>(models.bigram.EntryFrequency(key, 3));
    const double t = 1.0 / 2079997;
    return std::log(0.1 * (d + 1) / 2159997 + 0.9 * ((1 - t) * e / (d + 1) + t));
}

// Every position keeps a list sorted by score, a new node going after equal
// ones; a position is cut to 200 when its turn comes.
std::vector<std::vector<const PlainNode*>> PlainSearch(const WordGraph& graph, const SegmenterModels& models,
                                                       std::vector<std::unique_ptr<PlainNode>>& store) {
    const int count = graph.AtomCount();
    std::vector<std::vector<int>> lists(count);
    const EntryList start = models.core.AllEntries(kBeginMarker);
    // The tag of 0 makes PlainLogProbability read the value, here the frequency of the begin
    // marker's first dictionary entry, or 0 when there is none.
    store.push_back(std::make_unique<PlainNode>(
        PlainNode{{kBeginMarker, 0, start.count ? double(start.items[0].frequency) : 0, 0, 0}, 0, 0, -1}));
    // Index 0 is the node just stored, which holds only when the caller passes an empty store.
    lists[0].push_back(0);
    for (int p = 0; p + 1 < count; ++p) {
        // The list is final by now: a word that ends at p was added from a position before p. The
        // loop stops short of the last position, so that list is returned as it stands.
        if (lists[p].size() > 200) lists[p].resize(200);
        for (const int index : lists[p]) {
            const PlainNode node = *store[index];
            const int a = node.endAtom + 1;
            // Here i is the word's last atom and i - a its offset from the first, so offset 0 is a
            // word of one atom. The bound keeps i inside the sentence. Since i is greater than p,
            // the inserts below never touch the list being walked.
            for (int i = a; i < a + std::min(count - a, kMaxSearchedAtoms); ++i) {
                const GraphWord& slot = graph.Slot(a, i - a);
                if (slot.text.empty()) continue;
                const double score = node.score + PlainLogProbability(node.word, slot, models);
                store.push_back(std::make_unique<PlainNode>(PlainNode{slot, i, score, index}));
                auto& list = lists[i];
                const auto place = std::find_if(list.begin(), list.end(),
                                                [&](int other) { return store[other]->score < score; });
                list.insert(place, static_cast<int>(store.size() - 1));
            }
        }
    }
    std::vector<std::vector<const PlainNode*>> results;
    // The last list is sorted best first, so the results come out ranked. Inserting at the front
    // turns the walk back into sentence order. The pointers refer to nodes owned by the store,
    // which must outlive the results.
    for (const int end : lists.back()) {
        std::vector<const PlainNode*> path;
        for (int node = end; node >= 0; node = store[node]->previous) path.insert(path.begin(), store[node].get());
        results.push_back(path);
    }
    return results;
}

struct PlainWord {
    std::string_view text;
    int startAtom, endAtom;
    std::vector<TagCandidate> candidates;
    // PlainViterbi sets this from the second word on; the first word of a sentence keeps -1.
    int chosen = -1;
};
using PlainSegmentation = std::vector<PlainWord>;

PlainSegmentation Words(const std::vector<const PlainNode*>& path) {
    PlainSegmentation words;
    for (const PlainNode* node : path) words.push_back({node->word.text, node->word.startAtom, node->word.endAtom});
    return words;
}

// Turns each candidate's own cost into the cost of the cheapest path that ends in it, then follows
// the back indexes from the last word. Every word needs at least one candidate, or the cost after
// it becomes infinite; both callers see to that. Returns the path cost of the last word's first
// candidate.
double PlainViterbi(PlainSegmentation& words, const CContextStat& table) {
    for (std::size_t k = 1; k < words.size(); ++k) {
        for (TagCandidate& c : words[k].candidates) {
            double best = INFINITY;
            int bestIndex = 0;
            for (int p = 0; p < static_cast<int>(words[k - 1].candidates.size()); ++p) {
                const TagCandidate& before = words[k - 1].candidates[p];
                const double a = before.cost - std::log(table.TransitionProbability(before.tag, c.tag));
                // The strict comparison lets the earliest candidate win when costs are equal.
                if (a < best) best = a, bestIndex = p;
            }
            c.back = bestIndex;
            // This changes the cost in place, so a second run needs fresh candidates; both callers
            // clear and refill them first.
            c.cost += best;
        }
    }
    // The last word takes candidate 0 even if another one is cheaper, and the rest of the path
    // follows from it. With three words the loop runs once, for k = 2, and sets the choice of word
    // 1.
    words.back().chosen = 0;
    for (std::size_t k = words.size() - 1; k >= 2; --k) words[k - 1].chosen = words[k].candidates[words[k].chosen].back;
    return words.back().candidates[0].cost;
}

// Gives every word its role candidates from the role dictionary, adds role 0 for ordinary use as
// the core dictionary knows it, and lets PlainViterbi choose.
void PlainRoles(PlainSegmentation& words, const CDictionary& roles, const CContextStat& table,
                const CDictionary& core) {
    for (PlainWord& word : words) {
        word.candidates.clear();
        const auto add = [&](std::int32_t role, double cost) {
            // The term leaves out the number of entries, unlike the cost below. For a role counted
            // 99 times and a word seen 9 times in it, the term is ln 100 - ln 10; with two entries
            // the cost is ln 102 - ln 10.
            const double term = std::log(table.TagFrequency(role) + 1.0) - std::log(roles.EntryFrequency(word.text, role) + 1.0);
            word.candidates.push_back({role, 0, cost, term, -1});
        };
        // Each marker gets a single candidate, so taking candidate 0 of a closing end marker loses
        // nothing.
        if (word.text == kBeginMarker) {
            add(100, 0);
        } else if (word.text == kEndMarker) {
            add(101, 0);
        } else {
            const EntryList r = roles.AllEntries(word.text);
            for (int k = 0; k < r.count; ++k) {
                add(r.items[k].tag, std::log(static_cast<double>(table.TagFrequency(r.items[k].tag)) + r.count + 1) -
                                        std::log(r.items[k].frequency + 1.0));
            }
            // Role 0 weighs the word by its core frequency summed over all tags: entries of 5 and
            // 20 subtract ln 26. The count added to the role's total is still that of the role
            // entries.
            const EntryList c = core.AllEntries(word.text);
            double total = 0;
            for (int k = 0; k < c.count; ++k) total += c.items[k].frequency;
            if (c.count > 0) add(0, std::log(static_cast<double>(table.TagFrequency(0)) + r.count + 1) - std::log(total + 1));
            // A word that neither dictionary knows still needs one candidate for PlainViterbi.
            if (r.count == 0 && c.count == 0) add(0, 0);
        }
    }
    PlainViterbi(words, table);
}

// Reads the slot from the graph, since its tag decides where candidates come from: a negative tag
// gives the tag and a ready cost, a positive one the tag and a count, and 0 sends the word to the
// core dictionary. The returned cost is what the segmentations are ranked by, before the charge
// per word.
double PlainPartsOfSpeech(PlainSegmentation& words, const WordGraph& graph, const SegmenterModels& models) {
    for (PlainWord& word : words) {
        word.candidates.clear();
        const GraphWord& slot = graph.Slot(word.startAtom, word.endAtom - word.startAtom);
        if (slot.tag < 0) {
            word.candidates.push_back({-slot.tag, 0, slot.value, 0, -1});
        } else if (slot.tag > 0) {
            word.candidates.push_back(
                {slot.tag, 0, std::log(models.pos.TagFrequency(slot.tag) + 1.0) - std::log(slot.value + 1), 0, -1});
        } else {
            const EntryList e = models.core.AllEntries(word.text);
            for (int k = 0; k < e.count; ++k) {
                // For a tag counted 20 times and a word with two entries, this one of frequency
                // 10, the cost is ln 22 - ln 11, about 0.69.
                word.candidates.push_back({e.items[k].tag, 0,
                                           std::log(static_cast<double>(models.pos.TagFrequency(e.items[k].tag)) + e.count) -
                                               std::log(e.items[k].frequency + 1.0),
                                           0, -1});
            }
            if (e.count == 0) word.candidates.push_back({PackTag("xx"), 0, 0, 0, -1});
        }
    }
    return PlainViterbi(words, models.pos);
}

// The library's recognisers and printing over a plain segmentation.
struct Borrowed {
    std::vector<SegWord> words;
    Segmentation segmentation;
    explicit Borrowed(PlainSegmentation& plain) {
        for (std::size_t k = 0; k < plain.size(); ++k) {
            words.push_back({plain[k].text, plain[k].startAtom, plain[k].endAtom, static_cast<int>(k),
                             plain[k].candidates, plain[k].chosen});
        }
        // Assigned once the vector has stopped growing, so the segmentation gets the full list and
        // no later reallocation moves the words.
        segmentation.words = words;
    }
};

struct PlainResult {
    std::vector<std::vector<std::string>> firstSearch;
    std::vector<std::vector<std::string>> secondSearch;  // the best ten
    std::string text;
};

// The atom range tells apart words with equal text, such as two number placeholders in one
// sentence. The form must match that of the other Spans, or the comparisons fail.
std::vector<std::string> Spans(const PlainSegmentation& words) {
    std::vector<std::string> out;
    for (const PlainWord& w : words) out.push_back(std::string(w.text) + "@" + std::to_string(w.startAtom) + "-" + std::to_string(w.endAtom));
    return out;
}

// Searches the graph, passes every segmentation found to the person and place recognisers, then
// searches the same graph again and tags up to ten results from scratch.
PlainResult PlainAnalysis(const SegmenterModels& models, const std::string& sentence) {
    PlainResult result;
    CSegGraph atoms;
    atoms.SplitAtoms(std::string(kBeginMarker) + sentence + std::string(kEndMarker));
    WordGraph graph(atoms.atomCount);
    BuildWordGraph(atoms, models.core, graph);
    std::vector<std::unique_ptr<PlainNode>> store;
    std::vector<PlainSegmentation> first;
    // All first segmentations are copied before a recogniser gets the graph, so this search sees
    // dictionary words and atoms without recognised names.
    for (const auto& path : PlainSearch(graph, models, store)) first.push_back(Words(path));
    for (PlainSegmentation& words : first) {
        result.firstSearch.push_back(Spans(words));
        PlainRoles(words, models.person, models.personTable, models.core);
        // The temporary Borrowed lives until the end of the full expression, which covers the
        // call. The next PlainRoles clears the person roles before it fills in place roles.
        RecognisePersons(Borrowed(words).segmentation, graph);
        PlainRoles(words, models.place, models.placeTable, models.core);
        RecognisePlaces(Borrowed(words).segmentation, graph);
    }
    std::vector<std::unique_ptr<PlainNode>> store2;
    std::vector<std::pair<double, PlainSegmentation>> tagged;
    for (const auto& path : PlainSearch(graph, models, store2)) {
        if (tagged.size() == 10) break;
        PlainSegmentation words = Words(path);
        // The word count includes both markers; that adds the same amount to every segmentation
        // and leaves their order alone.
        const double cost = PlainPartsOfSpeech(words, graph, models) + kWordCost * static_cast<double>(words.size());
        result.secondSearch.push_back(Spans(words));
        tagged.emplace_back(cost, std::move(words));
    }
    // A stable sort keeps the search order among equal costs, so the better search result is
    // printed on a tie.
    std::stable_sort(tagged.begin(), tagged.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    result.text = RenderResult(Borrowed(tagged.front().second).segmentation, atoms);
    return result;
}

// ---- random models and sentences ------------------------------------------

const std::vector<std::string> kCharacters = {"张", "王", "李", "小", "明", "华", "国", "中", "人", "民", "大",
                                              "学", "生", "在", "北", "京", "上", "海", "市", "长", "的", "了",
                                              "是", "和", "有", "年", "月", "三", "十", "阿", "尔", "说", "会"};
const std::vector<std::string> kOthers = {"12", "ab", "，", "。", "３", "ＡＢ", "、", "点"};

ModelTables RandomModels(std::mt19937& random) {
    const auto pick = [&](const auto& items) { return items[random() % items.size()]; };
    const std::vector<std::string> tags = {"n", "v", "a", "d", "m", "q", "p", "u", "w", "nr", "ns"};
    // Repeated values make small counts likelier, and 0 exercises the added one in the logarithms.
    const std::vector<int> frequencies = {0, 1, 1, 5, 5, 20, 300};
    ModelTables tables;
    std::vector<std::string> words;
    for (const std::string& c : kCharacters) {
        // About one character in five gets no entry of its own, so sentences also contain unknown
        // characters.
        if (random() % 5 == 0) continue;
        words.push_back(c);
        for (int k = 0, n = 1 + random() % 3; k < n; ++k) tables.core.push_back({c, pick(tags), pick(frequencies)});
    }
    for (int k = 0; k < 60; ++k) {
        std::string word;
        for (int n = 0, length = 2 + random() % 3; n < length; ++n) word += pick(kCharacters);
        words.push_back(word);
        tables.core.push_back({word, pick(tags), pick(frequencies)});
    }
    tables.core.push_back({"，", "w", 50});
    // This is the tag 2 count that PlainLogProbability looks up for slots with a negative tag.
    tables.core.push_back({"未##数", "2", 7});
    tables.core.push_back({"始##始", "1", 100});
    // Both marker texts join the pool so that the random pairs below can begin or end with them.
    words.push_back("始##始");
    words.push_back("未##数");
    for (int k = 0; k < 300; ++k) tables.bigram.push_back({pick(words) + "@" + pick(words), "3", pick(frequencies)});

    std::vector<std::pair<std::string, std::int64_t>> tagCounts;
    std::vector<TransitionRow> transitions;
    for (const std::string& tag : tags) tagCounts.push_back({tag, 1 + random() % 100});
    tagCounts.push_back({"1", 50});
    tagCounts.push_back({"4", 50});
    for (int k = 0; k < 60; ++k) {
        transitions.push_back({pick(tags), pick(tags), static_cast<std::int64_t>(random() % 40)});
    }
    tables.pos = Table(tagCounts, transitions);

    const std::vector<std::string> personRoles = {"1", "2", "3", "4", "5", "6", "23", "24", "25"};
    for (const std::string& c : kCharacters) {
        if (random() % 3 == 0) tables.person.push_back({c, pick(personRoles), pick(frequencies)});
        if (random() % 3 == 0) tables.place.push_back({c, std::to_string(1 + random() % 3), pick(frequencies)});
    }
    const auto roleTable = [&](const std::vector<std::string>& roles) {
        // PlainRoles uses 0, 100 and 101 whatever the role dictionary holds, so each table counts
        // them, and the transitions may involve them too.
        std::vector<std::pair<std::string, std::int64_t>> counts = {{"0", 500}, {"100", 100}, {"101", 100}};
        std::vector<TransitionRow> rows;
        for (const std::string& role : roles) counts.push_back({role, 10 + random() % 100});
        std::vector<std::string> all = roles;
        all.insert(all.end(), {"0", "100", "101"});
        for (int k = 0; k < 40; ++k) rows.push_back({pick(all), pick(all), static_cast<std::int64_t>(random() % 50)});
        return Table(counts, rows);
    };
    tables.personTable = roleTable(personRoles);
    tables.placeTable = roleTable({"1", "2", "3"});
    return tables;
}

// Draws 0 to 29 pieces, so an empty sentence between the markers is possible; about one piece in
// eight comes from kOthers.
std::string RandomSentence(std::mt19937& random) {
    std::string sentence;
    for (int k = 0, n = random() % 30; k < n; ++k) {
        sentence += random() % 8 == 0 ? kOthers[random() % kOthers.size()] : kCharacters[random() % kCharacters.size()];
    }
    return sentence;
}

std::vector<std::vector<std::string>> Spans(const SegmentationList& list, std::size_t count) {
    std::vector<std::vector<std::string>> out;
    for (std::size_t s = 0; s < std::min(count, list.items.size()); ++s) {
        std::vector<std::string> words;
        for (const SegWord& w : list.items[s].words) {
            words.push_back(std::string(w.text) + "@" + std::to_string(w.startAtom) + "-" + std::to_string(w.endAtom));
        }
        out.push_back(words);
    }
    return out;
}

TEST(Reference, SharedComputationsGiveThePlainResults) {
    // The fixed seed repeats the same draws on each run, so a failing sentence can be reproduced.
    std::mt19937 random(20240601);
    int names = 0;
    int sentences = 0;
    for (int model = 0; model < 12; ++model) {
        const Analyser analyser(RandomModels(random));
        const SegmenterModels& models = analyser.Models();
        for (int k = 0; k < 40; ++k, ++sentences) {
            const std::string sentence = Gbk(RandomSentence(random));
            SCOPED_TRACE(Utf8(sentence));
            const PlainResult plain = PlainAnalysis(models, sentence);

            // The library's steps one by one, to compare the searches too.
            CSegGraph atoms;
            atoms.SplitAtoms(std::string(kBeginMarker) + sentence + std::string(kEndMarker));
            WordGraph graph(atoms.atomCount);
            BuildWordGraph(atoms, models.core, graph);
            // One cache serves both searches, with name recognition in between, so a probability
            // gone stale would show in the second comparison.
            BigramCache bigrams(graph.AtomCount(), models.core, models.bigram);
            SegmentationList first = SearchSegmentations(graph, models.core, bigrams);
            ASSERT_EQ(Spans(first, 200), plain.firstSearch);
            RecogniseNames(first, graph, models);
            const SegmentationList second = SearchSegmentations(graph, models.core, bigrams, 10);
            ASSERT_EQ(Spans(second, 10), plain.secondSearch);

            // Runs the whole analysis again from the raw sentence, independently of the steps
            // above.
            const std::string text = AnalyseSentence(models, sentence);
            ASSERT_EQ(Utf8(text), Utf8(plain.text));
            // Adds at most one per sentence, however many names it holds. With 12 * 40 = 480
            // sentences the check below needs more than 24.
            names += text.find("/nr") != std::string::npos || text.find("/ns") != std::string::npos;
        }
    }
    // The random models do recognise names, so the name steps were compared too.
    EXPECT_GT(names, sentences / 20);
}

}  // namespace
}  // namespace sirvan::test
