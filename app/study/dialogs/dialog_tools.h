// The data-preparation tools (dialog 157): each button makes one of the
// program's data files from the lists in sample/, in the working folder.
#pragma once

#include <QCoreApplication>
#include <QDialog>

class QLineEdit;

class DialogTools : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(DialogTools)

public:
    static constexpr int IDD = 157;
    static constexpr int IDC_FILE_NAME = 1000;
    static constexpr int IDC_GBK_GEN = 1017;
    static constexpr int IDC_TRA_GEN = 1018;
    static constexpr int IDC_TRA2SIM = 1016;
    static constexpr int IDC_EN = 1019;
    static constexpr int IDC_DICT2PHRASE = 1001;
    static constexpr int IDC_PACK = 1030;
    static constexpr int IDC_UNPACK = 1031;

    explicit DialogTools(QWidget* parent);

    QLineEdit* fileName() const { return fileName_; }

private:
    // The edit box's text as a file name of the system.
    std::string fileNameText() const;

    QLineEdit* fileName_;
};
