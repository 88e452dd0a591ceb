// The DOM bridge over a page in a browser control: each operation runs one of
// the template's bridge functions in the page, with every value passed as a
// JavaScript string literal; a step that fails shows its message.
#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "app/frame/page_scripts.h"
#include "app/study/html/page_document.h"

class QWebEnginePage;

class WebPageDocument : public study::PageDocument {
public:
    explicit WebPageDocument(QWebEnginePage* page) : scripts_(page) {}

    void SetInnerHtml(std::u16string_view id, std::u16string_view html) override;
    void SetBorders(const std::vector<study::ElementValue>& borders) override;
    void SetTextColours(std::u16string_view id, std::u16string_view colour, std::u16string_view background) override;
    void ReplaceOuterHtml(std::u16string_view id, std::u16string_view html) override;
    void PlacePopup(std::u16string_view id) override;
    void SelectBeginnerClause(std::int32_t clause) override;
    void SelectAdvancedClause(std::int32_t clause) override;
    void Repaint() override;

    void InsertIntoTag(std::u16string_view tag, std::u16string_view where, std::u16string_view html);
    void SetTagHeight(std::u16string_view tag, std::u16string_view value);
    void SetBorder(std::u16string_view id, std::u16string_view value);
    void SetBackground(std::u16string_view id, std::u16string_view value);
    void ScrollToElement(std::u16string_view id);
    // The element's inner HTML, or nothing (after the message) when it is missing.
    void GetInnerHtml(std::u16string_view id, std::function<void(std::optional<QString>)> done);

private:
    // Runs the call and shows the messages it returns.
    void Run(const QString& call);

    PageScripts scripts_;
};
