#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "files/ListFileWriter.h"
#include "model/StationBook.h"
#include "receiver/LocalFileStore.h"
#include "receiver/ReceiverLink.h"
#include "receiver/ReceiverMemory.h"
#include "receiver/StorageVolumeSource.h"
#include "session/SingleInstance.h"
#include "session/WorkingCopies.h"

class ListCommands;
class MainWindow;
class MessagePresenter;

// One run of the program over one program folder: start-up before the window
// is shown, the working copies rewritten whenever the program ends.
class ProgramSession : public QObject {
    Q_OBJECT
public:
    // Every box of the run, the commands' and the session's own, goes to messages.
    ProgramSession(const QString& programFolder, MessagePresenter& messages,
                   QObject* parent = nullptr);
    ~ProgramSession() override;

    // The start-up sequence. False when another instance runs in the folder:
    // nothing was touched and there is no window. An old lock cleared on the
    // way is said on the status bar.
    bool start();

    // Texts the user must read once this run: a working copy kept aside, the
    // lists moved to another folder. Collected by start() (and given before
    // it), shown by showStartupNotices() once the window is up.
    void addStartupNotice(const QString& text);
    const QStringList& startupNotices() const { return m_notices; }
    // Shows each notice in a box, once.
    void showStartupNotices();

    static QString clearedLockText();

    StationBook& book() { return m_book; }
    MainWindow* window() { return m_window.get(); }

    // Rewrites both working copies from the lists and makes User.ini writable;
    // a failure is shown in a message box naming the file. The program goes on.
    QVector<FileFailure> saveWorkingCopies();

    // The window's close asks this first: the working copies are rewritten,
    // and a failure asked about with Retry and "Close anyway" until one write
    // works or the listener closes anyway. True once the window may close;
    // false for a close asked again while that question is up.
    bool saveBeforeClose();

    // The shutdown sequence, once per run whatever ends it (the window's close,
    // a signal, the end of the desktop session, the application quitting). The
    // working copies are rewritten (a failure shown in a box) unless the
    // window's close already settled them.
    void finish();
    bool finished() const { return m_finished; }
    // The shutdown for a signal: as finish(), but no one may be there to
    // answer a box, so a failed write is returned instead of shown (the
    // working copies then stay as they were on disk).
    QVector<FileFailure> finishForSignal();

    // Names of the files the writer replaces in the program folder, whose
    // temporaries a killed run may leave there.
    QStringList replacedFileNames() const;

    // Start-up's writes of large working copies are not yet settled.
    bool startupWritesPending() const { return WorkingCopiesUnsettled(m_prepared); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Waits for start-up's writes of large working copies, begun before the
    // window was first painted, and loads the lists again if one failed.
    void settleWorkingCopies();

    StationBook m_book;
    MessagePresenter& m_messages;
    SingleInstance m_instance;
    StorageVolumeSource m_volumes;
    LocalFileStore m_files;
    ReceiverLink m_receiver{m_volumes, m_files};
    ReceiverMemory m_receiverMemory;
    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<ListCommands> m_commands;
    bool m_finished = false;
    bool m_closeAsking = false;   // the close's question is up
    bool m_savedAtClose = false;  // written, or left as they were by choice
    QStringList m_notices;
    PreparedCopies m_prepared;
};
