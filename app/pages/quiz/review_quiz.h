// The quiz band of the Review page: one card at a time, its front, the
// answer on reveal (Space), and the grades Again, Hard, Good, Easy (buttons
// or keys 1-4); under it the choices of new cards a day, their order and
// the directions asked. Each grade is saved in the schedule at once.
#pragma once

#include <QCoreApplication>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "app/pages/quiz/card_faces.h"
#include "app/pages/quiz/review_session.h"

class PageServices;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;

class CReviewQuiz : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(CReviewQuiz)

public:
    static constexpr int kHeight = 190;
    static constexpr int IDC_REVEAL = 1300;
    static constexpr int IDC_AGAIN = 1301;  // Hard, Good and Easy follow
    static constexpr int IDC_SPEAK = 1305;
    static constexpr int IDC_NEW_CARDS = 1306;
    static constexpr int IDC_ORDER = 1307;
    static constexpr int IDC_DIRECTION = 1308;  // one box a direction

    // Asks the learner a yes/no question; the quiz asks before moving a word to the known list.
    using Question = std::function<bool(const QString& text)>;
    using Clock = std::function<review::Seconds()>;

    CReviewQuiz(QWidget* parent, PageServices& services);
    ~CReviewQuiz() override;

    // Follows the learner's lists as they are now and shows the first card due.
    void Start();
    void Reveal();
    void GradeCard(review::Grade grade);

    void setQuestion(Question question) { question_ = std::move(question); }
    void setClock(Clock clock) { clock_ = std::move(clock); }

    const quiz::ReviewSession* session() const { return session_.get(); }
    std::optional<review::CardKey> currentCard() const;
    bool revealed() const { return revealed_; }
    QLabel* frontLabel() const { return front_; }
    QLabel* answerLabel() const { return answer_; }

private:
    void buildControls();
    void showCard();
    void showDueCount();
    void offerKnownWords();
    void settingsChanged();
    review::ReviewSettings chosenSettings() const;

    PageServices& services_;
    std::unique_ptr<quiz::ReviewSession> session_;
    Question question_;
    Clock clock_;
    std::optional<quiz::CardFaces> faces_;
    bool revealed_ = false;
    QLabel* prompt_;
    QLabel* due_;
    QLabel* front_;
    QLabel* answer_;
    QPushButton* reveal_;
    QPushButton* speak_;
    std::vector<QPushButton*> grades_;
    QSpinBox* newCards_;
    QComboBox* order_;
    std::vector<QCheckBox*> directions_;
};
