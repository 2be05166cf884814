// The same window built the plain Qt way: a QMainWindow with a QTabWidget of
// four QTableWidgets holding the same 256 rows per list, the same four menus,
// a tool bar of the same buttons (text under the style's icons) and a status
// bar with its panels.
#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>

#include "../ListFileCorpus.h"
#include "FirstFrame.h"
#include "model/ListColumns.h"

int main(int argc, char** argv) {
    // Taken before QApplication is built, so that Qt's own set-up counts between the main and
    // frame times.
    const long long started = MonotonicNs();
    QApplication app(argc, argv);
    // The filter goes in before there is a widget, so no paint can come ahead of it.
    ReportFirstFrame(app, started);

    StationBook book;
    FillCorpusBook(book, 256);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tunebook_Veltro-60"));
    auto* tabs = new QTabWidget;
    // Indexed below by the numeric value of each ListKind, so the order must follow that enum, and
    // a kind valued 4 or more would read past the end.
    const char* pages[] = {"DRM", "AM", "FM", "Favourite"};
    for (ListKind kind : AllListKinds) {
        const StationList& list = book.list(kind);
        // Made without a parent: addTab() below hands the table to the tab widget, and
        // setCentralWidget() hands that to the window, so nothing here is deleted by hand.
        auto* table = new QTableWidget(list.count(), list.columnCount());
        QStringList captions;
        for (const ColumnSpec& column : ListColumns(kind)) captions << column.caption;
        table->setHorizontalHeaderLabels(captions);
        table->verticalHeader()->hide();
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        // Every cell gets an item of its own on the heap, owned by the table: with 10 columns, 256
        // rows would make 2560 of them. All are filled in before the window is shown, so their
        // cost falls inside the measured time.
        for (int r = 0; r < list.count(); ++r)
            for (int c = 0; c < list.columnCount(); ++c)
                table->setItem(r, c, new QTableWidgetItem(list.text(r, c)));
        tabs->addTab(table, QString::fromLatin1(pages[static_cast<int>(kind)]));
    }
    window.setCentralWidget(tabs);
    // The actions of these menus and of the tool bar are connected to nothing; they add only the
    // cost of building and laying them out.
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("&File"));
    for (const char* item :
         {"Load From Receiver", "Save To Receiver", "Export List\u2026", "Export All Lists\u2026",
          "Import\u2026", "Restore Backup\u2026", "Quit"})
        file->addAction(QString::fromLatin1(item));
    QMenu* edit = window.menuBar()->addMenu(QStringLiteral("&Edit"));
    for (const char* item : {"Undo", "Redo", "Edit", "Delete", "Delete All Record",
                             "Add New Record", "Add To Favourite", "Find"})
        edit->addAction(QString::fromLatin1(item));
    QMenu* schedule = window.menuBar()->addMenu(QStringLiteral("&Schedule"));
    for (const char* item : {"Sync From Internet", "Browse Schedule..."})
        schedule->addAction(QString::fromLatin1(item));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Help"));
    for (const char* item : {"Keys and Mouse", "About Tunebook"})
        help->addAction(QString::fromLatin1(item));
    QToolBar* tools = window.addToolBar(QStringLiteral("Commands"));
    tools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    const std::pair<const char*, QStyle::StandardPixmap> buttons[] = {
        {"Load", QStyle::SP_DialogOpenButton},   {"Save", QStyle::SP_DialogSaveButton},
        {"Undo", QStyle::SP_ArrowBack},          {"Redo", QStyle::SP_ArrowForward},
        {"Add", QStyle::SP_FileDialogNewFolder}, {"Edit", QStyle::SP_FileDialogDetailedView},
        {"Delete", QStyle::SP_TrashIcon},        {"Favourite", QStyle::SP_DialogYesButton},
        {"Sync", QStyle::SP_BrowserReload},      {"Browse", QStyle::SP_FileDialogContentsView},
    };
    for (const auto& [text, icon] : buttons)
        tools->addAction(window.style()->standardIcon(icon), QString::fromLatin1(text));
    // Fixed text that has to agree with the count passed to FillCorpusBook above. The stretch of 1
    // gives this label the spare width, and the permanent panels stay at the right end.
    window.statusBar()->addWidget(new QLabel(QStringLiteral("Total: 256")), 1);
    window.statusBar()->addPermanentWidget(new QLabel);
    window.statusBar()->addPermanentWidget(new QLabel(QDate::currentDate().toString(Qt::ISODate)));
    window.statusBar()->addPermanentWidget(new QLabel(QTime::currentTime().toString()));
    window.resize(800, 600);
    window.show();
    // The report's zero timer fires only while this loop runs, and it ends the process from inside
    // it, so a normal run never returns from here.
    return app.exec();
}
