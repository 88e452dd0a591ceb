/*
 * Takes text from typing or pasting through analysis to the study pages. Pasting fills the lower,
 * read-only box from the pasted piece alone; studying fills it from the whole text, counts the
 * words, refills the clause list shared through the services and has the pages written. The work
 * runs synchronously on the user-interface thread. Without a lexicon nothing is converted or
 * analysed, yet the Beginner tab is still brought forward.
 */
#include "app/study/dialogs/import_dlg.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>

#include "app/frame/page_services.h"
#include "app/study/analyse_text.h"
#include "app/study/dialogs/dialog_tools.h"
#include "app/study/dialogs/study_host.h"
#include "app/study/traditional.h"
#include "app/study/word_counters.h"
#include "platform/desktop_scheme.h"
#include "platform/control_names.h"

namespace {

const QColor kTipText(255, 215, 0);
const QColor kTipBack(0, 64, 128);
const QColor kTraditionalText(0, 0, 255);
const QColor kReplacedText(255, 0, 0);
// A twip is a twentieth of a point: 324 / 20 = 16.2.
constexpr double kTextPoints = 16.2;    // 324 twips
constexpr double kSpaceAfterPoints = 1;  // 20 twips
constexpr int kButtonWidth = 70;
constexpr int kButtonHeight = 28;

// The small unlabeled control in the lower right corner: a click opens the tools.
class ClickLabel : public QLabel {
public:
    ClickLabel(std::function<void()> clicked, QWidget* parent) : QLabel(parent), clicked_(std::move(clicked)) {}

protected:
    // Acts on the press rather than the release, and ignores the other mouse buttons.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) clicked_();
    }

private:
    std::function<void()> clicked_;
};

QLabel* makeLabel(const QString& text, int id, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::number(id));
    label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    return label;
}

QPushButton* makeButton(const QString& text, const QString& tip, int id, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::number(id));
    button->setToolTip(tip);
    button->setAccessibleName(text);
    button->setStyleSheet(QStringLiteral("QToolTip { color: %1; background-color: %2; border: 1px solid %1; }")
                              .arg(kTipText.name(), kTipBack.name()));
    return button;
}

// Plain 324-twip characters in the edit's colour, single-spaced paragraphs with 20 twips after.
void resetRichEdit(QTextEdit* edit, const QColor& colour) {
    edit->clear();
    QFont font = edit->font();
    font.setPointSizeF(kTextPoints);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    edit->document()->setDefaultFont(font);
    QTextCharFormat characters;
    characters.setFont(font);
    characters.setForeground(colour);
    QTextBlockFormat paragraphs;
    paragraphs.setLineHeight(100, QTextBlockFormat::ProportionalHeight);
    // Qt takes the margin in pixels: one point at 96 dpi is 96 / 72, about 1.33.
    paragraphs.setBottomMargin(kSpaceAfterPoints * edit->logicalDpiY() / 72.0);
    QTextCursor cursor(edit->document());
    cursor.setBlockFormat(paragraphs);
    // The document is empty here, so its single block carries the format for text inserted by a
    // cursor, and the edit's current format carries it for typed text.
    cursor.setBlockCharFormat(characters);
    edit->setCurrentCharFormat(characters);
}

QTextEdit* makeRichEdit(int id, const QString& name, const QColor& colour, QWidget* parent) {
    auto* edit = new QTextEdit(parent);
    edit->setObjectName(QString::number(id));
    // Fonts and colours of pasted text are dropped, so it takes on this box's format.
    edit->setAcceptRichText(false);
    platform::NameControl(edit, name);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, colour);
    edit->setPalette(palette);
    resetRichEdit(edit, colour);
    return edit;
}

// The light colour, or on a dark desktop its twin.
QColor Schemed(const QColor& light, const QColor& dark) {
    // The palette is read at each call, so text already in a box keeps its colour until the box is
    // reset.
    return platform::IsDarkPalette(QApplication::palette()) ? dark : light;
}

QColor PlainText() { return Schemed(Qt::black, QApplication::palette().color(QPalette::Text)); }

QColor TraditionalText() { return Schemed(kTraditionalText, QColor(0x8C, 0x9E, 0xFF)); }

bool toolsOffered() {
    for (const char* name : kToolMarkerFiles)
        if (!QFileInfo::exists(QString::fromLatin1(name))) return false;
    return true;
}

}  // namespace

// The controls are created in the order the members are declared, which also gives Qt's default
// Tab order.
CImportDlg::CImportDlg(QWidget* parent, PageServices& services)
    : CPageDlg(parent, services, PageBrowser::None),
      chineseLabel_(makeLabel(tr("Chinese Text"), IDC_CHINESE_LABEL, this)),
      text_(makeRichEdit(IDC_TEXT, tr("Chinese Text"), PlainText(), this)),
      traditionalLabel_(makeLabel(tr("Traditional Characters"), IDC_TRADITIONAL_LABEL, this)),
      traditional_(makeRichEdit(IDC_TRADITIONAL, tr("Traditional Characters"), TraditionalText(), this)),
      paste_(makeButton(tr("Paste"), tr("Paste text into the text box"), IDC_PASTE, this)),
      clear_(makeButton(tr("Clear"), tr("Clear the content of the text box"), IDC_CLEAR, this)),
      study_(makeButton(tr("Study"), tr("Analyze the text"), IDC_STUDY, this)),
      processing_(makeLabel(tr("Processing ..."), IDC_PROCESSING, this)),
      tools_(new ClickLabel([this] { openTools(); }, this)) {
    traditional_->setReadOnly(true);
    processing_->setStyleSheet(QStringLiteral("color: red; background: transparent;"));
    processing_->hide();
    tools_->setObjectName(QString::number(IDC_TOOLS));
    platform::NameControl(tools_, tr("Data-preparation tools"));
    // Stays hidden until a show event has looked for the marker files.
    tools_->hide();
    connect(paste_, &QPushButton::clicked, this, &CImportDlg::OnPaste);
    connect(clear_, &QPushButton::clicked, this, &CImportDlg::OnClear);
    connect(study_, &QPushButton::clicked, this, &CImportDlg::OnStudy);
    // Key_Return is the main key and Key_Enter the keypad's. Ctrl is needed because a plain Return
    // starts a new paragraph in the text box.
    for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) platform::AddShortcut(this, QKeySequence(Qt::CTRL | enter), [this] { OnStudy(); });
}

void CImportDlg::OnPaste() {
    const QMimeData* clipboard = QApplication::clipboard()->mimeData();
    if (clipboard && clipboard->hasText()) {
        // Inserts at the cursor and replaces any selection, so text already in the box stays
        // around the pasted piece.
        text_->insertPlainText(clipboard->text());
        ConvertTraditional(clipboard->text());
    }
    update();
}

void CImportDlg::OnClear() {
    resetRichEdit(text_, PlainText());
    traditional_->setReadOnly(false);
    resetRichEdit(traditional_, TraditionalText());
    traditional_->setReadOnly(true);
    update();
}

void CImportDlg::OnStudy() {
    processing_->show();
    // The analysis blocks the event loop, so a queued paint would come too late; repaint draws the
    // label at once.
    processing_->repaint();
    AnalyseText(text_->toPlainText());
}

void CImportDlg::ConvertTraditional(const QString& text) {
    study::CLexicon* lexicon = services().lexicon();
    if (!lexicon) return;
    study::TraditionalConversion conversion = study::ConvertTraditional(lexicon->maps, text.toStdU16String());
    // Removes the previous text together with its red spans before the new text goes in.
    resetRichEdit(traditional_, TraditionalText());
    QTextCursor cursor(traditional_->document());
    cursor.insertText(QString::fromStdU16String(conversion.display));
    QTextCharFormat red;
    red.setForeground(Schemed(kReplacedText, QColor(0xFF, 0x6B, 0x6B)));
    for (const study::RedSpan& span : conversion.redSpans) {
        // The first call moves the anchor too and the second only the position, so start 3 with
        // length 2 selects 3 to 5.
        cursor.setPosition(static_cast<int>(span.start));
        cursor.setPosition(static_cast<int>(span.start + span.length), QTextCursor::KeepAnchor);
        // Merging changes the colour alone and leaves the font as it was.
        cursor.mergeCharFormat(red);
    }
}

void CImportDlg::AnalyseText(const QString& text) {
    if (study::CLexicon* lexicon = services().lexicon()) {
        ConvertTraditional(text);
        // Gets the unconverted text because it does its own conversion; the call above only fills
        // the lower box.
        std::vector<study::CClause> analysed = study::AnalyseText(*lexicon, text.toStdU16String());
        // Must come before the loop below, which moves the clauses out of this vector.
        counters_ = study::CountWords(lexicon->hsk, analysed);
        study::ClauseList& clauses = services().clauses();
        // Destroys the clauses of the previous text, so a pointer to one must not be kept across a
        // study run.
        clauses.clear();
        for (study::CClause& clause : analysed) clauses.push_back(std::make_unique<study::CClause>(std::move(clause)));
        services().RecordStudiedText(text);
        WriteStudyPages(services());
    }
    // Also reached without a lexicon, so the label that OnStudy showed does not stay up.
    processing_->hide();
    services().ShowTab(TabBeginner);
}

void CImportDlg::openTools() {
    DialogTools tools(this);
    // Modal: the call returns when the dialog closes, and the local object is then destroyed.
    tools.exec();
}

void CImportDlg::showEvent(QShowEvent* event) {
    CPageDlg::showEvent(event);
    // Checked at every show, so marker files added or removed while running count from the next
    // show.
    tools_->setVisible(toolsOffered());
}

void CImportDlg::resizeEvent(QResizeEvent* event) {
    CPageDlg::resizeEvent(event);
    const int w = width();
    const int h = height();
    // Height beyond 337 is shared by the two text boxes. For h = 537, a is 100: the upper box
    // covers 27 to 255 and the lower one 285 to 525, leaving 12 pixels below.
    const int a = (h - 337) / 2;
    chineseLabel_->setGeometry(11, 3, 216, 24);
    text_->setGeometry(7, 27, w - 95, a + 128);
    traditionalLabel_->setGeometry(11, a + 164, 216, 24);
    // Using h - 337 - a instead of a second a gives the odd pixel to the lower box, so the bottom
    // margin stays 12.
    traditional_->setGeometry(7, a + 185, w - 95, h - 337 - a + 140);
    // The column steps by 42, giving tops of 27, 69, 111 and 153, with 14 pixels between controls
    // of height 28.
    int y = 27;
    for (QWidget* control : {static_cast<QWidget*>(paste_), static_cast<QWidget*>(clear_),
                             static_cast<QWidget*>(study_), static_cast<QWidget*>(processing_)}) {
        control->setGeometry(w - 78, y, kButtonWidth, kButtonHeight);
        y += 42;
    }
    tools_->setGeometry(w - 20, h - 20, 10, 10);
}
