#include "app/study/analyse_text.h"

#include "app/study/segment_clause.h"
#include "app/study/study_text.h"
#include "app/study/traditional.h"

namespace study {

std::vector<CClause> AnalyseText(CLexicon& lexicon, std::u16string_view text) {
    std::u16string normalised = NormaliseStudyText(ConvertTraditional(lexicon.maps, text).simplified);
    std::vector<CClause> clauses;
    std::int32_t sentences = 0;
    for (const ClauseText& clause : CutClauses(normalised)) {
        std::int32_t sentenceNumber = clause.startsSentence ? ++sentences : 0;
        clauses.push_back(SegmentClause(lexicon, static_cast<std::int32_t>(clauses.size()), sentenceNumber,
                                        clause.endsSentence, clause.startsParagraph, clause.text));
    }
    return clauses;
}

}  // namespace study
