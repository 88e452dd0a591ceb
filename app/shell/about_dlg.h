// The About box (dialog 100): the version and a link to the maker's web site.
#pragma once

#include <QCoreApplication>
#include <QDialog>

class CAboutDlg : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CAboutDlg)

public:
    static constexpr int IDD = 100;
    static constexpr int IDC_VERSION = 1068;
    static constexpr int IDC_SITE_LINK = 1035;

    explicit CAboutDlg(QWidget* parent);
};
