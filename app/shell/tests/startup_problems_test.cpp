// The program started on a damaged copy of the prepared data: one message at
// start names every part switched off, its file and what is wrong, and the
// command that rebuilds the data; the rest of the program works.
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/shell/tavelin_dlg.h"
#include "app/study/analyse_text.h"
#include "gui_test_main.h"
#include "lexicon/reporter.h"
#include "message_box_watcher.h"
#include "models_required.h"
#include "platform/message_box.h"

namespace fs = std::filesystem;

namespace {

// The build's own program folder. The fixtures link to its files instead of copying them, so
// writing through such a link would change the build's data; a damaged file is therefore created
// as a new file in the scratch folder.
const fs::path kBin = TAVELIN_BIN_DIR;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Flips three bytes, as a failing disk or a bad copy would.
std::string Flipped(std::string bytes) {
    // The size stays the same and only content changes: 9 bytes are flipped at 3, 4 and 6. The
    // input must not be empty, and needs at least five bytes for three distinct positions; with 3
    // bytes, position 1 is flipped twice and so restored.
    for (std::size_t at : {bytes.size() / 3, bytes.size() / 2, bytes.size() * 2 / 3}) bytes[at] ^= 0x5A;
    return bytes;
}

// The file is a bare name inside data/, compared whole with the folder's entries. The plain
// function pointer takes only lambdas that capture nothing.
struct Damage {
    const char* file;
    std::string (*damaged)(const std::string& bytes);
};

// Program folder whose data/ links to the build's data, except for damaged
// copies of some files and lost ones (gone, their checksum files left);
// caches are left out, so that none is trusted.
class DamagedProgram {
public:
    explicit DamagedProgram(const std::vector<Damage>& damages, const std::vector<std::string>& lost = {}) {
        const fs::path program = folder_.path().toStdString();
        fs::create_directories(program / "data");
        for (const char* library : {"libsirvan.so", "libqelto.so"}) fs::create_symlink(kBin / library, program / library);
        for (const fs::directory_entry& entry : fs::directory_iterator(kBin / "data")) {
            const std::string name = entry.path().filename().string();
            // Whole names are compared, so losing "chartag.dat" still links "chartag.dat.sum". A
            // name that is both lost and damaged counts as lost.
            if (name.ends_with(".cache") || std::find(lost.begin(), lost.end(), name) != lost.end()) continue;
            // A damage whose file is not in the build's data is silently never applied, so the
            // tests first check that their files exist.
            const auto damage = std::find_if(damages.begin(), damages.end(), [&](const Damage& d) { return name == d.file; });
            if (damage == damages.end())
                fs::create_symlink(entry.path(), program / "data" / name);
            else
                WriteFile(program / "data" / name, damage->damaged(ReadFile(entry.path())));
        }
    }
    fs::path path() const { return folder_.path().toStdString(); }

private:
    // Deleted with the object, so a DamagedProgram must outlive the StartedProgram that runs in
    // it; the tests declare it first.
    QTemporaryDir folder_;
};

// The program started in a damaged folder, with the messages it showed.
class StartedProgram {
public:
    // Settings path, working folder and reporter are all in place before the window is
    // constructed, so that loading already sees them. Settings and documents go to the scratch
    // folder, away from the user's own.
    explicit StartedProgram(const DamagedProgram& program) : previous_(QDir::currentPath()) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch_.path() + "/settings");
        QDir::setCurrent(QString::fromStdString(program.path().string()));
        lexicon::setReporter(&reporter_);
        window = std::make_unique<CTavelinDlg>(program.path(), (scratch_.path() + "/Documents").toStdString());
        window->OnInitDialog();
        window->show();
        exposed = QTest::qWaitForWindowExposed(window.get());
        // Keeps the event loop running a little longer, so that a message shown late is counted
        // too.
        QTest::qWait(200);
    }
    // The window goes first, while the reporter and working folder it ran with still stand. The
    // reporter is unset before the member it points to is destroyed.
    ~StartedProgram() {
        window.reset();
        lexicon::setReporter(nullptr);
        QDir::setCurrent(previous_);
    }

    MessageBoxWatcher boxes;  // before the window, which shows them
    std::unique_ptr<CTavelinDlg> window;
    // Left for the test to check, since QVERIFY in the constructor would only return from the
    // constructor.
    bool exposed = false;

private:
    QTemporaryDir scratch_;
    QString previous_;
    platform::MessageBoxReporter reporter_;
};

}  // namespace

class StartupProblemsTest : public QObject {
    Q_OBJECT

private slots:
    void oneMessageNamesEveryPartSwitchedOffAndTheRestWorks() {
        for (const char* model : {"EN.lm", "HskAll.txt", "population.dat", "Ci.dct"})
            if (!fs::exists(kBin / "data" / model)) QSKIP_WITHOUT_MODELS("the program folder has no prepared data");
        // Three kinds of damage: a language model replaced by a tiny one whose second entry has no
        // word, a list of unchanged length with altered bytes, and a file cut to half, 1001 bytes
        // to 500.
        DamagedProgram program({
            {"EN.lm", [](const std::string&) { return std::string("\\data\\\n\\1-grams:\n-1\tx\n-1\n\\end\\\n"); }},
            {"HskAll.txt", [](const std::string& bytes) { return Flipped(bytes); }},
            {"population.dat", [](const std::string& bytes) { return bytes.substr(0, bytes.size() / 2); }},
        });
        StartedProgram started(program);
        QVERIFY(started.exposed);

        // Three damaged files must still give a single message.
        QCOMPARE(started.boxes.texts().size(), 1);
        const QString message = started.boxes.texts().at(0);
        for (const char* part : {"Translation: off", "data/EN.lm", "HSK levels: off", "HskAll.txt",
                                 "Example sentences: off", "population.dat", "bash scripts/setup.sh"})
            QVERIFY2(message.contains(QString::fromUtf8(part)), qPrintable(part + QStringLiteral(" in:\n") + message));
        QVERIFY2(!message.contains(QStringLiteral("Segmentation")), qPrintable(message));
        QVERIFY2(!message.contains(QStringLiteral("Dictionary")), qPrintable(message));

        study::CLexicon& lexicon = *started.window->lexicon();
        // A part that is off shows as a null entry point or an empty table, while the others stay
        // bound.
        QVERIFY(lexicon.engines.translateEntry == nullptr);
        QVERIFY(lexicon.engines.segmentEntry != nullptr);
        QVERIFY(lexicon.dictionary && lexicon.dictionary->isOpen());
        QVERIFY(lexicon.hsk.hskLevelOf.empty());
        // Three characters without punctuation make one clause, which shows that study runs with
        // translation and HSK levels off.
        QCOMPARE(study::AnalyseText(lexicon, u"他很好").size(), std::size_t{1});
    }

    // Without them the engines would answer differently without a word.
    void lostModelsAreNamedUnderTheirParts() {
        // The checksum files are looked for because they are what stays behind when the data files
        // are lost.
        for (const char* model : {"chartag.dat.sum", "transliteration.txt.sum"})
            if (!fs::exists(kBin / "data" / model)) QSKIP_WITHOUT_MODELS("the program folder has no prepared data");
        DamagedProgram program({}, {"chartag.dat", "transliteration.txt"});
        StartedProgram started(program);
        QVERIFY(started.exposed);

        QCOMPARE(started.boxes.texts().size(), 1);
        const QString message = started.boxes.texts().at(0);
        // Heading and file are matched as one string across the line break, so each file must
        // stand directly under its own part.
        for (const char* part : {"Segmentation and word analysis: off\n  Couldn't find data/chartag.dat",
                                 "Spelling of foreign names in translations: off\n  Couldn't find data/transliteration.txt"})
            QVERIFY2(message.contains(QString::fromUtf8(part)), qPrintable(part + QStringLiteral(" in:\n") + message));
        // The match is case-sensitive, so the "translations: off" of the spelling heading does not
        // trigger it.
        QVERIFY2(!message.contains(QStringLiteral("Translation: off")), qPrintable(message));
        QVERIFY(started.window->lexicon()->engines.segmentEntry == nullptr);
        QVERIFY(started.window->lexicon()->engines.translateEntry != nullptr);
        QVERIFY(started.window->lexicon()->transliteration.empty());
    }
};

TAVELIN_GUI_TEST_MAIN(StartupProblemsTest)
#include "startup_problems_test.moc"
