// A learning page's document in its browser: the study pages' DOM bridge,
// the page's own loading, and element reads that answer once the page has.
#pragma once

#include "app/pages/html/bridged_document.h"

class CStudyPageDlg;

class WebLearningDocument : public pages::BridgedLearningDocument {
public:
    explicit WebLearningDocument(CStudyPageDlg& page);

    void LoadPage(std::u16string_view html) override;
    void ReadInnerHtml(std::u16string_view id, std::function<void(std::u16string_view html)> answer) override;

private:
    CStudyPageDlg& page_;
};
