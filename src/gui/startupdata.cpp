/*
 * Finds the folder of the shipped start-up files. It tries, in order, FYLEX_DATA_DIR, the install
 * data folder relative to the executable, and the build tree, and returns the first one that holds
 * title.fy.
 */
#include "startupdata.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace fylex {

QString shippedstartupfolder() {
    QStringList candidates;
    const QString env = qEnvironmentVariable("FYLEX_DATA_DIR");
    if (!env.isEmpty()) candidates << env;
    if (QCoreApplication::instance() != nullptr)
        candidates << QCoreApplication::applicationDirPath() + "/../" FYLEX_INSTALL_DATADIR;
    candidates << QStringLiteral(FYLEX_BUILD_STARTUP_DIR);
    for (const QString& dir : candidates) {
        if (QFileInfo::exists(dir + "/title.fy")) return QDir::cleanPath(dir);
    }
    return {};
}

}  // namespace fylex
