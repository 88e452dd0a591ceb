/*
 * Writes the Examples page for a query, and turns search box text into such a query. The corpus
 * search returns an HTML fragment and leaves its sentences in the caller's list; the fragment is
 * converted to Unicode, wrapped in a div and put through the page template. The page's verbs look
 * words up in that list by position, so the page and the list have to come from the same search.
 */
#include "app/pages/html/examples_page.h"

#include "app/pages/html/learning_text.h"
#include "app/study/html/page_template.h"
#include "app/study/html/page_text.h"
#include "app/study/segment_clause.h"
#include "lexicon/corpus/example_search.h"

namespace pages {

std::u16string BuildExamplesPage(study::CLexicon& lexicon, ShownExamples& shownExamples, std::string_view query,
                                 const LearningFonts& fonts, std::u16string_view head) {
    std::string fragment = lexicon::findExampleSentences(lexicon.exampleCorpus, shownExamples, query, false);
    std::u16string body = u"<div style='padding: 0px 5px 5px 5px;'>" + std::u16string(head) +
                          study::ToUnicode(lexicon, fragment) + u"</div>";
    std::u16string parameters = u"&<-NormalColor->=05569D&<-CnFont->=" + FontSize(fonts.examplesChinese) +
                                u"&<-KeywordColor->=FF7E00&<-EnColor->=000000&<-EnFont->=" +
                                FontSize(fonts.examplesEnglish) +
                                u"&<-DisplayAnalysis->=none&<-DisplayPOS->=none&<-ci->=0000FF&<-pinyin->=A020F0"
                                u"&<-definition->=000000&<-DicCnSize->=24px&<-DicPySize->=24px&<-DicEnSize->=18px";
    return study::ApplyTemplate(study::kPageTemplate, body, parameters);
}

std::string ExamplesQuery(study::CLexicon& lexicon, std::u16string_view boxText) {
    std::u16string text;
    // The ideographic space U+3000 goes as well as the ASCII one, so the segmenter alone decides
    // where words split. Tokens A and B give " A B".
    for (char16_t unit : boxText)
        if (unit != u' ' && unit != u'\u3000') text += unit;
    std::string query;
    for (const study::Token& token : study::Tokenise(study::SegmentText(lexicon, text))) query += " " + token.word;
    return query;
}

}  // namespace pages
