#include "helpviewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace fylex {

QString helpfolder() {
    const QString app = QCoreApplication::applicationDirPath();
    for (const QString& d : {app + "/help", app + "/../share/fylex/help"}) {
        if (QFileInfo::exists(d + "/index.html")) return QDir::cleanPath(d);
    }
    return QStringLiteral(FYLEX_DATA_DIR "/help");
}

QString helppage(int topic) {
    const QString dir = helpfolder();
    if (topic > 0) {
        const QString page = QString("%1/%2.html").arg(dir).arg(topic);
        if (QFileInfo::exists(page)) return page;
    }
    return dir + "/index.html";
}

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Fylex Help");
    setObjectName("HelpViewer");
    resize(640, 560);
    auto* layout = new QVBoxLayout(this);
    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(true);
    browser_->setSearchPaths({helpfolder()});
    layout->addWidget(browser_);
}

void HelpViewer::showtopic(int topic) {
    topic_ = topic;
    browser_->setSource(QUrl::fromLocalFile(helppage(topic)));
}

QString HelpViewer::source() const { return browser_->source().toLocalFile(); }

}  // namespace fylex
