/*
 * Joins a learning page to the study dialog that shows it: a whole page is loaded through the
 * dialog, and elements are read through the dialog's document, which also serves as the base
 * class's bridge.
 */
#include "app/pages/dialogs/web_learning_document.h"

#include "app/study/dialogs/study_page_dlg.h"

WebLearningDocument::WebLearningDocument(CStudyPageDlg& page) : BridgedLearningDocument(page.document()), page_(page) {}

void WebLearningDocument::LoadPage(std::u16string_view html) { page_.LoadPage(std::u16string(html)); }

// A missing element has shown its message already.
void WebLearningDocument::ReadInnerHtml(std::u16string_view id, std::function<void(std::u16string_view html)> answer) {
    // The callback is moved into the lambda so that it still exists if the answer comes after this
    // call returns.
    page_.document().GetInnerHtml(id, [answer = std::move(answer)](std::optional<QString> html) {
        if (html) answer(html->toStdU16String());
    });
}
