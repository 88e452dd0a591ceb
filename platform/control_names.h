// What makes a control usable without the mouse or the eyes: the name screen
// readers read, a tooltip, and the keys that work it.
#pragma once

#include <QKeySequence>
#include <QString>
#include <functional>

class QWidget;

namespace platform {

// The name is the control's accessible name and its tooltip, which also shows
// the key when there is one.
void NameControl(QWidget* control, const QString& name, const QKeySequence& key = {});

// A key that runs the command while the owner is shown in the active window.
void AddShortcut(QWidget* owner, const QKeySequence& key, const std::function<void()>& command);

}  // namespace platform
