#include "app/pages/dialogs/example_dlg.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/pages/dialogs/learning_document.h"
#include "app/pages/dialogs/learning_host.h"
#include "app/pages/html/examples_page.h"
#include "app/shell/pages/page_view.h"
#include "app/shell/tavelin_dlg.h"
#include "lexicon/character_maps.h"

namespace {

constexpr int kBoxLeft = 10;
constexpr int kBoxTop = 15;
constexpr int kBoxWidth = 260;
constexpr int kBoxHeight = 30;

QFont WordBoxFont() {
    QFont font(QStringLiteral("宋体"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(20);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace

CExampleDlg::CExampleDlg(CEnTabCtrl* tabStrip)
    : CStudyPageDlg(tabStrip), wordBox_(new QLineEdit(this)), rebuildButton_(new QPushButton(this)) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::Button, Qt::white);
    setPalette(palette);

    wordBox_->setObjectName(QString::number(IDC_WORD));
    wordBox_->setFont(WordBoxFont());
    wordBox_->setEnabled(false);
    wordBox_->setGeometry(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight);
    rebuildButton_->setObjectName(QString::number(IDC_REBUILD));
    rebuildButton_->hide();
    connect(rebuildButton_, &QPushButton::clicked, this, &CExampleDlg::OnRebuild);
}

void CExampleDlg::SetExamplesWord(const QString& word) { wordBox_->setText(word); }

void CExampleDlg::ShowExamplesFor(const QString& word) {
    study::CLexicon* lexicon = mainWindow()->lexicon();
    if (!lexicon) return;
    BuildExamplesPage(lexicon::unicodeToGbk(lexicon->maps, word.toStdU16String()));
}

void CExampleDlg::BuildExamplesPage(const std::string& query) {
    CTavelinDlg* main = mainWindow();
    if (!main->lexicon()) return;
    LoadPage(pages::BuildExamplesPage(*main->lexicon(), query, LearningFontsFromSettings()));
    main->ShowPage(CTavelinDlg::TabExamples);
    update();
}

void CExampleDlg::OnRebuild() {
    study::CLexicon* lexicon = mainWindow()->lexicon();
    if (!lexicon) return;
    BuildExamplesPage(pages::ExamplesQuery(*lexicon, wordBox_->text().toStdU16String()));
}

void CExampleDlg::OnVerb(const study::AppAddress& address) {
    CTavelinDlg* main = mainWindow();
    if (!main->lexicon()) return;
    CLearningHost host(main);
    CLearningDocument page(*this);
    pages::DoExamplesVerb({*main->lexicon(), host}, page, address);
}

// The browser fills the page below the search band.
void CExampleDlg::resizeEvent(QResizeEvent* event) {
    CStudyPageDlg::resizeEvent(event);
    browser()->setGeometry(0, kSearchBandHeight, width(), qMax(0, height() - kSearchBandHeight));
}
