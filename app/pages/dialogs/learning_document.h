// A learning page's document in its browser: the study pages' DOM bridge,
// the page's own loading, and element reads that answer once the page has.
#pragma once

#include "app/pages/html/learning_pages.h"

class CStudyPageDlg;

class CLearningDocument : public pages::LearningDocument {
public:
    explicit CLearningDocument(CStudyPageDlg& page) : page_(page) {}

    void SetInnerHtml(std::u16string_view id, std::u16string_view html) override;
    void SetBorders(const std::vector<study::ElementValue>& borders) override;
    void SetTextColours(std::u16string_view id, std::u16string_view colour, std::u16string_view background) override;
    void ReplaceOuterHtml(std::u16string_view id, std::u16string_view html) override;
    void PlacePopup(std::u16string_view id) override;
    void SelectBeginnerClause(std::int32_t clause) override;
    void SelectAdvancedClause(std::int32_t clause) override;
    void Repaint() override;

    void LoadPage(std::u16string_view html) override;
    void ReadInnerHtml(std::u16string_view id, std::function<void(std::u16string_view html)> answer) override;

private:
    CStudyPageDlg& page_;
};
