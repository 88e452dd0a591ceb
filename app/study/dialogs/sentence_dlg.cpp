#include "app/study/dialogs/sentence_dlg.h"

#include "app/frame/page_services.h"
#include "app/study/dialogs/study_host.h"

void CSentenceDlg::OnVerb(const study::AppAddress& address) {
    study::CLexicon* lexicon = services().lexicon();
    if (!lexicon) return;
    StudyHost host(services());
    study::DoBeginnerVerb({*lexicon, services().clauses(), host}, document(), address);
}
