// Dialog 193, "Add a Favorite": the name under which the current page is kept.
#pragma once

#include <QCoreApplication>
#include <QDialog>

class QLineEdit;

class DialogFavouriteAdd : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(DialogFavouriteAdd)

public:
    static constexpr int IDD = 193;
    static constexpr int IDC_NAME = 1052;

    // The name box starts with the page's title.
    DialogFavouriteAdd(QWidget* parent, const QString& title);

    QString name() const;
    QLineEdit* nameBox() const { return name_; }

private:
    QLineEdit* name_;
};
