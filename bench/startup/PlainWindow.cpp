// The same window built the plain Qt way: a QMainWindow with a QTabWidget of
// four QTableWidgets holding the same 256 rows per list, a menu with the same
// commands and a status bar with three panels.
#include <QApplication>
#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>

#include "../ListFileCorpus.h"
#include "FirstFrame.h"
#include "model/ListColumns.h"

int main(int argc, char** argv) {
    const long long started = MonotonicNs();
    QApplication app(argc, argv);
    ReportFirstFrame(app, started);

    StationBook book;
    FillCorpusBook(book, 256);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tunebook_Veltro-60"));
    auto* tabs = new QTabWidget;
    const char* pages[] = {"DRM", "AM", "FM", "Favourite"};
    for (ListKind kind : AllListKinds) {
        const StationList& list = book.list(kind);
        auto* table = new QTableWidget(list.count(), list.columnCount());
        QStringList captions;
        for (const ColumnSpec& column : ListColumns(kind)) captions << column.caption;
        table->setHorizontalHeaderLabels(captions);
        table->verticalHeader()->hide();
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        for (int r = 0; r < list.count(); ++r)
            for (int c = 0; c < list.columnCount(); ++c)
                table->setItem(r, c, new QTableWidgetItem(list.text(r, c)));
        tabs->addTab(table, QString::fromLatin1(pages[static_cast<int>(kind)]));
    }
    window.setCentralWidget(tabs);
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("List"));
    for (const char* item : {"Edit", "Delete", "Add New Record", "Add To Favourite",
                             "Sync From Internet", "Load From Receiver", "Save To Receiver",
                             "Delete All Record"})
        menu->addAction(QString::fromLatin1(item));
    window.statusBar()->addWidget(new QLabel(QStringLiteral("Total: 256")), 1);
    window.statusBar()->addPermanentWidget(
        new QLabel(QDate::currentDate().toString(Qt::ISODate)));
    window.statusBar()->addPermanentWidget(new QLabel(QTime::currentTime().toString()));
    window.resize(800, 600);
    window.show();
    return app.exec();
}
