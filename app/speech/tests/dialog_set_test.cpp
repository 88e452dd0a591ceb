/*
 * Tests the settings dialog against the installed voices and a temporary settings store. A test
 * makes FreshSettings, writes the settings it needs, starts the speech from them and opens the
 * dialog; then it acts on the controls by id and compares the controls, the main speech and the
 * store. Stored values have to be written before the speech and the dialog that read them. The
 * tests need a speech engine with a default voice and at least one more, but no sound device.
 */
#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>

#include "app/speech/dialog_set.h"
#include "gui_test_main.h"
#include "message_box_watcher.h"
#include "platform/audio_output.h"
#include "platform/settings_store.h"
#include "platform/speech.h"
#include "platform/speech_problem.h"
#include "platform/voice_token.h"

using platform::RegReadInt;
using platform::RegReadText;
using platform::RegWriteInt;
using platform::RegWriteText;

namespace {

// A settings store of its own for each test.
class FreshSettings {
public:
    // Sends QSettings to the temporary folder, so that a test neither sees nor changes the user's
    // own settings. Has to be the first object in a test.
    FreshSettings() { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path()); }
    QString folder() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

// The main window's speech as it starts from the settings.
platform::Speech startedSpeech() {
    platform::Speech speech;
    platform::InitSpeech(speech);
    return speech;
}

QComboBox* list(const DialogSet& dialog, int id) { return qobject_cast<QComboBox*>(dialog.control(id)); }

QSlider* slider(const DialogSet& dialog) { return qobject_cast<QSlider*>(dialog.control(DialogSet::IDC_RATE)); }

// Presses the slider's thumb and drags it this many pixels to the right.
void dragThumb(QSlider* rate, int pixels) {
    // The thumb's place depends on the style, so the slider's state is copied into an option and
    // the style is asked for the handle's rectangle.
    QStyleOptionSlider option;
    option.initFrom(rate);
    option.orientation = rate->orientation();
    option.minimum = rate->minimum();
    option.maximum = rate->maximum();
    option.sliderPosition = rate->sliderPosition();
    option.sliderValue = rate->value();
    option.tickPosition = rate->tickPosition();
    option.tickInterval = rate->tickInterval();
    option.pageStep = rate->pageStep();
    option.singleStep = rate->singleStep();
    option.subControls = QStyle::SC_All;
    const QPoint thumb =
        rate->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, rate).center();
    QTest::mousePress(rate, Qt::LeftButton, Qt::NoModifier, thumb);
    // Four equal steps, as a hand would drag: 100 pixels give moves to 25, 50, 75 and 100. The
    // release comes at the last of these points.
    for (int step = 1; step <= 4; ++step) {
        QMouseEvent move(QEvent::MouseMove, QPointF(thumb + QPoint(pixels * step / 4, 0)),
                         rate->mapToGlobal(QPointF(thumb + QPoint(pixels * step / 4, 0))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(rate, &move);
    }
    QTest::mouseRelease(rate, Qt::LeftButton, Qt::NoModifier, thumb + QPoint(pixels, 0));
}

}  // namespace

// Each private slot is a test that Qt Test calls by itself. The object has no fields, so the tests
// hand nothing to each other through it. The class is declared in a source file, hence the moc
// file included at the end.
class DialogSetTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithThePreviewTextAndTheMainVoiceSelected() {
        FreshSettings settings;
        platform::Speech speech = startedSpeech();
        DialogSet dialog(speech, nullptr);
        QCOMPARE(qobject_cast<QLineEdit*>(dialog.control(DialogSet::IDC_PREVIEW_TEXT))->text(),
                 QString("您已经选择这个语音 You have selected this voice"));
        QComboBox* voices = list(dialog, DialogSet::IDC_VOICE);
        QVERIFY(voices->count() > 1);
        // Nothing is stored, so the default voice and a rate of 0 are expected.
        QCOMPARE(voices->currentData().toString(), platform::DefaultVoiceToken()->id);
        QCOMPARE(dialog.chosenToken()->id, platform::DefaultVoiceToken()->id);
        QCOMPARE(slider(dialog)->minimum(), -10);
        QCOMPARE(slider(dialog)->maximum(), 10);
        QCOMPARE(slider(dialog)->value(), 0);
        // Preview needs a voice of the dialog's own and a device to play on, and says what is missing.
        QVERIFY(dialog.previewVoice() != nullptr);
        QWidget* preview = dialog.control(DialogSet::IDC_PREVIEW);
        // Compared with the device found and not with true, so that the test also holds on a
        // machine without sound.
        QCOMPARE(preview->isEnabled(), platform::AudioDeviceAvailable());
        if (!preview->isEnabled())
            QCOMPARE(preview->toolTip(), platform::SpeechProblemText(platform::SpeechProblem::NoAudioDevice));
        else
            QVERIFY(!preview->toolTip().isEmpty());
    }

    void recommendsTheInstalledMandarinVoiceListedFirst() {
        FreshSettings settings;
        // A voice other than the default one, so that the selected entry and the first entry can
        // be told apart.
        RegWriteText("voice", "gmw/af");
        platform::Speech speech = startedSpeech();
        DialogSet dialog(speech, nullptr);
        QComboBox* voices = list(dialog, DialogSet::IDC_VOICE);
        QCOMPARE(voices->currentData().toString(), QString("gmw/af"));
        QCOMPARE(voices->itemData(0).toString(), platform::DefaultVoiceToken()->id);
        QVERIFY(voices->itemText(1).contains("Chinese"));
        QString tips;
        // The advice has no id, so the texts of all labels are joined and searched.
        for (const QLabel* label : dialog.findChildren<QLabel*>()) tips += label->text();
        QVERIFY2(tips.contains(platform::VoiceDescription(*platform::DefaultVoiceToken())), qPrintable(tips));
        QVERIFY(!tips.contains("Microsoft"));
    }

    void everyControlHasANameAndATooltip() {
        FreshSettings settings;
        platform::Speech speech = startedSpeech();
        DialogSet dialog(speech, nullptr);
        for (QWidget* control : dialog.findChildren<QWidget*>()) {
            // Only controls the user can operate are checked; labels and group boxes are passed
            // over. The object name shown by a failure is the control's id.
            if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QComboBox*>(control) &&
                !qobject_cast<QSlider*>(control) && !qobject_cast<QLineEdit*>(control))
                continue;
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
            QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->objectName()));
        }
    }

    void cancelAfterDraggingKeepsTheRate() {
        FreshSettings settings;
        RegWriteInt("speech_rate", 2);
        platform::Speech speech = startedSpeech();
        DialogSet dialog(speech, nullptr);
        dialog.show();
        // The drag needs a slider that has been laid out: its width and the thumb's place are only
        // final once the dialog is shown.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // A quarter of the width is roughly a quarter of the 20 steps, which takes the rate from 2
        // to about 7, short of the end at 10.
        dragThumb(slider(dialog), slider(dialog)->width() / 4);
        QVERIFY(slider(dialog)->value() > 2);
        QCOMPARE(int(dialog.rate()), slider(dialog)->value());
        QCOMPARE(dialog.previewVoice()->rate(), slider(dialog)->value());

        // So far only the dialog's own rate and preview have changed; the main speech and the
        // store must still hold 2.
        dialog.reject();
        QCOMPARE(int(speech.speechRate), 2);
        QCOMPARE(speech.voice->rate(), 2);
        QCOMPARE(RegReadInt("speech_rate"), std::optional<std::int32_t>(2));
    }

    void storedRateOf65541OpensAtFive() {
        FreshSettings settings;
        // 65541 is 65536 + 5: the low 16 bits, which are all that a std::int16_t rate holds, give
        // 5.
        RegWriteInt("speech_rate", 65541);
        platform::Speech speech = startedSpeech();
        DialogSet dialog(speech, nullptr);
        QCOMPARE(slider(dialog)->value(), 5);
        QCOMPARE(int(dialog.rate()), 5);
        QCOMPARE(dialog.previewVoice()->rate(), 5);
    }

    void fontListsShowTheStoredSizes() {
        FreshSettings settings;
        RegWriteInt("font_hsk_cn", 75);
        // Not one of the seven sizes, so its list is to show no selection.
        RegWriteInt("font_beg_cn", 33);
        platform::Speech speech = startedSpeech();
        DialogSet dialog(speech, nullptr);
        const QStringList sizes{"200%", "175%", "150%", "125%", "100%", "75%", "50%"};
        // The eight ids run without a gap from 1036 to 1043, so the loop reaches each font list.
        for (int id = DialogSet::IDC_FONT_BEG_CN; id <= DialogSet::IDC_FONT_REV_EN; ++id) {
            QComboBox* box = list(dialog, id);
            QCOMPARE(box->count(), sizes.size());
            for (int i = 0; i < sizes.size(); ++i) QCOMPARE(box->itemText(i), sizes[i]);
        }
        QCOMPARE(list(dialog, DialogSet::IDC_FONT_HSK_CN)->currentText(), QString("75%"));
        // Nothing is stored for this list, so it shows the default.
        QCOMPARE(list(dialog, DialogSet::IDC_FONT_REV_EN)->currentText(), QString("100%"));
        QCOMPARE(list(dialog, DialogSet::IDC_FONT_BEG_CN)->currentIndex(), -1);
    }

    void okStoresTheChosenSizesAndRate() {
        FreshSettings settings;
        RegWriteInt("font_beg_cn", 33);
        platform::Speech speech = startedSpeech();
        DialogSet dialog(speech, nullptr);
        list(dialog, DialogSet::IDC_FONT_BEG_EN)->setCurrentIndex(2);  // "150%"
        list(dialog, DialogSet::IDC_FONT_REV_CN)->setCurrentIndex(0);  // "200%"
        slider(dialog)->setValue(-4);
        dialog.accept();

        QCOMPARE(RegReadInt("font_beg_en"), std::optional<std::int32_t>(150));
        QCOMPARE(RegReadInt("font_rev_cn"), std::optional<std::int32_t>(200));
        // Not touched by the test: OK also writes the lists left at their default.
        QCOMPARE(RegReadInt("font_exa_en"), std::optional<std::int32_t>(100));
        QCOMPARE(platform::FontPercent("font_beg_en"), QString("150%"));
        // A list without a selection leaves its setting alone.
        QCOMPARE(RegReadInt("font_beg_cn"), std::optional<std::int32_t>(33));
        QCOMPARE(RegReadInt("speech_rate"), std::optional<std::int32_t>(-4));
        QCOMPARE(int(speech.speechRate), -4);
        QCOMPARE(speech.voice->rate(), -4);
        // No voice was picked, yet the one taken over when the dialog opened is stored.
        QCOMPARE(RegReadText("voice"), std::optional<QString>(platform::DefaultVoiceToken()->id));
    }

    void aChosenVoiceReachesTheMainWindowOnlyWithOk() {
        FreshSettings settings;
        platform::Speech speech = startedSpeech();
        const QString mandarin = speech.voice->voiceId();
        // Cancel has to come first: the round with OK changes the main voice and the store that
        // the round with Cancel compares with.
        for (bool ok : {false, true}) {
            DialogSet dialog(speech, nullptr);
            QComboBox* voices = list(dialog, DialogSet::IDC_VOICE);
            const int other = voices->currentIndex() == 0 ? 1 : 0;
            const QString otherId = voices->itemData(other).toString();
            voices->setCurrentIndex(other);
            // setCurrentIndex does not emit activated, the signal the dialog listens to, so the
            // test emits it.
            emit voices->activated(other);
            QCOMPARE(dialog.previewVoice()->voiceId(), otherId);
            QCOMPARE(speech.voice->voiceId(), mandarin);
            if (!ok) {
                dialog.reject();
                QCOMPARE(speech.voiceToken->id, mandarin);
                QVERIFY(!RegReadText("voice").has_value());
                continue;
            }
            dialog.accept();
            QCOMPARE(speech.voice->voiceId(), otherId);
            QCOMPARE(speech.voiceToken->id, otherId);
            QCOMPARE(RegReadText("voice"), std::optional<QString>(otherId));
        }
    }

    void anUnlistedVoiceShowsNoSelectionAndIsStoredAgain() {
        FreshSettings settings;
        platform::Speech speech = startedSpeech();
        // Replaces the token after the start, as if the voice had been removed since; its
        // description begins no entry of the list.
        speech.voiceToken = platform::VoiceToken{"sit/removed-voice", "Removed voice", "xx"};
        DialogSet dialog(speech, nullptr);
        QCOMPARE(list(dialog, DialogSet::IDC_VOICE)->currentIndex(), -1);
        dialog.accept();
        QCOMPARE(RegReadText("voice"), std::optional<QString>("sit/removed-voice"));
        QCOMPARE(speech.voiceToken->id, QString("sit/removed-voice"));
    }

    void aFailedRateWriteIsReportedAndTheRateStillSet() {
        FreshSettings settings;
        platform::Speech speech = startedSpeech();
        DialogSet dialog(speech, nullptr);
        slider(dialog)->setValue(3);
        // A settings folder that cannot be made: its parent is a file.
        QFile blocker(settings.folder() + "/blocker");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // Changed only now, so that the speech and the dialog started from a working store. accept
        // checks the rate's write alone, hence exactly one message is expected.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, blocker.fileName() + "/sub");
        MessageBoxWatcher boxes;
        dialog.accept();
        QCOMPARE(boxes.texts(), QStringList{"Failed to record speech rate"});
        QCOMPARE(int(speech.speechRate), 3);
        QCOMPARE(speech.voice->rate(), 3);
    }
};

TAVELIN_GUI_TEST_MAIN(DialogSetTest)
#include "dialog_set_test.moc"
