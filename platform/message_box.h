// Messages to the user: a box with an OK button, as every message of the
// program is shown.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <string>

#include "lexicon/reporter.h"

namespace platform {

// Blocks until the user presses OK. User-interface thread only.
void ShowMessage(const QString& text);

// The same for news that confirms what the user asked for: an information icon, not a warning.
void ShowInformation(const QString& text);

// Shows the message without waiting for OK: for news that must not stop the
// work in hand. Without a window system (a command-line run) it goes to standard error.
void ShowNotice(const QString& text);

// Shows the lexicon's messages on the user-interface thread, one box after
// the other in the order the messages were sent. A thread that reports (the
// loader) waits until its box has been closed, as it would for a box of its own;
// the user-interface thread's event loop must be running meanwhile.
class MessageBoxReporter : public QObject, public lexicon::Reporter {
public:
    explicit MessageBoxReporter(QObject* parent = nullptr);
    void message(const std::string& utf8text) override;

private:
    void enqueue(const QString& text);

    QStringList waiting_;
    bool showing_ = false;
};

}  // namespace platform
