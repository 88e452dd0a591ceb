/*
 * Plain forwards to the document given at construction, with arguments unchanged. That document is
 * held by reference and not owned, so it must outlive this object. LoadPage and ReadInnerHtml get
 * no definition here, which leaves the class abstract until a derived class supplies them.
 */
#include "app/pages/html/bridged_document.h"

namespace pages {

void BridgedLearningDocument::SetInnerHtml(std::u16string_view id, std::u16string_view html) {
    bridge_.SetInnerHtml(id, html);
}

void BridgedLearningDocument::SetBorders(const std::vector<study::ElementValue>& borders) {
    bridge_.SetBorders(borders);
}

void BridgedLearningDocument::SetTextColours(std::u16string_view id, std::u16string_view colour,
                                             std::u16string_view background) {
    bridge_.SetTextColours(id, colour, background);
}

void BridgedLearningDocument::ReplaceOuterHtml(std::u16string_view id, std::u16string_view html) {
    bridge_.ReplaceOuterHtml(id, html);
}

void BridgedLearningDocument::PlacePopup(std::u16string_view id) { bridge_.PlacePopup(id); }

void BridgedLearningDocument::SelectBeginnerClause(std::int32_t clause) { bridge_.SelectBeginnerClause(clause); }

void BridgedLearningDocument::SelectAdvancedClause(std::int32_t clause) { bridge_.SelectAdvancedClause(clause); }

void BridgedLearningDocument::Repaint() { bridge_.Repaint(); }

}  // namespace pages
