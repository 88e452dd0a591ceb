// A learning page (Examples, HSK, Review): a study page whose verbs run with
// the lexicon, the examples on show and the learning pages' host.
#pragma once

#include <functional>

#include "app/pages/html/learning_pages.h"
#include "app/study/dialogs/study_page_dlg.h"

class CLearningPageDlg : public CStudyPageDlg {
protected:
    // The shown examples are shared by the learning pages and outlive them.
    CLearningPageDlg(QWidget* parent, PageServices& services, pages::ShownExamples& shownExamples,
                     PageBrowser start = PageBrowser::Blank)
        : CStudyPageDlg(parent, services, start), shownExamples_(shownExamples) {}

    using Verb = std::function<void(const pages::LearningContext& context, pages::LearningDocument& page)>;
    // Nothing happens before the lexicon is loaded.
    void RunVerb(const Verb& verb);

    pages::ShownExamples& shownExamples_;
};
