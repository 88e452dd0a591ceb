/*
 * Sends the mouse-over dictionary's calls to the loaded page and turns the answers into callbacks
 * or message boxes. Each operation builds its code with a function of the browser namespace and
 * passes it to Run(). Inject() has the longest path: when the page reports that the parts were
 * inserted, it goes on to Attach(), which may run the script a second way.
 */
#include "app/browser/visited_page.h"

#include <QCoreApplication>
#include <QVariant>

#include "app/browser/core/visited_page_calls.h"
#include "platform/message_box.h"

namespace {

// An invalid result converts to an empty list, so no message appears.
void ShowMessages(const QVariant& messages) {
    for (const QString& message : messages.toStringList()) platform::ShowMessage(message);
}

}  // namespace

VisitedPage::VisitedPage(QWebEnginePage* page, std::u16string elements, std::u16string styleRule, std::u16string script)
    : scripts_(page), elements_(std::move(elements)), styleRule_(std::move(styleRule)), script_(std::move(script)) {}

void VisitedPage::Run(const std::u16string& code, std::function<void(const QVariant&)> done) {
    scripts_.Run(QString::fromStdU16String(code), std::move(done));
}

void VisitedPage::Inject(std::function<void(Injection)> done) {
    Run(browser::InjectionCall(elements_, styleRule_, script_), [this, done](const QVariant& result) {
        // A result that is not a map becomes an empty one; its state is then empty too and the
        // outcome is Failed.
        const QVariantMap outcome = result.toMap();
        const QString state = outcome.value(QStringLiteral("state")).toString();
        if (state == QLatin1String("present")) {
            done(outcome.value(QStringLiteral("on")).toBool() ? Injection::PresentOn : Injection::PresentOff);
        } else if (state == QLatin1String("inserted")) {
            // Attach() only starts its call, so Inserted does not mean that the handler is
            // attached; a failure there is shown by Attach() itself.
            Attach();
            done(Injection::Inserted);
        } else {
            // A page in the middle of being replaced answers nothing.
            ShowMessages(outcome.value(QStringLiteral("messages")));
            done(Injection::Failed);
        }
    });
}

// The appended script defines tavelin_ae unless the page's content security
// policy keeps inline scripts from running; the program's own scripts are
// not bound by it, so then the program runs the same script itself.
void VisitedPage::Attach() {
    Run(browser::AttachCall(), [this](const QVariant& result) {
        // "called" means the handler is attached, "missing" that the script's function is not
        // defined, which leads to the second attempt below; other answers count as failure.
        if (result.toString() == QLatin1String("called")) return;
        if (result.toString() != QLatin1String("missing")) {
            platform::ShowMessage(QCoreApplication::translate("VisitedPage", "Invoke fails!"));
            return;
        }
        Run(browser::DefineAndAttachCall(script_), [](const QVariant& defined) {
            if (defined.toString() != QLatin1String("called"))
                platform::ShowMessage(QCoreApplication::translate("VisitedPage", "Invoke fails!"));
        });
    });
}

void VisitedPage::SetSwitch(bool on, std::function<void(bool)> done) {
    // An invalid answer reads as false, the same as a page without the switch.
    Run(browser::SwitchCall(on ? u"1" : u"0"), [done](const QVariant& found) { done(found.toBool()); });
}

void VisitedPage::HidePopup(std::function<void()> done) {
    Run(browser::HidePopupCall(), [done](const QVariant&) { done(); });
}

void VisitedPage::AnswerLookup(const std::u16string& character, const std::u16string& html, std::size_t before,
                               std::size_t after) {
    // Strings that the page returns are shown as messages.
    Run(browser::LookupAnswerCall(character, html, before, after), ShowMessages);
}

// The answer is dropped, so a step that fails shows no message.
void VisitedPage::Step(int direction) { Run(browser::StepCall(direction), [](const QVariant&) {}); }
