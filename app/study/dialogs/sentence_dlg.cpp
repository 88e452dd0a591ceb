/*
 * Shows the Beginner page and hands its verbs to the study code with the shared clauses. It keeps
 * no page state between verbs, and ignores them while there is no lexicon.
 */
#include "app/study/dialogs/sentence_dlg.h"

#include "app/frame/page_zoom.h"
#include "app/frame/page_view.h"

#include "app/frame/page_services.h"
#include "app/study/dialogs/study_host.h"

CSentenceDlg::CSentenceDlg(QWidget* parent, PageServices& services) : CStudyPageDlg(parent, services) {
    RememberPageZoom(this, browser(), QStringLiteral("zoom_beginner"));
}

void CSentenceDlg::OnVerb(const study::AppAddress& address) {
    study::CLexicon* lexicon = services().lexicon();
    if (!lexicon) return;
    StudyHost host(services());
    study::DoBeginnerVerb({*lexicon, services().clauses(), host}, document(), address);
}
