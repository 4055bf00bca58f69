/*
 * Turns the program's argument list into a StartArguments and supplies the --help text. Arguments
 * after the program name are read left to right. The first argument that is not an option becomes
 * the file, and the first unknown option is kept as the error. A lone "-" counts as a file name,
 * and "--" ends option reading. A file: address that names a local file is then turned into a
 * plain path.
 */
#include "startargs.h"

#include <QUrl>

namespace fylex {

StartArguments parsestartarguments(const QStringList& arguments) {
    StartArguments a;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& arg = arguments.at(i);
        if (arg == "--") {
            // Only the argument right after "--" can become the file, and only when no file came
            // before it; the break skips everything after it.
            if (i + 1 < arguments.size() && a.file.isEmpty()) a.file = arguments.at(i + 1);
            break;
        }
        if (arg == "-h" || arg == "--help") {
            a.help = true;
        } else if (arg == "-v" || arg == "--version") {
            a.version = true;
        } else if (arg.startsWith('-') && arg.size() > 1) {
            if (a.error.isEmpty()) a.error = arg;
        } else if (a.file.isEmpty()) {
            a.file = arg;
        }
    }
    // A file manager's address of a local file.
    if (a.file.startsWith(QLatin1String("file:"))) {
        const QUrl url(a.file);
        if (url.isLocalFile()) a.file = url.toLocalFile();
    }
    return a;
}

QString startusage() {
    return QStringLiteral(
        "Usage: fylex [FILE.FY]\n"
        "Plot complex-number functions and fractals.\n"
        "\n"
        "FILE.FY      a function file to open at start (otherwise title.fy from the\n"
        "             current folder, or the built-in Mandelbrot figure)\n"
        "-h, --help     show this text\n"
        "-v, --version  show the version\n"
        "\n"
        "The files with fixed names (title.fy, title.pl, autoplot.fy, backup.fy,\n"
        "tempplot.fy, function.fy) are read and written in the current folder.\n");
}

}  // namespace fylex
