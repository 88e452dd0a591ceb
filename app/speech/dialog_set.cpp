/*
 * Builds the settings dialog, fills it from the main window's speech and the stored settings, and
 * writes the choices back in accept. The constructor makes the controls first and registers them
 * by id in controls_; OnInitDialog then fills them and connects its slots last. Until OK, a choice
 * of voice or rate goes only to chosen_, rate_ and the dialog's own preview_, so Cancel has
 * nothing to undo. The font lists hold their choice themselves and are read once, in accept.
 */
#include "app/speech/dialog_set.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QUrl>
#include <QVBoxLayout>

#include "app/resources/web_addresses.h"
#include "platform/audio_output.h"
#include "platform/control_names.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "platform/speech_engine.h"
#include "platform/speech_problem.h"
#include "platform/voice_token.h"

namespace {

// The texts have the form that FontPercent returns, a number and a percent sign; accept cuts the
// last character off again, so each entry must end in exactly one sign.
const char* const kFontSizes[] = {"200%", "175%", "150%", "125%", "100%", "75%", "50%"};

// Advice for the voice installed here, never for voices of another system.
QString VoiceAdvice() {
    if (const std::optional<platform::VoiceToken> mandarin = platform::DefaultVoiceToken())
        return QCoreApplication::translate("DialogSet",
                                           "Tip: for Chinese choose the Mandarin voice, %1; Chinese voices are listed "
                                           "first. More about speech:")
            .arg(platform::VoiceDescription(*mandarin));
    return QCoreApplication::translate("DialogSet",
                                       "Tip: no Mandarin voice is installed. Install espeak-ng with its Mandarin voice "
                                       "(cmn) to hear Chinese. More about speech:");
}

// Searches from the entry after `after` to the end, then from the start, as a
// list box search that wraps does.
int findStartingWith(const QComboBox* list, const QString& text, int after) {
    const int count = list->count();
    for (int step = 1; step <= count; ++step) {
        // The remainder wraps the search, and the entry at `after` comes last: with 7 entries and
        // `after` 0 the order is 1 to 6, then 0. An empty list never enters the loop and gives -1.
        const int index = (after + step) % count;
        if (list->itemText(index).startsWith(text, Qt::CaseInsensitive)) return index;
    }
    return -1;
}

}  // namespace

// Pairs each font list with its setting. buildControls must have added a QComboBox under each id,
// because fillFontList and accept cast without a check.
const std::array<DialogSet::FontList, 8> DialogSet::kFontLists{{
    {IDC_FONT_BEG_CN, "font_beg_cn"},
    {IDC_FONT_BEG_EN, "font_beg_en"},
    {IDC_FONT_ADV_CN, "font_adv_cn"},
    {IDC_FONT_EXA_CN, "font_exa_cn"},
    {IDC_FONT_EXA_EN, "font_exa_en"},
    {IDC_FONT_HSK_CN, "font_hsk_cn"},
    {IDC_FONT_REV_CN, "font_rev_cn"},
    {IDC_FONT_REV_EN, "font_rev_en"},
}};

DialogSet::DialogSet(platform::Speech& mainSpeech, QWidget* parent) : QDialog(parent), main_(mainSpeech) {
    setWindowTitle(tr("Settings"));
    buildControls();
    OnInitDialog();
}

// Defined here and not in the header: destroying preview_ needs the complete SpeechVoice type.
DialogSet::~DialogSet() = default;

// Files the control under its id for control(); the object name carries the same number. The
// widget's parent owns it, controls_ only points to it. The template is defined here, so only this
// source file can use it.
template <typename T>
T* DialogSet::add(int id, T* widget) {
    widget->setObjectName(QString::number(id));
    controls_.insert(id, widget);
    return widget;
}

// Screen readers read these names; the tooltips show them.
void DialogSet::nameControls() {
    const std::pair<int, const char*> names[] = {
        {IDC_VOICE, QT_TRANSLATE_NOOP("DialogSet", "Voice")},
        {IDC_RATE, QT_TRANSLATE_NOOP("DialogSet", "Rate")},
        {IDC_PREVIEW_TEXT, QT_TRANSLATE_NOOP("DialogSet", "Text spoken by Preview Voice")},
        {IDC_PREVIEW, QT_TRANSLATE_NOOP("DialogSet", "Preview Voice")},
        {IDC_TTS_LINK, QT_TRANSLATE_NOOP("DialogSet", "Text-to-Speech Settings")},
        {IDC_FONT_BEG_CN, QT_TRANSLATE_NOOP("DialogSet", "Beginner page, Chinese font size")},
        {IDC_FONT_BEG_EN, QT_TRANSLATE_NOOP("DialogSet", "Beginner page, English font size")},
        {IDC_FONT_ADV_CN, QT_TRANSLATE_NOOP("DialogSet", "Advanced page, Chinese font size")},
        {IDC_FONT_EXA_CN, QT_TRANSLATE_NOOP("DialogSet", "Examples page, Chinese font size")},
        {IDC_FONT_EXA_EN, QT_TRANSLATE_NOOP("DialogSet", "Examples page, English font size")},
        {IDC_FONT_HSK_CN, QT_TRANSLATE_NOOP("DialogSet", "HSK page, Chinese font size")},
        {IDC_FONT_REV_CN, QT_TRANSLATE_NOOP("DialogSet", "Review page, Chinese font size")},
        {IDC_FONT_REV_EN, QT_TRANSLATE_NOOP("DialogSet", "Review page, English font size")},
        {IDOK, QT_TRANSLATE_NOOP("DialogSet", "Store the settings and close")},
        {IDCANCEL, QT_TRANSLATE_NOOP("DialogSet", "Close without storing")},
    };
    // Has to run after every add, since an id not yet in controls_ gives a null control. The names
    // were only marked for translation above; tr looks them up now.
    for (auto [id, name] : names) platform::NameControl(controls_.value(id), tr(name));
}

void DialogSet::buildControls() {
    voiceList_ = add(IDC_VOICE, new QComboBox(this));
    rateSlider_ = add(IDC_RATE, new QSlider(Qt::Horizontal, this));
    rateSlider_->setTickPosition(QSlider::TicksBothSides);
    previewText_ = add(IDC_PREVIEW_TEXT, new QLineEdit(this));
    previewButton_ = add(IDC_PREVIEW, new QPushButton(tr("Preview Voice"), this));
    // A dialog's push buttons are auto-default in Qt; with the focus on it, this one would take
    // the Enter key from OK.
    previewButton_->setAutoDefault(false);
    auto* tip = new QLabel(VoiceAdvice(), this);
    tip->setWordWrap(true);
    auto* link = add(IDC_TTS_LINK, new QLabel(tr("<a href=\"%1\">Text-to-Speech Settings</a>")
                                                  .arg(QString::fromLatin1(kTtsPageAddress)),
                                              this));
    link->setCursor(Qt::PointingHandCursor);
    // QLabel only reports the click here; the address is handed to the desktop to open.
    connect(link, &QLabel::linkActivated, this, [](const QString& address) { QDesktopServices::openUrl(QUrl(address)); });

    auto* speech = new QGroupBox(tr("Speech"), this);
    auto* speechGrid = new QGridLayout(speech);
    speechGrid->addWidget(new QLabel(tr("Voice"), speech), 0, 0);
    speechGrid->addWidget(voiceList_, 0, 1, 1, 2);
    speechGrid->addWidget(new QLabel(tr("Rate"), speech), 1, 0);
    speechGrid->addWidget(rateSlider_, 1, 1, 1, 2);
    speechGrid->addWidget(previewText_, 2, 0, 1, 2);
    speechGrid->addWidget(previewButton_, 2, 2);
    speechGrid->addWidget(tip, 3, 0, 1, 3);
    speechGrid->addWidget(link, 4, 0, 1, 3);
    speechGrid->setColumnStretch(1, 1);

    auto* fonts = new QGroupBox(tr("Fonts"), this);
    auto* fontGrid = new QGridLayout(fonts);
    const struct {
        const char* group;
        int chinese;
        int english;  // 0: the page has no English font size
    } rows[] = {{QT_TRANSLATE_NOOP("DialogSet", "1. Beginner :"), IDC_FONT_BEG_CN, IDC_FONT_BEG_EN},
                {QT_TRANSLATE_NOOP("DialogSet", "2. Advanced :"), IDC_FONT_ADV_CN, 0},
                {QT_TRANSLATE_NOOP("DialogSet", "3. Examples :"), IDC_FONT_EXA_CN, IDC_FONT_EXA_EN},
                {QT_TRANSLATE_NOOP("DialogSet", "4. HSK :"), IDC_FONT_HSK_CN, 0},
                {QT_TRANSLATE_NOOP("DialogSet", "5. Review :"), IDC_FONT_REV_CN, IDC_FONT_REV_EN}};
    int row = 0;
    for (const auto& r : rows) {
        fontGrid->addWidget(new QLabel(tr(r.group), fonts), row, 0);
        fontGrid->addWidget(new QLabel(tr("Chinese"), fonts), row, 1);
        fontGrid->addWidget(add(r.chinese, new QComboBox(fonts)), row, 2);
        if (r.english != 0) {
            fontGrid->addWidget(new QLabel(tr("English"), fonts), row, 3);
            fontGrid->addWidget(add(r.english, new QComboBox(fonts)), row, 4);
        }
        ++row;
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    add(IDOK, buttons->button(QDialogButtonBox::Ok));
    add(IDCANCEL, buttons->button(QDialogButtonBox::Cancel));
    nameControls();
    connect(buttons, &QDialogButtonBox::accepted, this, &DialogSet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &DialogSet::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(speech);
    layout->addWidget(fonts);
    layout->addWidget(buttons);
    setFixedWidth(500);
}

void DialogSet::OnInitDialog() {
    previewText_->setText(QStringLiteral("您已经选择这个语音 You have selected this voice"));
    platform::FillVoiceList(voiceList_);
    selectMainVoice();
    // Taken from the main window and not from the list, so a voice that is not listed survives OK.
    chosen_ = main_.voiceToken;

    // Without a running engine preview_ stays null, which is why the slots test it before use.
    if (platform::EngineStarted()) {
        preview_ = std::make_unique<platform::SpeechVoice>();
        preview_->SetVoice(chosen_);
    }
    const platform::SpeechProblem problem = platform::DiagnoseSpeech(preview_.get());
    previewButton_->setEnabled(problem == platform::SpeechProblem::None);
    // Replaces the tooltip from nameControls, so that a disabled button tells its reason.
    previewButton_->setToolTip(problem == platform::SpeechProblem::None
                                   ? tr("Speak the text with the chosen voice and rate")
                                   : platform::SpeechProblemText(problem));

    rateSlider_->setRange(platform::kSlowestRate, platform::kFastestRate);
    rateSlider_->setTickInterval(1);
    rateSlider_->setPageStep(1);
    rateSlider_->setValue(main_.speechRate);
    // Set by hand, as OnRateMoved is connected only further down.
    rate_ = main_.speechRate;
    if (preview_) preview_->SetRate(rate_);

    for (const FontList& list : kFontLists) fillFontList(list);

    // Connected last, so that filling the controls does not count as a choice. activated reports
    // choices by the user, not calls of setCurrentIndex.
    connect(voiceList_, &QComboBox::activated, this, &DialogSet::OnVoiceChosen);
    connect(rateSlider_, &QSlider::valueChanged, this, &DialogSet::OnRateMoved);
    connect(previewButton_, &QPushButton::clicked, this, &DialogSet::OnPreview);
}

// The entry of the main window's voice, found by its description; none when
// the main window has no voice or the voice is not listed.
void DialogSet::selectMainVoice() {
    if (!main_.voiceToken) return;
    const QString description = platform::VoiceDescription(*main_.voiceToken);
    voiceList_->setCurrentIndex(voiceList_->count() > 0 ? findStartingWith(voiceList_, description, 0) : -1);
}

void DialogSet::fillFontList(const FontList& list) {
    auto* box = static_cast<QComboBox*>(control(list.id));
    for (const char* size : kFontSizes) box->addItem(QString::fromLatin1(size));
    const QString stored = platform::FontPercent(QString::fromLatin1(list.setting));
    // A stored 150 comes as "150%" and selects entry 2; a stored 33 matches none and gives -1,
    // which accept takes as a list to leave alone.
    box->setCurrentIndex(findStartingWith(box, stored, 0));
}

void DialogSet::OnVoiceChosen(int index) {
    // The item data holds the voice's id, from which the token is built again; a negative index
    // means no voice.
    chosen_ = index >= 0 ? platform::TokenFromId(voiceList_->itemData(index).toString()) : std::nullopt;
    if (preview_) preview_->SetVoice(chosen_);
}

void DialogSet::OnRateMoved(int position) {
    rate_ = std::int16_t(position);
    if (preview_) preview_->SetRate(rate_);
}

void DialogSet::OnPreview() {
    if (preview_) preview_->SpeakAsync(previewText_->text());
}

void DialogSet::accept() {
    // With no voice chosen the stored one stays as it is, while the main window's voice and token
    // are still set to none.
    if (chosen_) platform::RegWriteText(QStringLiteral("voice"), chosen_->id);
    if (main_.voice) main_.voice->SetVoice(chosen_);
    main_.voiceToken = chosen_;
    // Of the writes here only this one is checked. A failure is reported but does not stop the
    // rest: the rate still applies to the running program.
    if (!platform::RegWriteInt(QStringLiteral("speech_rate"), rate_))
        platform::ShowMessage(tr("Failed to record speech rate"));
    if (main_.voice) main_.voice->SetRate(rate_);
    main_.speechRate = rate_;
    // A list showing no size (a stored size that is none of the seven) leaves its setting as it is.
    for (const FontList& list : kFontLists) {
        const auto* box = static_cast<QComboBox*>(control(list.id));
        if (box->currentIndex() < 0) continue;
        const QString text = box->currentText();
        // Cuts the percent sign: "150%" is stored as 150.
        platform::RegWriteInt(QString::fromLatin1(list.setting), text.left(text.size() - 1).toInt());
    }
    // Comes last, as it closes the dialog with the accepted result.
    QDialog::accept();
}
