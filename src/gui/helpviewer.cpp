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

namespace {

// Topics that share a page named after its subject; the others have a page of their
// own number.
struct SharedPage {
    int topic;
    const char* page;
};
constexpr SharedPage kSharedPages[] = {
    {609, "loadsave"},  // Load Function/Palettes
    {610, "loadsave"},  // Save Function/Palettes
};

}  // namespace

QString helppage(int topic) {
    const QString dir = helpfolder();
    if (topic > 0) {
        QString name = QString::number(topic);
        for (const SharedPage& p : kSharedPages)
            if (p.topic == topic) name = QString::fromLatin1(p.page);
        const QString page = QString("%1/%2.html").arg(dir, name);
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
