/*
 * Puts messages in front of the user, either as a modal box that holds the caller, as a box that
 * does not, or on standard error when there is no QApplication. MessageBoxReporter adds a route
 * for other threads: message() hands the text to the thread the reporter belongs to, where
 * enqueue() shows the waiting texts in turn.
 */
#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <cstdio>

namespace platform {

namespace {

void ShowModal(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QStringLiteral("Tavelin"), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

}  // namespace

void ShowMessage(const QString& text) { ShowModal(QMessageBox::Warning, text); }

void ShowInformation(const QString& text) { ShowModal(QMessageBox::Information, text); }

void ShowNotice(const QString& text) {
    // The cast also fails for a plain QCoreApplication, under which no widget may be created.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Tavelin"), text, QMessageBox::Ok,
                                QApplication::activeWindow());
    // Nothing keeps the pointer once this function returns, so the box must free itself when
    // closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

MessageBoxReporter::MessageBoxReporter(QObject* parent) : QObject(parent) {}

void MessageBoxReporter::message(const std::string& utf8text) {
    const QString text = QString::fromStdString(utf8text);
    // A blocking queued call to one's own thread would deadlock, so the reporter's thread calls
    // enqueue directly.
    if (QThread::currentThread() == thread())
        enqueue(text);
    else
        QMetaObject::invokeMethod(this, [this, text] { enqueue(text); }, Qt::BlockingQueuedConnection);
}

// A message arriving while a box is open (its event loop runs) waits for that
// box to close instead of opening a second one over it.
void MessageBoxReporter::enqueue(const QString& text) {
    waiting_.append(text);
    if (showing_) return;
    showing_ = true;
    while (!waiting_.isEmpty()) ShowMessage(waiting_.takeFirst());
    showing_ = false;
}

}  // namespace platform
