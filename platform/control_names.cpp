/*
 * Gives widgets their accessible names and tooltips, and binds keys to commands.
 */
#include "platform/control_names.h"

#include <QShortcut>
#include <QWidget>

namespace platform {

void NameControl(QWidget* control, const QString& name, const QKeySequence& key) {
    control->setAccessibleName(name);
    control->setToolTip(key.isEmpty() ? name
                                      : QStringLiteral("%1 (%2)").arg(name, key.toString(QKeySequence::NativeText)));
}

void AddShortcut(QWidget* owner, const QKeySequence& key, const std::function<void()>& command) {
    // The owner is both parent and connection context, so shortcut and command binding end with
    // it.
    auto* shortcut = new QShortcut(key, owner);
    QObject::connect(shortcut, &QShortcut::activated, owner, command);
}

}  // namespace platform
