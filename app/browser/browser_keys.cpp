// The browser's keys, each shown in its control's tooltip.
#include <QLineEdit>

#include "app/browser/browser_dlg.h"
#include "platform/control_names.h"

// Alt with the arrows goes through the history; N and P step through the page's words.
const QKeySequence CBrowserDlg::kNextWordKey(Qt::ALT | Qt::Key_N);
const QKeySequence CBrowserDlg::kPreviousWordKey(Qt::ALT | Qt::Key_P);

void CBrowserDlg::focusAddress() {
    address_->setFocus(Qt::ShortcutFocusReason);
    address_->selectAll();
}

void CBrowserDlg::addKeys() {
    struct Key {
        int control;
        QKeySequence key;
        void (CBrowserDlg::*command)();
    };
    const Key keys[] = {
        {IDC_ADDRESS, QKeySequence(Qt::CTRL | Qt::Key_L), &CBrowserDlg::focusAddress},
        {IDC_BACK, QKeySequence(Qt::ALT | Qt::Key_Left), &CBrowserDlg::OnBack},
        {IDC_FORWARD, QKeySequence(Qt::ALT | Qt::Key_Right), &CBrowserDlg::OnForward},
        {IDC_RELOAD, QKeySequence(Qt::Key_F5), &CBrowserDlg::OnReload},
        {IDC_FAVORITES, QKeySequence(Qt::CTRL | Qt::Key_D), &CBrowserDlg::OnFavorites},
        {IDC_STUDY, QKeySequence(Qt::CTRL | Qt::Key_Return), &CBrowserDlg::OnStudy},
    };
    for (const Key& key : keys) {
        auto* control = findChild<QWidget*>(QString::number(key.control));
        platform::NameControl(control, control->accessibleName(), key.key);
        platform::AddShortcut(this, key.key, [this, command = key.command] { (this->*command)(); });
    }
    // The keypad's Enter studies as well as the main one.
    platform::AddShortcut(this, QKeySequence(Qt::CTRL | Qt::Key_Enter), [this] { OnStudy(); });
}
