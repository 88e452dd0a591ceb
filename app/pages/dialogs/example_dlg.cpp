/*
 * Turns a typed word, a link or another page's request into a loaded page of example sentences.
 * Typed text and fullSearch links go through SearchFor, which asks the dictionary first and falls
 * back to OnRebuild when nothing matches. Other callers reach BuildExamplesPage with a query
 * already in GBK. Each of these paths does nothing while the lexicon is null, and otherwise ends
 * by loading the page and showing the tab.
 */
#include "app/pages/dialogs/example_dlg.h"

#include "app/frame/page_zoom.h"
#include "app/frame/page_view.h"

#include <QLineEdit>
#include <QPushButton>

#include "app/pages/dialogs/learning_host.h"
#include "app/pages/html/examples_page.h"
#include "app/pages/html/search_results.h"
#include "app/study/dialogs/study_host.h"
#include "lexicon/dictionary_search.h"
#include "app/frame/page_services.h"
#include "app/frame/page_view.h"
#include "lexicon/character_maps.h"
#include "platform/desktop_scheme.h"
#include "platform/control_names.h"

namespace {

// The box ends at 15 + 30 = 45 pixels, inside the search band of 60, with 15 left free above and
// below.
constexpr int kBoxLeft = 10;
constexpr int kBoxTop = 15;
constexpr int kBoxWidth = 260;
constexpr int kBoxHeight = 30;

QFont WordBoxFont() {
    QFont font(QStringLiteral("宋体"));
    // The hint matters only where the named font is missing: a sans-serif face is then preferred.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(20);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace

CExampleDlg::CExampleDlg(QWidget* parent, PageServices& services, pages::ShownExamples& shownExamples)
    : CLearningPageDlg(parent, services, shownExamples), wordBox_(new QLineEdit(this)), rebuildButton_(new QPushButton(this)) {
    // White around the search box, unless the desktop is dark.
    if (!platform::IsDarkPalette(this->palette())) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::Button, Qt::white);
        setPalette(palette);
    }

    wordBox_->setObjectName(QString::number(IDC_WORD));
    platform::NameControl(wordBox_, tr("Word of the examples"));
    wordBox_->setFont(WordBoxFont());
    wordBox_->setPlaceholderText(tr("hanzi, pinyin or English"));
    connect(wordBox_, &QLineEdit::returnPressed, this, [this] { SearchFor(wordBox_->text()); });
    wordBox_->setGeometry(kBoxLeft, kBoxTop, kBoxWidth, kBoxHeight);
    rebuildButton_->setObjectName(QString::number(IDC_REBUILD));
    platform::NameControl(rebuildButton_, tr("Rebuild the examples page"));
    // Hidden, the button takes no mouse clicks, but a click() from code still runs OnRebuild.
    rebuildButton_->hide();
    connect(rebuildButton_, &QPushButton::clicked, this, &CExampleDlg::OnRebuild);
    RememberPageZoom(this, browser(), QStringLiteral("zoom_examples"));
}

// Defined here because search_ can be destroyed only where DictionarySearch is a complete type;
// the header merely declares it.
CExampleDlg::~CExampleDlg() = default;

// Changes the text alone: setText does not emit returnPressed, so no search starts.
void CExampleDlg::SetExamplesWord(const QString& word) { wordBox_->setText(word); }

void CExampleDlg::ShowExamplesFor(const QString& word) {
    study::CLexicon* lexicon = services().lexicon();
    if (!lexicon) return;
    BuildExamplesPage(lexicon::unicodeToGbk(lexicon->maps, word.toStdU16String()));
}

void CExampleDlg::BuildExamplesPage(const std::string& query) {
    study::CLexicon* lexicon = services().lexicon();
    if (!lexicon) return;
    LoadPage(pages::BuildExamplesPage(*lexicon, shownExamples_, query, LearningFontsFromSettings()));
    services().ShowTab(TabExamples);
}

void CExampleDlg::OnRebuild() {
    study::CLexicon* lexicon = services().lexicon();
    if (!lexicon) return;
    BuildExamplesPage(pages::ExamplesQuery(*lexicon, wordBox_->text().toStdU16String()));
}

void CExampleDlg::SearchFor(const QString& query) {
    study::CLexicon* lexicon = services().lexicon();
    if (!lexicon) return;
    // Set before searching, since the fallback to OnRebuild reads its query from the box, and a
    // link's word must show there too.
    wordBox_->setText(query);
    // Without a dictionary search_ stays null, the results stay empty and the text is studied by
    // OnRebuild.
    if (!search_ && lexicon->dictionary) search_ = std::make_unique<lexicon::DictionarySearch>(*lexicon->dictionary);
    std::vector<lexicon::DictionaryEntry> results;
    if (search_) results = search_->search(lexicon::unicodeToGbk(lexicon->maps, query.toStdU16String()), lexicon->hsk);
    if (results.empty()) return OnRebuild();
    // The first result's simplified form picks the sentences, while the whole result list goes
    // into the search results' HTML.
    LoadPage(pages::BuildExamplesPage(*lexicon, shownExamples_, results.front().simplified, LearningFontsFromSettings(),
                                      pages::SearchResultsHtml(*lexicon, results, ReadingAidsFromSettings())));
    services().ShowTab(TabExamples);
}

void CExampleDlg::FocusWordBox() {
    wordBox_->setFocus(Qt::ShortcutFocusReason);
    wordBox_->selectAll();
}

void CExampleDlg::OnVerb(const study::AppAddress& address) {
    // The links of the other matches of a search.
    if (address.verb == u"fullSearch") {
        // An empty argument is dropped here and does not reach the examples verbs.
        if (!address.argument.empty()) SearchFor(QString::fromStdU16String(address.argument));
        return;
    }
    RunVerb([&](const pages::LearningContext& context, pages::LearningDocument& page) {
        pages::DoExamplesVerb(context, page, address);
    });
}

// The browser fills the page below the search band.
void CExampleDlg::resizeEvent(QResizeEvent* event) {
    CLearningPageDlg::resizeEvent(event);
    // Must follow the base handler, so that this placement is the one that lasts. A height of 400
    // leaves the browser 340; a height under 60 leaves it 0, not a negative size.
    browser()->setGeometry(0, kSearchBandHeight, width(), qMax(0, height() - kSearchBandHeight));
}
