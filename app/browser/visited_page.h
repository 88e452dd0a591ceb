// The mouse-over dictionary's changes to the document loaded in the browser
// tab, a page of any origin. The page answers asynchronously: each operation
// reports its outcome to a callback.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "app/frame/page_scripts.h"

class QWebEnginePage;

class VisitedPage {
public:
    enum class Injection { PresentOn, PresentOff, Inserted, Failed };

    // The texts are built once, when the browser tab starts.
    VisitedPage(QWebEnginePage* page, std::u16string elements, std::u16string styleRule, std::u16string script);

    // Empties the pop-up of a page that has it; else adds the elements, the
    // style rule and the script and attaches the handler. A failure's
    // messages are shown before done is called.
    void Inject(std::function<void(Injection)> done);

    // The switch's content; done(false) when the page has no switch.
    void SetSwitch(bool on, std::function<void(bool)> done);

    // Hides the pop-up; done is called once the page has done so.
    void HidePopup(std::function<void()> done);

    // Fills and shows the pop-up of the hovered character and highlights its
    // word, which reaches that many characters before and after it; an empty html hides both.
    void AnswerLookup(const std::u16string& character, const std::u16string& html, std::size_t before,
                      std::size_t after);

    // Moves the highlight to the next (1) or previous (-1) word, which is looked up.
    void Step(int direction);

private:
    void Attach();
    void Run(const std::u16string& code, std::function<void(const QVariant&)> done);

    PageScripts scripts_;
    std::u16string elements_;
    std::u16string styleRule_;
    std::u16string script_;
};
