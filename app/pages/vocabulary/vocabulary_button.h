// The Advanced page's way into the vocabulary panel: a button in the page's
// top right corner, over its browser.
#pragma once

#include <QCoreApplication>
#include <QToolButton>

class PageServices;

class CVocabularyButton : public QToolButton {
    Q_DECLARE_TR_FUNCTIONS(CVocabularyButton)

public:
    static constexpr int IDC_VOCABULARY = 1410;

    CVocabularyButton(QWidget* page, PageServices& services);

    // The panel over the study text as it is now; returns when it is closed.
    void OnVocabulary();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PageServices& services_;
};
