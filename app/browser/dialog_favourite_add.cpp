/*
 * Asks for a favourite's name, starting from a given title. OK and Cancel end the dialog as
 * accepted or rejected, and the caller reads the name after exec() returns, while the dialog
 * object still exists.
 */
#include "app/browser/dialog_favourite_add.h"
#include "platform/control_names.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

DialogFavouriteAdd::DialogFavouriteAdd(QWidget* parent, const QString& title)
    : QDialog(parent), name_(new QLineEdit(title, this)) {
    // The child widgets belong to the dialog, which deletes them with itself.
    setWindowTitle(tr("Add a Favorite"));
    name_->setObjectName(QString::number(IDC_NAME));
    platform::NameControl(name_, tr("Name of the favourite"));
    name_->setMinimumWidth(320);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* fields = new QFormLayout;
    fields->addRow(tr("Name"), name_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("You can change the name to anything that you desire."), this));
    layout->addLayout(fields);
    layout->addWidget(buttons);
}

// The text comes back as typed, so it may be empty.
QString DialogFavouriteAdd::name() const { return name_->text(); }
