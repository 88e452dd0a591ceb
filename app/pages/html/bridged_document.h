// A learning page's document whose DOM bridge is another page document: the
// bridge operations go to it, the loading and reading stay with the page.
#pragma once

#include "app/pages/html/learning_pages.h"

namespace pages {

class BridgedLearningDocument : public LearningDocument {
public:
    explicit BridgedLearningDocument(study::PageDocument& bridge) : bridge_(bridge) {}

    void SetInnerHtml(std::u16string_view id, std::u16string_view html) override;
    void SetBorders(const std::vector<study::ElementValue>& borders) override;
    void SetTextColours(std::u16string_view id, std::u16string_view colour, std::u16string_view background) override;
    void ReplaceOuterHtml(std::u16string_view id, std::u16string_view html) override;
    void PlacePopup(std::u16string_view id) override;
    void SelectBeginnerClause(std::int32_t clause) override;
    void SelectAdvancedClause(std::int32_t clause) override;
    void Repaint() override;

private:
    study::PageDocument& bridge_;
};

}  // namespace pages
