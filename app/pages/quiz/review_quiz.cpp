/*
 * Shows one review card at a time and passes the learner's grades to a ReviewSession. Start hands
 * the chosen settings and the time to the session; showCard then puts up the current card's front,
 * Reveal adds the answer, and GradeCard records the grade, offers well-known words for the known
 * list and calls showCard again. faces_ holds the texts of the card on show and revealed_ tells
 * whether it may be graded. Any change of the choices is stored and starts the session again.
 */
#include "app/pages/quiz/review_quiz.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/frame/page_services.h"
#include "app/pages/quiz/quiz_settings.h"
#include "lexicon/learner_lists.h"
#include "platform/control_names.h"
#include "platform/message_box.h"

namespace {

// Grades, names, keys 1-4 and the ids from IDC_AGAIN on all share one index, so their orders must
// agree: index 2 is Good, key 3 and id 1303.
constexpr review::Grade kGrades[] = {review::Grade::Again, review::Grade::Hard, review::Grade::Good,
                                     review::Grade::Easy};
// Marked for translation here but translated by tr at use, since no translator is installed yet
// when static data is set up.
const char* const kGradeNames[] = {QT_TRANSLATE_NOOP("CReviewQuiz", "Again"), QT_TRANSLATE_NOOP("CReviewQuiz", "Hard"),
                                   QT_TRANSLATE_NOOP("CReviewQuiz", "Good"), QT_TRANSLATE_NOOP("CReviewQuiz", "Easy")};
// The combo box index is cast straight to NewCardOrder, so the names must stand in the order of
// its values.
const char* const kOrderNames[] = {QT_TRANSLATE_NOOP("CReviewQuiz", "HSK level"), QT_TRANSLATE_NOOP("CReviewQuiz", "Frequency"),
                                   QT_TRANSLATE_NOOP("CReviewQuiz", "Order added")};
// Indexed by the value of the Direction.
const char* const kDirectionNames[] = {QT_TRANSLATE_NOOP("CReviewQuiz", "Hanzi \u2192 meaning"),
                                       QT_TRANSLATE_NOOP("CReviewQuiz", "Meaning \u2192 hanzi"),
                                       QT_TRANSLATE_NOOP("CReviewQuiz", "Listening")};

QString ObjectName(int id) { return QString::number(id); }

bool AskYesNo(const QString& text) {
    // Closing the box without an answer counts as no.
    return QMessageBox::question(nullptr, QStringLiteral("Tavelin"), text) == QMessageBox::Yes;
}

review::Seconds Now() { return QDateTime::currentSecsSinceEpoch(); }

}  // namespace

// The question and the clock start as the real ones; setQuestion and setClock can replace them.
CReviewQuiz::CReviewQuiz(QWidget* parent, PageServices& services)
    : QWidget(parent), services_(services), question_(AskYesNo), clock_(Now) {
    // Without a lexicon there is no session, and the band then stays on its "No cards due" text
    // with a count of 0.
    if (study::CLexicon* lexicon = services_.lexicon())
        session_ = std::make_unique<quiz::ReviewSession>(*lexicon, lexicon::learnerFolder(services_.documentsFolder()));
    // Must come before showCard, which writes to the labels and buttons made here. showCard also
    // reports the due count, so the services are called while this object is still being built.
    buildControls();
    showCard();
}

CReviewQuiz::~CReviewQuiz() = default;

// The keys work while the Review page is on show, wherever the focus is in the window.
void CReviewQuiz::buildControls() {
    setFixedHeight(kHeight);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(0xF0, 0xFF, 0xFF));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    // A child widget doesn't paint its palette's window colour unless this is set.
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 6, 12, 6);

    auto* top = new QHBoxLayout;
    prompt_ = new QLabel(this);
    due_ = new QLabel(this);
    top->addWidget(prompt_, 1);
    top->addWidget(due_);
    column->addLayout(top);

    auto* card = new QHBoxLayout;
    front_ = new QLabel(this);
    front_->setStyleSheet(QStringLiteral("font-size: 28px; color: #0000FF;"));
    // Dictionary text may hold characters such as '<', which must show as they are and not as
    // markup.
    front_->setTextFormat(Qt::PlainText);
    speak_ = new QPushButton(tr("Play again"), this);
    speak_->setObjectName(ObjectName(IDC_SPEAK));
    platform::NameControl(speak_, tr("Play the word again"));
    // Looks at faces_ when clicked, so it speaks the card on show at that moment.
    connect(speak_, &QPushButton::clicked, this, [this] {
        if (faces_) services_.Speak(faces_->word.toStdU16String());
    });
    card->addWidget(front_, 1);
    card->addWidget(speak_);
    column->addLayout(card);

    answer_ = new QLabel(this);
    answer_->setTextFormat(Qt::PlainText);
    answer_->setStyleSheet(QStringLiteral("font-size: 18px;"));
    answer_->setWordWrap(true);
    column->addWidget(answer_);

    auto* buttons = new QHBoxLayout;
    reveal_ = new QPushButton(tr("Show answer (Space)"), this);
    reveal_->setObjectName(ObjectName(IDC_REVEAL));
    platform::NameControl(reveal_, tr("Show the answer"), QKeySequence(Qt::Key_Space));
    connect(reveal_, &QPushButton::clicked, this, &CReviewQuiz::Reveal);
    buttons->addWidget(reveal_);
    for (int i = 0; i < 4; ++i) {
        auto* grade = new QPushButton(QStringLiteral("%1 %2").arg(i + 1).arg(tr(kGradeNames[i])), this);
        grade->setObjectName(ObjectName(IDC_AGAIN + i));
        platform::NameControl(grade, tr(kGradeNames[i]), QKeySequence(Qt::Key_1 + i));
        connect(grade, &QPushButton::clicked, this, [this, i] { GradeCard(kGrades[i]); });
        buttons->addWidget(grade);
        grades_.push_back(grade);
        // The shortcut belongs to the parent page, so it isn't tied to the focus being in this
        // band. The connection names this object as its context and ends with it, even if the
        // shortcut lives on in the parent.
        auto* key = new QShortcut(QKeySequence(Qt::Key_1 + i), parentWidget() ? parentWidget() : this);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, [this, i] { GradeCard(kGrades[i]); });
    }
    auto* space = new QShortcut(QKeySequence(Qt::Key_Space), parentWidget() ? parentWidget() : this);
    space->setContext(Qt::WindowShortcut);
    connect(space, &QShortcut::activated, this, &CReviewQuiz::Reveal);
    buttons->addStretch(1);
    column->addLayout(buttons);

    // The stored values go into the controls before their change signals are connected. Otherwise
    // setting them would run settingsChanged, which reads controls not yet made and writes the
    // settings back.
    const review::ReviewSettings settings = quiz::ReadQuizSettings();
    auto* choices = new QHBoxLayout;
    choices->addWidget(new QLabel(tr("New cards a day"), this));
    newCards_ = new QSpinBox(this);
    newCards_->setObjectName(ObjectName(IDC_NEW_CARDS));
    newCards_->setRange(0, quiz::kMostNewCardsPerDay);
    newCards_->setValue(settings.newCardsPerDay);
    // A screen reader is on the box's line edit when the box has the focus.
    platform::NameControl(newCards_, tr("New cards a day"));
    platform::NameControl(newCards_->findChild<QLineEdit*>(), tr("New cards a day"));
    choices->addWidget(newCards_);
    choices->addWidget(new QLabel(tr("  in order of"), this));
    order_ = new QComboBox(this);
    order_->setObjectName(ObjectName(IDC_ORDER));
    for (const char* name : kOrderNames) order_->addItem(tr(name));
    order_->setCurrentIndex(static_cast<int>(settings.order));
    platform::NameControl(order_, tr("Order of the new cards"));
    choices->addWidget(order_);
    choices->addWidget(new QLabel(tr("  Cards:"), this));
    const bool canSpeak = services_.CanSpeak();
    for (review::Direction direction : review::kDirections) {
        const int i = static_cast<int>(direction);
        auto* box = new QCheckBox(tr(kDirectionNames[i]), this);
        box->setObjectName(ObjectName(IDC_DIRECTION + i));
        box->setChecked(settings.directions.contains(direction));
        platform::NameControl(box, tr("%1 cards").arg(box->text()));
        // Unchecked before the signal is connected, so the lack of a voice doesn't overwrite the
        // stored choice.
        if (direction == review::Direction::Listening && !canSpeak) {
            box->setChecked(false);
            box->setEnabled(false);
            box->setToolTip(tr("Listening cards need a voice and a sound device"));
        }
        connect(box, &QCheckBox::toggled, this, &CReviewQuiz::settingsChanged);
        choices->addWidget(box);
        // chosenSettings finds a box by the value of its direction, so kDirections must run in
        // that order from 0.
        directions_.push_back(box);
    }
    connect(newCards_, &QSpinBox::valueChanged, this, &CReviewQuiz::settingsChanged);
    connect(order_, &QComboBox::currentIndexChanged, this, &CReviewQuiz::settingsChanged);
    choices->addStretch(1);
    column->addLayout(choices);
}

review::ReviewSettings CReviewQuiz::chosenSettings() const {
    // Starts from the stored settings to get the present UTC offset, which no control holds.
    review::ReviewSettings settings = quiz::ReadQuizSettings();
    settings.newCardsPerDay = newCards_->value();
    settings.order = static_cast<review::NewCardOrder>(order_->currentIndex());
    settings.directions.clear();
    for (review::Direction direction : review::kDirections)
        if (directions_[static_cast<std::size_t>(direction)]->isChecked()) settings.directions.insert(direction);
    return settings;
}

// A listening box switched off for want of a voice keeps the learner's stored choice.
void CReviewQuiz::settingsChanged() {
    review::ReviewSettings settings = chosenSettings();
    review::ReviewSettings stored = settings;
    // Takes the last box to be the listening one. Say hanzi and listening are stored and there is
    // no voice: changing the daily count gives chosen settings with hanzi alone, and listening is
    // added back to the copy that is written. The old choice has to be read before that write.
    if (!directions_.back()->isEnabled() && quiz::ReadQuizSettings().directions.contains(review::Direction::Listening))
        stored.directions.insert(review::Direction::Listening);
    quiz::WriteQuizSettings(stored);
    // Uses the chosen settings, not the stored copy, so no listening cards are asked without a
    // voice.
    Start();
}

void CReviewQuiz::Start() {
    if (!session_) return;
    // A failed save is reported but doesn't stop the quiz; the current card is shown all the same.
    if (!session_->Start(chosenSettings(), clock_()))
        platform::ShowNotice(tr("Couldn't save the review schedule %1.")
                                 .arg(QString::fromStdU16String(session_->store().file().u16string())));
    showCard();
}

std::optional<review::CardKey> CReviewQuiz::currentCard() const {
    return session_ ? session_->Current() : std::nullopt;
}

void CReviewQuiz::showCard() {
    const std::optional<review::CardKey> key = currentCard();
    // Closes the previous card before the next is known, so with no card left neither Reveal nor
    // GradeCard does anything.
    revealed_ = false;
    faces_.reset();
    // A key implies a session, and a session was made only with a lexicon, so the pointer isn't
    // null here.
    if (key) faces_ = quiz::FacesOf(*services_.lexicon(), *key);
    prompt_->setText(faces_ ? faces_->prompt
                            : tr("No cards due. Mark words to learn on the other pages, or come back later."));
    front_->setText(faces_ ? (faces_->spoken ? tr("(listen)") : faces_->front) : QString());
    answer_->clear();
    speak_->setVisible(faces_ && faces_->spoken);
    reveal_->setEnabled(faces_.has_value());
    // Grades open on reveal, so a card can't be graded before its answer has been seen.
    for (QPushButton* grade : grades_) grade->setEnabled(false);
    showDueCount();
    // A card put up while the band is hidden, as during construction, isn't spoken.
    if (faces_ && faces_->spoken && isVisible()) services_.Speak(faces_->word.toStdU16String());
}

void CReviewQuiz::showDueCount() {
    const std::size_t due = session_ ? session_->DueCount() : 0;
    due_->setText(tr("Due today: %1").arg(due));
    services_.ShowReviewDue(due);
}

void CReviewQuiz::Reveal() {
    // The Space shortcut works even when the button is disabled, so a missing card and a second
    // press are turned away here.
    if (!faces_ || revealed_) return;
    revealed_ = true;
    // The hanzi replaces the front, so a meaning or listening card now shows the word asked for.
    front_->setText(faces_->word);
    answer_->setText(faces_->pinyin + QStringLiteral("    ") + faces_->meaning);
    reveal_->setEnabled(false);
    for (QPushButton* grade : grades_) grade->setEnabled(true);
}

void CReviewQuiz::GradeCard(review::Grade grade) {
    // Keys 1-4 get here although the buttons are disabled, so the reveal is checked again.
    if (!session_ || !revealed_) return;
    if (!session_->Grade(grade, clock_()))
        platform::ShowNotice(tr("Couldn't save the review schedule %1; the grade is kept and saved again later.")
                                 .arg(QString::fromStdU16String(session_->store().file().u16string())));
    // Comes before showCard, so that the next card and the due count are taken after any words
    // have moved.
    offerKnownWords();
    showCard();
}

void CReviewQuiz::offerKnownWords() {
    for (const std::string& word : session_->WordsToOffer()) {
        const QString text = tr("You have recalled %1 well again and again. Move it to your known words?")
                                 .arg(QString::fromStdString(word));
        // A no leaves the word where it is, and the loop goes on to the next one.
        if (question_(text)) session_->MoveToKnown(word, clock_());
    }
}
