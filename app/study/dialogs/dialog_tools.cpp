/*
 * Builds a dialog whose buttons each run one data-preparation function directly on the
 * user-interface thread. A table gives the captions and ids, and a parallel array of callables in
 * the constructor gives the actions. Three of the actions read the file name from the edit box at
 * the moment of the click.
 */
#include "app/study/dialogs/dialog_tools.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>

#include "app/tools/archive_packing.h"
#include "app/tools/code_lists.h"
#include "app/tools/scramble_list.h"
#include "app/tools/traditional_to_simplified.h"
#include "lexicon/cedict_convert.h"

namespace {

struct Tool {
    const char* caption;
    int id;
};

// The order must match the run array in the constructor, since entry i's button calls run[i]. A
// new tool needs an entry at the same place in both.
constexpr Tool kTools[] = {
    {"GBK gen", DialogTools::IDC_GBK_GEN},   {"tra gen", DialogTools::IDC_TRA_GEN},
    {"tra2sim", DialogTools::IDC_TRA2SIM},   {"en", DialogTools::IDC_EN},
    {"dict2phrase", DialogTools::IDC_DICT2PHRASE}, {"pk", DialogTools::IDC_PACK},
    {"up", DialogTools::IDC_UNPACK},
};
constexpr int kToolsPerRow = 4;

}  // namespace

DialogTools::DialogTools(QWidget* parent) : QDialog(parent), fileName_(new QLineEdit(this)) {
    setWindowTitle(tr("Dialog"));
    fileName_->setObjectName(QString::number(IDC_FILE_NAME));

    const std::function<void()> run[] = {
        [] { prep::gbkGenerate(); },
        [] { prep::traditionalGenerate(); },
        [] { prep::traditionalToSimplifiedList(); },
        [this] { prep::scrambleList(fileNameText()); },
        [] { lexicon::convertCedict(); },
        [this] { prep::packArchive(fileNameText()); },
        [this] { prep::unpackArchive(fileNameText()); },
    };
    auto* tools = new QGridLayout;
    for (std::size_t i = 0; i < std::size(kTools); ++i) {
        auto* button = new QPushButton(QString::fromLatin1(kTools[i].caption), this);
        button->setObjectName(QString::number(kTools[i].id));
        // Buttons in a QDialog are auto-default at first; turning that off keeps Enter in the file
        // name box from starting a tool.
        button->setAutoDefault(false);
        // The connection keeps its own copy of the callable, so the local array may go away when
        // the constructor ends.
        connect(button, &QPushButton::clicked, this, run[i]);
        // Fills row by row: tool 5 goes to row 5 / 4 = 1, column 5 % 4 = 1.
        tools->addWidget(button, static_cast<int>(i) / kToolsPerRow, static_cast<int>(i) % kToolsPerRow);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("1"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("2"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fileName_);
    layout->addLayout(tools);
    layout->addWidget(buttons);
}

std::string DialogTools::fileNameText() const { return QFile::encodeName(fileName_->text()).toStdString(); }
