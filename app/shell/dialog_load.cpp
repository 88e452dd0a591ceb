/*
 * Loads the lexicon on a worker thread while a picture is on show. The first show event starts the
 * thread, which at its end queues loaderDone for the window's own thread; that step joins the
 * worker, collects the problems and closes the window. Until it has set loaded_, closing is
 * refused and takeLexicon returns null.
 */
#include "app/shell/dialog_load.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPixmap>

#include "app/study/lexicon_loader.h"
#include "lexicon/reporter.h"

DialogLoad::DialogLoad(const std::filesystem::path& programFolder, const std::filesystem::path& documentsFolder,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      lexicon_(std::make_unique<study::CLexicon>()),
      documentsFolder_(documentsFolder) {
    lexicon_->programFolder = programFolder;
    const QPixmap picture(QStringLiteral(":/shell/loading.png"));
    auto* label = new QLabel(this);
    label->setObjectName(QString::number(IDB_PICTURE));
    label->setPixmap(picture);
    label->setGeometry(0, 0, picture.width(), picture.height());
    setFixedSize(picture.size());
}

DialogLoad::~DialogLoad() {
    // The worker writes into lexicon_ and uses this object, so it must have ended before the
    // members are destroyed.
    if (loader_) loader_->wait();
}

std::unique_ptr<study::CLexicon> DialogLoad::takeLexicon() { return loaded_ ? std::move(lexicon_) : nullptr; }

void DialogLoad::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A window can be shown more than once, but the loading must run only once.
    if (!loader_) startLoader();
}

void DialogLoad::startLoader() {
    study::CLexicon* lexicon = lexicon_.get();
    // Collecting begins before the thread starts, so that its first report is not missed.
    collector_.begin();
    loader_.reset(QThread::create([this, lexicon, documents = documentsFolder_] {
        for (const std::string& message : study::LoadLexicon(*lexicon, documents)) lexicon::report(message);
        // A direct call would run loaderDone on the worker, which would then wait for itself.
        QMetaObject::invokeMethod(this, &DialogLoad::loaderDone, Qt::QueuedConnection);
    }));
    loader_->start(QThread::NormalPriority);
}

void DialogLoad::loaderDone() {
    loader_->wait();
    problems_ = collector_.end();
    // This has to be set before close, because closeEvent and reject both refuse while it is
    // false.
    loaded_ = true;
    close();
}

void DialogLoad::closeEvent(QCloseEvent* event) {
    if (!loaded_) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

// Escape arrives here without a close event, so the check in closeEvent would not stop it.
void DialogLoad::reject() {
    if (loaded_) QDialog::reject();
}
