// What the command line of `fylex` asks for: a function file to open at start, or the
// usage or version text.
//
// The file is the first argument, whole: a desktop passes a path with spaces as one
// argument, and a file manager may pass a file:// address. Any case of ".fy" is a
// function file; the loader finds the bitmap beside it.
#pragma once

#include <QString>
#include <QStringList>

namespace fylex {

struct StartArguments {
    QString file;          // empty: "title.fy" or the built-in figure
    bool help = false;     // -h, --help
    bool version = false;  // -v, --version
    QString error;         // an option that is not known
};

// `arguments` as QApplication::arguments() gives them, the program name first.
StartArguments parsestartarguments(const QStringList& arguments);

// The text of --help.
QString startusage();

}  // namespace fylex
