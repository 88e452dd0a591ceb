/*
 * Compares predicted words with gold words by byte span and accumulates hits and totals over
 * clauses. Add turns both lists into maps keyed by span, counts words, tags and names from them,
 * and may be called any number of times before Print. The ratios are taken from the summed counts,
 * so long clauses weigh more than short ones.
 */
#include "scoring.h"

#include <iomanip>
#include <map>
#include <utility>

namespace segtrain {
namespace {

// Zero for both would divide by zero, so it gives 0.
double Harmonic(double p, double r) { return p + r == 0 ? 0.0 : 2 * p * r / (p + r); }

using SpanKey = std::pair<std::size_t, std::size_t>;

// Of two words with the same span, the later tag stays and the span counts once.
std::map<SpanKey, std::string> ByTheirSpan(const std::vector<GoldWord>& words) {
    std::map<SpanKey, std::string> out;
    for (const GoldWord& word : words) out[{word.span.begin, word.span.end}] = word.tag;
    return out;
}

// A name needs both span and tag to hit: a gold nr word predicted as ns adds to the recall total
// of nr and the precision total of ns, with no hit in either.
void CountNames(const std::map<SpanKey, std::string>& gold, const std::map<SpanKey, std::string>& predicted,
                const std::string& tag, NameFigures& figures) {
    for (const auto& [span, predictedTag] : predicted) {
        if (predictedTag != tag) continue;
        ++figures.precision.total;
        auto found = gold.find(span);
        if (found != gold.end() && found->second == tag) ++figures.precision.hits;
    }
    for (const auto& [span, goldTag] : gold) {
        if (goldTag != tag) continue;
        ++figures.recall.total;
        auto found = predicted.find(span);
        if (found != predicted.end() && found->second == tag) ++figures.recall.hits;
    }
}

void PrintNames(std::ostream& out, const char* what, const NameFigures& names) {
    out << "  " << what << " names: P " << names.precision.Value() << " (" << names.precision.hits << "/"
        << names.precision.total << ")  R " << names.recall.Value() << " (" << names.recall.hits << "/"
        << names.recall.total << ")  F " << names.F() << '\n';
}

}  // namespace

double NameFigures::F() const { return Harmonic(precision.Value(), recall.Value()); }

double Scores::F1() const { return Harmonic(precision.Value(), recall.Value()); }

void Scores::Add(const std::string& clauseText, const std::vector<GoldWord>& gold,
                 const std::vector<GoldWord>& predicted, const std::unordered_set<std::string>& vocabulary) {
    ++lines;
    std::map<SpanKey, std::string> goldSpans = ByTheirSpan(gold);
    std::map<SpanKey, std::string> predictedSpans = ByTheirSpan(predicted);
    // Gold [0,4) [4,6) against predicted [0,2) [2,4) [4,6) gives precision 1/3, recall 1/2 and F1
    // 0.4. Tags are judged only on shared spans, so the tagging total grows with the precision
    // hits.
    for (const auto& [span, tag] : predictedSpans) {
        ++precision.total;
        auto found = goldSpans.find(span);
        if (found == goldSpans.end()) continue;
        ++precision.hits;
        ++tagging.total;
        if (found->second == tag) ++tagging.hits;
    }
    for (const auto& [span, tag] : goldSpans) {
        bool found = predictedSpans.count(span) > 0;
        ++recall.total;
        recall.hits += found;
        // Spans must be offsets into clauseText, as the word is cut out of it here.
        if (vocabulary.count(clauseText.substr(span.first, span.second - span.first)) == 0) {
            ++oovRecall.total;
            oovRecall.hits += found;
        }
    }
    CountNames(goldSpans, predictedSpans, "nr", persons);
    CountNames(goldSpans, predictedSpans, "ns", places);
}

void Scores::Print(std::ostream& out, const std::string& title, bool withTags) const {
    // PrintNames relies on this format for its figures as well.
    out << std::fixed << std::setprecision(4);
    out << title << " (" << lines << " lines, " << recall.total << " gold words)\n";
    out << "  words: P " << precision.Value() << "  R " << recall.Value() << "  F1 " << F1() << "  OOV recall "
        << oovRecall.Value() << " (" << oovRecall.hits << "/" << oovRecall.total << ")\n";
    if (!withTags) return;
    out << "  tagging on correctly cut words: " << tagging.Value() << " (" << tagging.hits << "/" << tagging.total
        << ")\n";
    PrintNames(out, "person", persons);
    PrintNames(out, "place", places);
}

}  // namespace segtrain
