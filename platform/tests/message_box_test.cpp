/*
 * Checks MessageBoxReporter from both sides: called by a worker thread, and called on the thread
 * it lives on. The watcher supplies the texts of the boxes that appeared, which are compared with
 * the messages sent and their order.
 */
#include <QTest>
#include <QThread>
#include <atomic>

#include "message_box_watcher.h"
#include "platform/message_box.h"

class MessageBoxTest : public QObject {
    Q_OBJECT

private slots:
    void aWorkersMessagesAreShownInOrderWhileItWaits() {
        platform::MessageBoxReporter reporter;
        MessageBoxWatcher boxes;
        // Starts at -1, so a worker that never got past its first message is told apart from one
        // that saw no box.
        std::atomic<int> shownWhenReturned{-1};
        std::unique_ptr<QThread> worker(QThread::create([&] {
            reporter.message("Couldn't find libqelto.so");
            shownWhenReturned = int(boxes.texts().size());
            reporter.message("File HskAll.txt not found!");
        }));
        worker->start();
        // Waiting this way keeps the event loop running, which the worker's blocking calls need; a
        // plain wait() here would deadlock.
        QTRY_VERIFY(worker->isFinished());
        QCOMPARE(boxes.texts(), (QStringList{"Couldn't find libqelto.so", "File HskAll.txt not found!"}));
        // The worker went on only after its first box had been closed.
        QCOMPARE(shownWhenReturned.load(), 1);
    }

    void aMessageOnTheInterfaceThreadIsShownAtOnce() {
        platform::MessageBoxReporter reporter;
        MessageBoxWatcher boxes;
        // This call returns only after its box has closed, so the texts can be compared without
        // waiting.
        reporter.message("File of learning state not found!");
        QCOMPARE(boxes.texts(), QStringList{"File of learning state not found!"});
    }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
