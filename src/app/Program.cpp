#include "app/Program.h"

#include <QApplication>

#include "app/ProgramFolder.h"
#include "model/StationBook.h"
#include "ui/widgets/MainWindow.h"

int RunProgram(QApplication& app) {
    StationBook book(ResolveProgramFolder());
    MainWindow window(book);
    window.show();
    return app.exec();
}
