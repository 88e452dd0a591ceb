/*
 * Shows the Advanced page and passes its verbs to the study code together with the shared clauses
 * and the page's own state. That state lasts from one verb to the next and is reset with each page
 * load.
 */
#include "app/study/dialogs/explain_dlg.h"

#include "app/frame/page_zoom.h"
#include "app/frame/page_view.h"

#include "app/frame/page_services.h"
#include "app/pages/vocabulary/vocabulary_button.h"
#include "app/study/dialogs/study_host.h"

CExplainDlg::CExplainDlg(QWidget* parent, PageServices& services) : CStudyPageDlg(parent, services) {
    new CVocabularyButton(this, services);
    RememberPageZoom(this, browser(), QStringLiteral("zoom_advanced"));
}

void CExplainDlg::LoadPage(const std::u16string& html) {
    // Reset before loading, so no verb on the new page meets old state.
    state_ = {};
    CStudyPageDlg::LoadPage(html);
}

void CExplainDlg::OnVerb(const study::AppAddress& address) {
    study::CLexicon* lexicon = services().lexicon();
    if (!lexicon) return;
    StudyHost host(services());
    study::DoAdvancedVerb({*lexicon, services().clauses(), host}, document(), state_, address);
}
