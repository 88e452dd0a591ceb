/*
 * Maps gold words to the units the segmenter's graph can hold. A word with a dictionary row passes
 * through whole; another is split into atoms, which become placeholders or are gathered into runs
 * of Chinese characters. Positions within a token's text are moved to clause offsets before a unit
 * is returned, so the units of several tokens can simply be strung together.
 */
#include "graph_units.h"

#include "seg_graph.h"
#include "sirvan/gbk_class.h"
#include "sirvan/model_layout.h"

namespace segtrain {
namespace {

bool HasRow(std::string_view text) { return sirvan::RowOf(text).has_value(); }

// The word graph writes 月 over the atoms 月份, so the graph never holds 月份.
std::string GraphForm(std::string word) {
    static const std::string kMonthWord = "\xD4\xC2\xB7\xDD";  // 月份
    return word == kMonthWord ? word.substr(0, 2) : word;
}

}  // namespace

std::vector<Atom> SplitAtoms(std::string_view text) {
    sirvan::CSegGraph graph;
    graph.SplitAtoms(text);
    std::vector<Atom> atoms;
    // The graph gives atom texts without positions, so these are summed up from the sizes; the
    // spans follow each other without a gap.
    std::size_t begin = 0;
    for (int k = 0; k < graph.atomCount; ++k) {
        atoms.push_back({{begin, begin + graph.atoms[k].size()}, graph.atomTypes[k]});
        begin += graph.atoms[k].size();
    }
    return atoms;
}

GraphUnit PlaceholderUnit(std::string_view text, const Atom& atom) {
    std::string_view surface = text.substr(atom.span.begin, atom.span.end - atom.span.begin);
    switch (atom.type) {
        case sirvan::kClassSingleByte:
            // One character outside this set makes the atom a string: "-12" is a number, "3.5" and
            // "A4" are not.
            if (surface.find_first_not_of("+-1234567890") == std::string_view::npos)
                return {std::string(kNumberWord), sirvan::PackTag("m"), atom.span};
            return {std::string(kStringWord), sirvan::PackTag("nx"), atom.span};
        case sirvan::kClassLetter:
            return {std::string(kStringWord), sirvan::PackTag("nx"), atom.span};
        case sirvan::kClassNumber:
        case sirvan::kClassIndex:
            return {std::string(kNumberWord), sirvan::PackTag("m"), atom.span};
        case sirvan::kClassOther:
            // The class number itself serves as the tag here, without PackTag.
            return {std::string(surface), sirvan::kClassOther, atom.span};
        default:  // a Chinese character outside GB2312: no dictionary knows it
            return {std::string(surface), sirvan::PackTag("xx"), atom.span};
    }
}

std::vector<GraphUnit> GraphUnits(const GoldToken& token) {
    const std::string& text = token.text;
    const std::int32_t tag = sirvan::PackTag(token.tag);
    auto shifted = [&](Span span) { return Span{token.span.begin + span.begin, token.span.begin + span.end}; };
    // The form may be shorter than the span: 月份 is looked up as 月 but still covers four bytes of
    // the clause.
    if (HasRow(text)) return {{GraphForm(text), tag, token.span}};

    std::vector<GraphUnit> units;
    std::vector<Atom> atoms = SplitAtoms(text);
    for (std::size_t k = 0; k < atoms.size(); ++k) {
        std::string_view surface(text.data() + atoms[k].span.begin, atoms[k].span.end - atoms[k].span.begin);
        bool filed = atoms[k].type == sirvan::kClassChinese || atoms[k].type == sirvan::kClassDelimiter;
        // Even a Chinese character or delimiter becomes a placeholder unit when it has no row, as
        // no dictionary lookup could start from it.
        if (!filed || !HasRow(surface)) {
            GraphUnit unit = PlaceholderUnit(text, atoms[k]);
            // Moved only after PlaceholderUnit has run, since that reads the surface from the
            // token's text by the unshifted span.
            unit.span = shifted(unit.span);
            units.push_back(std::move(unit));
            continue;
        }
        // A delimiter stands alone; a run of Chinese characters is one word.
        std::size_t last = k;
        // The run ends at the first atom that is not Chinese or has no row. In １９９８年底 the number
        // becomes one placeholder unit, and 年底 follows as one unit with the token's tag.
        if (atoms[k].type == sirvan::kClassChinese)
            while (last + 1 < atoms.size() && atoms[last + 1].type == sirvan::kClassChinese &&
                   HasRow(std::string_view(text).substr(atoms[last + 1].span.begin, 2)))
                ++last;
        Span span{atoms[k].span.begin, atoms[last].span.end};
        units.push_back({GraphForm(text.substr(span.begin, span.end - span.begin)), tag, shifted(span)});
        // Resumes at the run's last atom; the loop's increment then steps past it.
        k = last;
    }
    return units;
}

std::vector<GraphUnit> ClauseUnits(const std::vector<GoldToken>& tokens) {
    std::vector<GraphUnit> units;
    for (const GoldToken& token : tokens)
        for (GraphUnit& unit : GraphUnits(token)) units.push_back(std::move(unit));
    return units;
}

}  // namespace segtrain
