#include <QApplication>
#include <clocale>

#include "mainwindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Numbers in files and dialogs use the C conventions whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Fylex");
    fylex::MainWindow w;
    w.showMaximized();
    return app.exec();
}
