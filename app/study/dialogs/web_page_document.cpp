/*
 * Changes a page shown in the browser by sending it small scripts. Each method builds a JavaScript
 * call as text and hands it to scripts_; the work on the elements happens in functions the page
 * itself must provide. Calls that go through Run show the messages the page returns, while
 * PlacePopup ignores its answer and GetInnerHtml passes it to a callback. Repaint is the one
 * method that waits.
 */
#include "app/study/dialogs/web_page_document.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include "app/study/html/html_escape.h"
#include "platform/message_box.h"

namespace {

// Long enough for the page's next frames once the script has run.
constexpr int kPaintMilliseconds = 40;
// A page that does not answer (still loading another document) is not waited for longer.
constexpr int kLongestWaitMilliseconds = 2000;

QString Literal(std::u16string_view text) { return QString::fromStdU16String(study::JsStringLiteral(text)); }

// Builds function(a,b) with every argument turned into a string literal. The function name is
// pasted in as it stands, and numbers need another way, as in the SelectClause methods.
QString Call(const char* function, std::initializer_list<std::u16string_view> arguments) {
    QString call = QString::fromLatin1(function) + u'(';
    bool first = true;
    for (std::u16string_view argument : arguments) {
        if (!first) call += u',';
        call += Literal(argument);
        first = false;
    }
    return call + u')';
}

// An answer that is not a list of strings, such as null, converts to an empty list, so nothing is
// shown.
void ShowMessages(const QVariant& result) {
    for (const QString& message : result.toStringList()) platform::ShowMessage(message);
}

// The loop is also the timer's context object, so a timer still pending when the loop is destroyed
// is dropped and never fires on a dead loop.
void Wait(QEventLoop& loop, int milliseconds) {
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

void WebPageDocument::Run(const QString& call) { scripts_.Run(call, ShowMessages); }

void WebPageDocument::SetInnerHtml(std::u16string_view id, std::u16string_view html) {
    Run(Call("bridgeSetInnerHtml", {id, html}));
}

void WebPageDocument::SetBorders(const std::vector<study::ElementValue>& borders) {
    if (borders.empty()) return;
    QString list = QStringLiteral("[");
    for (const study::ElementValue& border : borders) {
        // The list starts with its opening bracket, so a size above 1 means an entry is already
        // there and a comma is due. Two borders give [[id,value],[id,value]], sent in a single
        // call.
        if (list.size() > 1) list += u',';
        list += u'[' + Literal(border.id) + u',' + Literal(border.value) + u']';
    }
    Run(QStringLiteral("bridgeSetBorders(") + list + QStringLiteral("])"));
}

void WebPageDocument::SetTextColours(std::u16string_view id, std::u16string_view colour, std::u16string_view background) {
    Run(Call("bridgeSetTextColours", {id, colour, background}));
}

void WebPageDocument::ReplaceOuterHtml(std::u16string_view id, std::u16string_view html) {
    Run(Call("bridgeReplaceOuterHtml", {id, html}));
}

void WebPageDocument::PlacePopup(std::u16string_view id) { scripts_.Run(Call("placePopup", {id})); }

// Shares its page function with SelectAdvancedClause. Only the style property, its two values and
// the failure text differ. The clause number goes in without quotes.
void WebPageDocument::SelectBeginnerClause(std::int32_t clause) {
    Run(QStringLiteral("bridgeSelectClause(%1,'border','thin solid #FFFFFF','thin solid #B0171F','put_border failed!')")
            .arg(clause));
}

void WebPageDocument::SelectAdvancedClause(std::int32_t clause) {
    Run(QStringLiteral("bridgeSelectClause(%1,'background','#FFFFFF','#F5DEB3','put_backgound_color failed!')")
            .arg(clause));
}

void WebPageDocument::Repaint() {
    QEventLoop loop;
    // The answer may come after the longest wait is over and the loop is gone. The guarded pointer
    // is then null and the late answer does nothing.
    QPointer<QEventLoop> waiting(&loop);
    scripts_.Run(QStringLiteral("0"), [waiting](const QVariant&) {
        if (waiting) waiting->quit();
    });
    // First waits for the trivial script's answer, at most 2000 ms, then 40 ms more for painting.
    // Other events are handled meanwhile, so the caller's state may change before this returns.
    Wait(loop, kLongestWaitMilliseconds);
    Wait(loop, kPaintMilliseconds);
}

void WebPageDocument::InsertIntoTag(std::u16string_view tag, std::u16string_view where, std::u16string_view html) {
    Run(Call("bridgeInsertIntoTag", {tag, where, html}));
}

void WebPageDocument::SetTagHeight(std::u16string_view tag, std::u16string_view value) {
    Run(Call("bridgeSetTagHeight", {tag, value}));
}

void WebPageDocument::SetBorder(std::u16string_view id, std::u16string_view value) {
    Run(Call("bridgeSetBorder", {id, value}));
}

void WebPageDocument::SetBackground(std::u16string_view id, std::u16string_view value) {
    Run(Call("bridgeSetBackground", {id, value}));
}

void WebPageDocument::ScrollToElement(std::u16string_view id) { Run(Call("bridgeScrollToElement", {id})); }

void WebPageDocument::GetInnerHtml(std::u16string_view id, std::function<void(std::optional<QString>)> done) {
    // The callback is moved into the handler because the answer can come after this method has
    // returned. A null or invalid answer shows a message and gives nullopt, so the caller can tell
    // a failed read from text.
    scripts_.Run(Call("bridgeGetInnerHtml", {id}), [done = std::move(done)](const QVariant& result) {
        if (result.isNull() || !result.isValid()) {
            platform::ShowMessage(QCoreApplication::translate("WebPageDocument", "IDispatch not found!"));
            done(std::nullopt);
            return;
        }
        done(result.toString());
    });
}
