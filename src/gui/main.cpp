#include <QApplication>
#include <clocale>

#include "mainwindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Numbers in files and dialogs use the C conventions whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Fylex");
    // The first word of the command line names a function file to load at start.
    const QStringList args = QApplication::arguments();
    const QString startfile = args.size() > 1 ? args.at(1).section(' ', 0, 0) : QString();
    fylex::MainWindow w(startfile);
    w.showMaximized();
    return app.exec();
}
