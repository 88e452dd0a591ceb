// The learner's lists are saved a second after a change, and a save that
// fails is shown with the file and the reason while the lists stay in memory
// and are saved with a later change.
#include <QTest>
#include <filesystem>

#include "app/shell/learner_list_saver.h"
#include "gui_test_main.h"
#include "lexicon/load_character_maps.h"
#include "message_box_watcher.h"
#include "program_fixture.h"
#include "temp_folder.h"

namespace {

// The fixture's known word and its to-learn word, each new to the other list.
const std::string kLearn = "\xD6\xD0\xCE\xC4";  // 中文
const std::string kKnown = "\xC4\xE3\xBA\xC3";  // 你好

struct LoadedLexicon {
    explicit LoadedLexicon(const ProgramFixture& fixture) {
        lexicon.learner.loaded =
            lexicon::loadCharacterMaps(lexicon.maps, lexicon.hsk, lexicon.learner.lists, fixture.documents());
    }
    study::CLexicon lexicon;
};

void MarkToLearn(study::CLexicon& lexicon) {
    study::ApplyListChange(lexicon.learner, kLearn, {lexicon::LearnerList::ToLearn, true});
}

void MarkKnown(study::CLexicon& lexicon) {
    study::ApplyListChange(lexicon.learner, kKnown, {lexicon::LearnerList::Known, true});
}

}  // namespace

class LearnerListSaverTest : public QObject {
    Q_OBJECT

private slots:
    void aChangeIsSavedWithinASecondTogetherWithTheChangesAfterIt() {
        ProgramFixture fixture;
        LoadedLexicon loaded(fixture);
        QVERIFY(loaded.lexicon.learner.loaded);
        LearnerListSaver saver(loaded.lexicon, fixture.documents());
        MarkToLearn(loaded.lexicon);
        QTest::qWait(LearnerListSaver::kSaveDelayMilliseconds / 2);
        MarkKnown(loaded.lexicon);
        const std::string bytes = lexicon::testing::readBytes(fixture.learnerFile("ToLearn.txt"));
        QTRY_VERIFY_WITH_TIMEOUT(lexicon::testing::readBytes(fixture.learnerFile("ToLearn.txt")) != bytes,
                                 LearnerListSaver::kSaveDelayMilliseconds);
        // The first change set the time: the second one, half a second later, is in the same save.
        QVERIFY(lexicon::testing::readBytes(fixture.learnerFile("known.txt")).find("你好") != std::string::npos);
    }

    void aFailedSaveIsShownKeepsTheListsAndIsSavedLater() {
        ProgramFixture fixture;
        LoadedLexicon loaded(fixture);
        MessageBoxWatcher boxes;
        const std::filesystem::path folder = fixture.learnerFile("ToLearn.txt").parent_path();
        std::filesystem::remove_all(folder);
        lexicon::testing::writeBytes(folder, "a file where the folder should be");

        LearnerListSaver saver(loaded.lexicon, fixture.documents());
        MarkToLearn(loaded.lexicon);
        QTRY_COMPARE_WITH_TIMEOUT(boxes.texts().size(), 1, 5000);
        const QString message = boxes.texts().at(0);
        QVERIFY2(message.contains(QString::fromStdString(fixture.learnerFile("ToLearn.txt").string())), qPrintable(message));
        QVERIFY2(message.contains(QStringLiteral("Not a directory")), qPrintable(message));
        QVERIFY(loaded.lexicon.learner.lists.toLearnWords.contains(kLearn));

        std::filesystem::remove(folder);
        MarkKnown(loaded.lexicon);
        QTRY_VERIFY_WITH_TIMEOUT(lexicon::testing::readBytes(fixture.learnerFile("ToLearn.txt")).find("中文") !=
                                     std::string::npos,
                                 5000);
        QCOMPARE(boxes.texts().size(), 1);
    }
};

TAVELIN_GUI_TEST_MAIN(LearnerListSaverTest)

#include "learner_list_saver_test.moc"
