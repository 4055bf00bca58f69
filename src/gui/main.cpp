#include <QApplication>
#include <QIcon>
#include <clocale>
#include <cstdio>

#include "mainwindow.h"
#include "startargs.h"
#include "startupdata.h"

int main(int argc, char** argv) {
    // --help and --version answer without a display.
    QStringList raw;
    for (int i = 0; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
    const fylex::StartArguments early = fylex::parsestartarguments(raw);
    if (early.help) {
        std::fputs(qPrintable(fylex::startusage()), stdout);
        return 0;
    }
    if (early.version) {
        std::printf("fylex %s\n", FYLEX_VERSION);
        return 0;
    }

    QApplication app(argc, argv);
    // Numbers in files and dialogs use the C conventions whatever the user's locale.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Fylex");
    QApplication::setOrganizationName("Fylex");
    QApplication::setDesktopFileName("fylex");
    QIcon icon;
    for (int size : {16, 32, 48, 256}) icon.addFile(QString(":/icons/fylex-%1.png").arg(size));
    QApplication::setWindowIcon(icon);
    // The toolbar takes its icons from the desktop's theme; outside a desktop that names
    // one, from the common GNOME theme when it is installed.
    QIcon::setFallbackThemeName("Adwaita");

    // Qt has taken its own options (-platform, -style, ...) out of the arguments.
    const fylex::StartArguments args = fylex::parsestartarguments(QApplication::arguments());
    if (!args.error.isEmpty()) {
        std::fprintf(stderr, "fylex: unknown option %s\n%s", qPrintable(args.error),
                     qPrintable(fylex::startusage()));
        return 2;
    }
    fylex::MainWindow::setshippedstartup(fylex::shippedstartupfolder());
    fylex::MainWindow w(args.file);
    w.showMaximized();
    return app.exec();
}
