/*
 * Converts the text once, then normalises and cuts its simplified and original forms separately.
 * Each simplified clause is segmented into words, and the original clause at the same position
 * then supplies how those words were written.
 */
#include "app/study/analyse_text.h"

#include "app/study/original_words.h"
#include "app/study/segment_clause.h"
#include "app/study/study_text.h"
#include "app/study/traditional.h"

namespace study {

std::vector<CClause> AnalyseText(CLexicon& lexicon, std::u16string_view text) {
    TraditionalConversion conversion = ConvertTraditional(lexicon.maps, text);
    std::vector<ClauseText> simplified = CutClauses(NormaliseStudyText(conversion.simplified));
    // Normalising and cutting look only at characters that both texts share,
    // so the original's clauses match the simplified ones.
    std::vector<ClauseText> original = CutClauses(NormaliseStudyText(conversion.original));
    std::vector<CClause> clauses;
    std::int32_t sentences = 0;
    for (std::size_t k = 0; k < simplified.size(); ++k) {
        const ClauseText& clause = simplified[k];
        // Only a clause that starts a sentence takes a number: starts of yes, no, yes give 1, 0,
        // 2.
        std::int32_t sentenceNumber = clause.startsSentence ? ++sentences : 0;
        clauses.push_back(SegmentClause(lexicon, static_cast<std::int32_t>(clauses.size()), sentenceNumber,
                                        clause.endsSentence, clause.startsParagraph, clause.text));
        // Needs the segmented words, so it follows the push; a missing original clause falls back
        // to the simplified text.
        AlignOriginalWords(clauses.back(), clause.text, k < original.size() ? original[k].text : clause.text);
    }
    return clauses;
}

}  // namespace study
