// The main window's File menu: the learner's words exported as flashcards
// for Anki or Pleco, and such files imported into the to-learn list.
#pragma once

#include <QCoreApplication>
#include <QMenu>

class PageServices;

class FileMenu : public QMenu {
    Q_DECLARE_TR_FUNCTIONS(FileMenu)

public:
    static constexpr int ID_EXPORT_TO_LEARN = 32790;
    static constexpr int ID_EXPORT_KNOWN = 32791;
    static constexpr int ID_IMPORT = 32792;

    FileMenu(QWidget* parent, PageServices& services);

    // Each asks for the file, then does the work and says how it went.
    void OnExport(bool known);
    void OnImport();

private:
    PageServices& services_;
};
