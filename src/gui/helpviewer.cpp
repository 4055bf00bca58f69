/*
 * Maps help topic numbers to page resource paths, lists every topic the program asks for, searches
 * the page text and shows pages in a dialog. helppage picks a shared page from kSharedPages, a
 * page named after the topic number, or the index when no such resource exists. helpfolder
 * registers the compiled-in resources first, so every path lookup goes through ensureresources.
 * searchhelp reads every page once through pagetexts and ranks the matches. The dialog reruns the
 * search on each edit of the field, lists the hits, and opens the chosen one with showpage, which
 * jumps to the first search word.
 */
#include "helpviewer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "commands.h"
#include "dialogs/newformuladialog.h"
#include "dialogs/parametersdialog.h"

// The pages are compiled into the program (data/help/help.qrc). A static library's
// resources are registered only when asked for by name, outside any namespace.
static void registerhelpresources() { Q_INIT_RESOURCE(help); }

namespace fylex {

namespace {

// The static local's initializer runs only on the first call, so the resources are registered once
// however often helpfolder is called.
void ensureresources() {
    static const bool registered = (registerhelpresources(), true);
    (void)registered;
}

// Topics that share a page named after its subject; the others have a page of their
// own number.
struct SharedPage {
    int topic;
    const char* page;
};
// helppage scans this whole table, so a topic listed twice takes the page of its last entry.
constexpr SharedPage kSharedPages[] = {
    {609, "loadsave"},  // Load Function/Palettes
    {610, "loadsave"},  // Save Function/Palettes
    // The nine items of the Map menu.
    {630, "map"},
    {631, "map"},
    {632, "map"},
    {633, "map"},
    {634, "map"},
    {635, "map"},
    {689, "map"},
    {690, "map"},
    {705, "map"},
    // Figure 1 .. Figure 4 of the Image menu.
    {670, "figures"},
    {671, "figures"},
    {672, "figures"},
    {673, "figures"},
};

// The commands of the window frame (its system menu): Close, Size, Move, Maximize,
// Minimize, Restore and the task list.
constexpr int kWindowTopics[] = {657, 658, 659, 660, 661, 662, 663};

// page is the full resource path, such as ":/help/map.html"; title keeps the case of the <title>
// element, and searchhelp lowers it itself.
struct PageText {
    QString page, title, text;  // text and title in lower case
};

// The lazy match stops at the first closing tag, and the capture is raw markup. A page without a
// title on one line gets an empty title, which sorts before the others of equal rank.
QString titleof(const QString& html) {
    static const QRegularExpression re("<title>(.*?)</title>",
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(html);
    return m.hasMatch() ? m.captured(1) : QString();
}

// The plain text of every page, read once.
const QList<PageText>& pagetexts() {
    // The lambda runs on first use only; a file that fails to open is skipped, and pages keep the
    // file-name order of QDir::Name.
    static const QList<PageText> pages = [] {
        QList<PageText> out;
        const QDir dir(helpfolder());
        for (const QString& name : dir.entryList({"*.html"}, QDir::Files, QDir::Name)) {
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly)) continue;
            const QString html = QString::fromUtf8(f.readAll());
            const QString title = titleof(html);
            // Converting from HTML drops the markup, so words inside tags or attributes never
            // match.
            const QString text = QTextDocumentFragment::fromHtml(html).toPlainText();
            out.push_back({dir.filePath(name), title, text.toLower()});
        }
        return out;
    }();
    return pages;
}

}  // namespace

QString helpfolder() {
    ensureresources();
    return QStringLiteral(":/help");
}

// For example, topic 631 is renamed "map" and gives ":/help/map.html"; 608 gives ":/help/608.html"
// when it exists. Topic 0, a negative topic or a missing file gives ":/help/index.html".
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

// Decided by the suffix of the returned path, so any fall back to the index counts as no page.
bool hashelppage(int topic) {
    return topic > 0 && !helppage(topic).endsWith(QLatin1String("/index.html"));
}

QList<int> helptopicsused() {
    QList<int> topics;
    for (const Command& c : commandtable())
        if (c.helptopic != 0) topics.push_back(c.helptopic);
    for (int t : kWindowTopics) topics.push_back(t);
    topics.push_back(kParametersHelp);
    topics.push_back(kNewFormulaHelp);
    std::sort(topics.begin(), topics.end());
    // Several commands can share a topic, and sort plus unique leaves each number once, in
    // ascending order.
    topics.erase(std::unique(topics.begin(), topics.end()), topics.end());
    return topics;
}

QList<HelpHit> searchhelp(const QString& query) {
    // Runs of whitespace split the words, so a blank query yields no words and no hits.
    const QStringList words = query.toLower().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    if (words.isEmpty()) return {};
    struct Ranked {
        HelpHit hit;
        bool intitle;
    };
    QList<Ranked> found;
    for (const PageText& p : pagetexts()) {
        const QString title = p.title.toLower();
        bool all = true, intitle = false;
        // Substring tests, so "map" also matches "mapping"; every word must appear in the title or
        // text, and one word in the title lifts the whole page.
        for (const QString& w : words) {
            const bool t = title.contains(w);
            intitle = intitle || t;
            all = all && (t || p.text.contains(w));
        }
        if (all) found.push_back({{p.page, p.title}, intitle});
    }
    // Stable, so pages with equal titles keep the file-name order of pagetexts.
    std::stable_sort(found.begin(), found.end(), [](const Ranked& a, const Ranked& b) {
        if (a.intitle != b.intitle) return a.intitle;
        return a.hit.title.compare(b.hit.title, Qt::CaseInsensitive) < 0;
    });
    QList<HelpHit> out;
    for (const Ranked& r : found) out.push_back(r.hit);
    return out;
}

HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Fylex Help");
    setObjectName("HelpViewer");
    resize(680, 600);
    auto* layout = new QVBoxLayout(this);
    search_ = new QLineEdit(this);
    search_->setPlaceholderText("Search help");
    search_->setClearButtonEnabled(true);
    results_ = new QListWidget(this);
    results_->setMaximumHeight(140);
    results_->hide();
    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(true);
    // Lets relative links in the pages resolve inside the resources.
    browser_->setSearchPaths({helpfolder()});
    layout->addWidget(search_);
    layout->addWidget(results_);
    layout->addWidget(browser_, 1);

    connect(search_, &QLineEdit::textChanged, this, &HelpViewer::search);
    // Making the first hit current fires currentRowChanged, which opens it; if row 0 is already
    // current, nothing new opens.
    connect(search_, &QLineEdit::returnPressed, this, [this] {
        if (results_->count() > 0) results_->setCurrentRow(0);
    });
    // Row -1 comes when the list empties. The placeholder item has no page data, so showpage gets
    // an empty string and returns.
    connect(results_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) showpage(results_->item(row)->data(Qt::UserRole).toString());
    });
}

void HelpViewer::showtopic(int topic) {
    topic_ = topic;
    // "qrc" plus ":/help/608.html" gives the URL "qrc:/help/608.html". topic_ keeps the number
    // asked for even when the index is shown.
    browser_->setSource(QUrl("qrc" + helppage(topic)));
}

void HelpViewer::showpage(const QString& page) {
    if (page.isEmpty()) return;
    browser_->setSource(QUrl("qrc" + page));
    // The first place the search words appear.
    const QStringList words = search_->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
    // Only the first word is looked for, searching forward from the cursor of the newly loaded
    // page.
    if (!words.isEmpty()) browser_->find(words.first());
}

QString HelpViewer::source() const {
    const QUrl url = browser_->source();
    // Reverses the URL built by showtopic: "qrc:/help/608.html" becomes ":/help/608.html".
    return url.scheme() == QLatin1String("qrc") ? ":" + url.path() : url.toLocalFile();
}

void HelpViewer::search(const QString& query) {
    // Without the block, clear() and the new items would fire currentRowChanged and open pages
    // while the user types.
    results_->blockSignals(true);
    results_->clear();
    for (const HelpHit& h : searchhelp(query)) {
        auto* item = new QListWidgetItem(h.title, results_);
        item->setData(Qt::UserRole, h.page);
    }
    results_->blockSignals(false);
    const bool searching = !query.trimmed().isEmpty();
    results_->setVisible(searching);
    if (searching && results_->count() == 0) {
        auto* none = new QListWidgetItem("No page mentions that.", results_);
        none->setFlags(Qt::NoItemFlags);
    }
}

}  // namespace fylex
