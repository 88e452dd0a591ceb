// Ctrl+1 to Ctrl+7 show the tabs in their order; each tab's tooltip says its key.
#include <QTabBar>
#include <QToolButton>

#include "app/shell/en_tab_ctrl.h"
#include "app/shell/tavelin_dlg.h"
#include "platform/control_names.h"

void CTavelinDlg::addTabKeys() {
    settingsButton_->setAccessibleName(settingsButton_->toolTip());
    tabs_->setAccessibleName(tr("Pages"));
    for (int tab = 0; tab < TabCount; ++tab) {
        const QKeySequence key(Qt::CTRL | (Qt::Key_1 + tab));
        tabs_->tabBar()->setTabToolTip(
            tab, QStringLiteral("%1 (%2)").arg(tabs_->tabBar()->tabText(tab), key.toString(QKeySequence::NativeText)));
        platform::AddShortcut(this, key, [this, tab] { ShowTab(tab); });
    }
}
