// The loaded document of a page, as the program changes it in place (the DOM
// bridge). The operations go into the page in the order they are called.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace study {

// One style value for one element.
struct ElementValue {
    std::u16string id;
    std::u16string value;
    bool operator==(const ElementValue&) const = default;
};

class PageDocument {
public:
    virtual ~PageDocument() = default;

    // A missing element is passed over.
    virtual void SetInnerHtml(std::u16string_view id, std::u16string_view html) = 0;
    // set-border for each element in turn.
    virtual void SetBorders(const std::vector<ElementValue>& borders) = 0;
    virtual void SetTextColours(std::u16string_view id, std::u16string_view colour, std::u16string_view background) = 0;
    virtual void ReplaceOuterHtml(std::u16string_view id, std::u16string_view html) = 0;
    // Shows the word's filled pop-up next to the word (what the page's lookup
    // leaves to the program, which fills the box first).
    virtual void PlacePopup(std::u16string_view id) = 0;
    virtual void SelectBeginnerClause(std::int32_t clause) = 0;
    virtual void SelectAdvancedClause(std::int32_t clause) = 0;
    // Returns once every change so far is on the screen.
    virtual void Repaint() = 0;
};

}  // namespace study
