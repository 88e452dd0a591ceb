/*
 * Forwards the learning pages' document calls to the study page that owns the browser, nearly all
 * of them to its DOM bridge. LoadPage goes to the page itself, and ReadInnerHtml delivers its text
 * through a callback.
 */
#include "app/pages/dialogs/learning_document.h"

#include "app/study/dialogs/study_page_dlg.h"

void CLearningDocument::SetInnerHtml(std::u16string_view id, std::u16string_view html) {
    page_.document().SetInnerHtml(id, html);
}

void CLearningDocument::SetBorders(const std::vector<study::ElementValue>& borders) {
    page_.document().SetBorders(borders);
}

void CLearningDocument::SetTextColours(std::u16string_view id, std::u16string_view colour,
                                       std::u16string_view background) {
    page_.document().SetTextColours(id, colour, background);
}

void CLearningDocument::ReplaceOuterHtml(std::u16string_view id, std::u16string_view html) {
    page_.document().ReplaceOuterHtml(id, html);
}

void CLearningDocument::PlacePopup(std::u16string_view id) { page_.document().PlacePopup(id); }

void CLearningDocument::SelectBeginnerClause(std::int32_t clause) { page_.document().SelectBeginnerClause(clause); }

void CLearningDocument::SelectAdvancedClause(std::int32_t clause) { page_.document().SelectAdvancedClause(clause); }

void CLearningDocument::Repaint() { page_.document().Repaint(); }

void CLearningDocument::LoadPage(std::u16string_view html) { page_.LoadPage(std::u16string(html)); }

// A missing element has shown its message already.
void CLearningDocument::ReadInnerHtml(std::u16string_view id, std::function<void(std::u16string_view html)> answer) {
    // The callback holds answer but not this object, so it does not need the object to live on.
    // For a missing element answer is never called. The view it gets lasts only for that call, so
    // text to be kept must be copied.
    page_.document().GetInnerHtml(id, [answer = std::move(answer)](std::optional<QString> html) {
        if (html) answer(html->toStdU16String());
    });
}
