// Presses OK on every message box as soon as it shows and keeps its text, so
// tests can run code that reports through message boxes.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

class MessageBoxWatcher : public QObject {
public:
    MessageBoxWatcher() {
        connect(&poll_, &QTimer::timeout, this, &MessageBoxWatcher::pressOk);
        poll_.start(20);
    }

    const QStringList& texts() const { return texts_; }
    const QList<QMessageBox::Icon>& icons() const { return icons_; }

private:
    void pressOk() {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(window);
            if (box == nullptr || !box->isVisible()) continue;
            texts_.append(box->text());
            icons_.append(box->icon());
            box->button(QMessageBox::Ok)->click();
        }
    }

    QTimer poll_;
    QStringList texts_;
    QList<QMessageBox::Icon> icons_;
};
