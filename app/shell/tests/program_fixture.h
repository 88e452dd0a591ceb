// A small program folder for the main window: the four character maps, an
// HSK list and the learner's lists, no engine libraries. The working folder
// and the settings store point into it while it exists.
#pragma once

#include <QDir>
#include <QSettings>
#include <QString>
#include <filesystem>
#include <string>

#include "map_fixture.h"
#include "temp_folder.h"

class ProgramFixture {
public:
    ProgramFixture() : previousFolder_(QDir::currentPath()) {
        using namespace lexicon::testing;
        writeMapFiles(program() / "data", kFixtureCodes, kFixtureTraditional);
        writeBytes(program() / "data" / "HskAll.txt", "***HSK1\n你好\n***HSK2\n中文\n");
        writeBytes(learnerFile("ToLearn.txt"), "\xEF\xBB\xBF你好 a comment\n");
        writeBytes(learnerFile("known.txt"), "中文\n");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString((folder_ / "settings").string()));
        QDir::setCurrent(QString::fromStdString(program().string()));
    }
    ~ProgramFixture() { QDir::setCurrent(previousFolder_); }

    std::filesystem::path program() const { return folder_ / "program"; }
    std::filesystem::path documents() const { return folder_ / "Documents"; }
    std::filesystem::path learnerFile(const std::string& name) const { return documents() / "Tavelin" / name; }

private:
    lexicon::testing::TempFolder folder_;
    QString previousFolder_;
};
