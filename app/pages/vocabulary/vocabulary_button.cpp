/*
 * Places a button over a page and opens the vocabulary dialog from it. The button belongs to the
 * page and also filters its events, so that it can follow the page's size.
 */
#include "app/pages/vocabulary/vocabulary_button.h"

#include <QEvent>

#include "app/frame/page_services.h"
#include "app/pages/vocabulary/dialog_vocabulary.h"

CVocabularyButton::CVocabularyButton(QWidget* page, PageServices& services) : QToolButton(page), services_(services) {
    setObjectName(QString::number(IDC_VOCABULARY));
    setText(tr("Vocabulary\u2026"));
    setToolTip(tr("The words of this text you do not know yet, and how much of it you know"));
    setAccessibleName(tr("Vocabulary of the text"));
    setCursor(Qt::PointingHandCursor);
    connect(this, &QToolButton::clicked, this, &CVocabularyButton::OnVocabulary);
    page->installEventFilter(this);
}

void CVocabularyButton::OnVocabulary() {
    study::CLexicon* lexicon = services_.lexicon();
    if (!lexicon) return;
    // The panel keeps references to the lexicon and the clauses; exec returns only when it is
    // closed, and the panel is destroyed right after.
    DialogVocabulary panel(*lexicon, services_.clauses(), window());
    panel.exec();
}

// The page's browser is laid out on resize; the button stays above it in the corner.
bool CVocabularyButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        const QWidget* page = parentWidget();
        adjustSize();
        // On a page 800 wide a button 100 wide starts at x 676, which leaves 24 pixels on its
        // right.
        move(page->width() - width() - 24, 4);
        raise();
    }
    return QToolButton::eventFilter(watched, event);
}
