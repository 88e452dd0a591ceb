// Driving a page in a web view as a user would: script results waited for,
// the pointer moved and clicked with synthesised events on the view's input
// widget, at page coordinates scaled by the view's zoom.
#pragma once

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace page_driver {

inline QVariant Evaluate(QWebEnginePage* page, const QString& script) {
    QVariant result;
    QEventLoop loop;
    QPointer<QEventLoop> waiting(&loop);
    page->runJavaScript(script, [&result, waiting](const QVariant& value) {
        result = value;
        if (waiting) waiting->quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    return result;
}

inline void SendMouse(QWebEngineView* view, QEvent::Type type, QPointF cssPoint, Qt::MouseButton button) {
    const QPointF at = cssPoint * view->zoomFactor();
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent event(type, at, view->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(view->focusProxy(), &event);
}

inline void MoveTo(QWebEngineView* view, QPointF cssPoint) {
    SendMouse(view, QEvent::MouseMove, cssPoint, Qt::NoButton);
}

inline void Click(QWebEngineView* view, QPointF cssPoint) {
    MoveTo(view, cssPoint);
    SendMouse(view, QEvent::MouseButtonPress, cssPoint, Qt::LeftButton);
    SendMouse(view, QEvent::MouseButtonRelease, cssPoint, Qt::LeftButton);
}

// The centre of character `offset` of the first text inside element `id`, in page coordinates.
inline QPointF CharacterCentre(QWebEnginePage* page, const QString& id, int offset) {
    const QVariantList box = Evaluate(page, QStringLiteral("(function(id, offset) {"
                                                           "var r = document.createRange();"
                                                           "var n = document.getElementById(id).firstChild;"
                                                           "r.setStart(n, offset); r.setEnd(n, offset + 1);"
                                                           "var b = r.getBoundingClientRect();"
                                                           "return [b.left + b.width / 2, b.top + b.height / 2];"
                                                           "})('%1', %2)")
                                                .arg(id)
                                                .arg(offset))
                                 .toList();
    return box.size() == 2 ? QPointF(box[0].toDouble(), box[1].toDouble()) : QPointF();
}

inline bool Load(QWebEngineView* view, const QUrl& url) {
    QSignalSpy loaded(view->page(), &QWebEnginePage::loadFinished);
    view->setUrl(url);
    return loaded.wait(15000);
}

}  // namespace page_driver
