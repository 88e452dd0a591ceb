/*
 * Builds a dialog of fixed size with an icon on the left, the version and a web link beside it and
 * an OK button below. All of it happens in the constructor, and the widgets are children of the
 * dialog, which deletes them.
 */
#include "app/shell/about_dlg.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

#include "app/resources/web_addresses.h"

namespace {

QFont arial18() {
    QFont font(QStringLiteral("Arial"));
    // A size in pixels does not change with the screen's logical DPI, as one in points would.
    font.setPixelSize(18);
    return font;
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(tr("About Tavelin"));

    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/shell/tavelin.png")).pixmap(64, 64));

    auto* version = new QLabel(tr("Tavelin, Version 3.2"), this);
    version->setObjectName(QString::number(IDC_VERSION));
    version->setFont(arial18());

    const QString site = QString::fromLatin1(kMakerSiteAddress);
    // %1 occurs twice, so the one address becomes both the link's target and its visible text.
    auto* link = new QLabel(QStringLiteral("<a href=\"%1\">%1</a>").arg(site), this);
    link->setObjectName(QString::number(IDC_SITE_LINK));
    link->setFont(arial18());
    link->setTextFormat(Qt::RichText);
    // The label opens the address itself, so no slot for linkActivated is needed.
    link->setOpenExternalLinks(true);
    link->setCursor(Qt::PointingHandCursor);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* texts = new QVBoxLayout;
    texts->addWidget(version);
    texts->addWidget(link);
    auto* row = new QHBoxLayout;
    row->addWidget(icon, 0, Qt::AlignTop);
    row->addSpacing(12);
    row->addLayout(texts);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(buttons);
    // The dialog keeps to its layout's size hint, so it fits longer translated texts and cannot be
    // resized by hand.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
