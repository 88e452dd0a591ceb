#include "app/study/dialogs/sentence_dlg.h"

#include "app/shell/tavelin_dlg.h"
#include "app/study/dialogs/study_host.h"

void CSentenceDlg::OnVerb(const study::AppAddress& address) {
    CTavelinDlg* main = mainWindow();
    if (!main->lexicon()) return;
    CStudyHost host(main);
    study::DoBeginnerVerb({*main->lexicon(), main->clauses(), host}, document(), address);
}
