// The "Settings" dialog (dialog 175): voice, rate and a preview with a voice
// of its own, and the font sizes of the study and learning pages. Only OK
// hands voice and rate to the main window's voice and stores the settings.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QHash>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "platform/speech.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;

class DialogSet : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(DialogSet)

public:
    static constexpr int IDD = 175;
    static constexpr int IDOK = 1;
    static constexpr int IDCANCEL = 2;
    static constexpr int IDC_VOICE = 1026;
    static constexpr int IDC_RATE = 1028;
    static constexpr int IDC_PREVIEW_TEXT = 1000;
    static constexpr int IDC_PREVIEW = 1001;
    static constexpr int IDC_TTS_LINK = 1035;
    static constexpr int IDC_FONT_BEG_CN = 1036;
    static constexpr int IDC_FONT_BEG_EN = 1037;
    static constexpr int IDC_FONT_ADV_CN = 1038;
    static constexpr int IDC_FONT_EXA_CN = 1039;
    static constexpr int IDC_FONT_EXA_EN = 1040;
    static constexpr int IDC_FONT_REV_CN = 1041;
    static constexpr int IDC_FONT_HSK_CN = 1042;
    static constexpr int IDC_FONT_REV_EN = 1043;

    // Works on the main window's voice, voice token and rate.
    DialogSet(platform::Speech& mainSpeech, QWidget* parent);
    ~DialogSet() override;

    // The control with this id, as the documents number them.
    QWidget* control(int id) const { return controls_.value(id); }
    const std::optional<platform::VoiceToken>& chosenToken() const { return chosen_; }
    std::int16_t rate() const { return rate_; }
    platform::SpeechVoice* previewVoice() const { return preview_.get(); }

    void accept() override;

private:
    struct FontList {
        int id;
        const char* setting;
    };
    static const std::array<FontList, 8> kFontLists;

    void buildControls();
    void nameControls();
    void OnInitDialog();
    void selectMainVoice();
    void fillFontList(const FontList& list);
    void OnVoiceChosen(int index);
    void OnRateMoved(int position);
    void OnPreview();
    template <typename T>
    T* add(int id, T* widget);

    platform::Speech& main_;
    std::unique_ptr<platform::SpeechVoice> preview_;
    std::optional<platform::VoiceToken> chosen_;
    std::int16_t rate_ = 0;
    QHash<int, QWidget*> controls_;
    QComboBox* voiceList_ = nullptr;
    QSlider* rateSlider_ = nullptr;
    QLineEdit* previewText_ = nullptr;
    QPushButton* previewButton_ = nullptr;
};
