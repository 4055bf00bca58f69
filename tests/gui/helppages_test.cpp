// The help pages: every topic the program asks for has a page, every link leads to a
// page, every page of the source folder is built in, and the search field finds pages.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <set>

#include "commands.h"
#include "helpviewer.h"

namespace fylex {
namespace {

// Returns an empty string when the file cannot be opened, so a missing page fails the content
// checks below rather than stopping the test; the bytes are read as UTF-8.
QString read(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// Topics come from three sources: a fixed list of numbers, each command with a non-zero helptopic,
// and helptopicsused() itself. Each used topic must then have a page with a title and a link back
// to the index.
TEST(HelpPages, EveryTopicTheProgramAsksForHasAPageOfItsOwn) {
    const QList<int> topics = helptopicsused();
    // The topics named by the menu commands, the window commands and the dialogs.
    for (int t : {604, 608, 622, 623, 637, 639, 640, 641, 644, 647, 648, 649, 650,
                  651, 653, 656, 657, 658, 659, 660, 661, 662, 663, 675, 679, 681,
                  684, 685, 686, 688, 693, 695, 697, 698, 700, 701, 706})
        EXPECT_TRUE(topics.contains(t)) << t;
    for (const Command& c : commandtable())
        if (c.helptopic != 0) {
            EXPECT_TRUE(topics.contains(c.helptopic)) << c.id;
        }
    for (int t : topics) {
        EXPECT_TRUE(hashelppage(t)) << "topic " << t << " has no page";
        const QString html = read(helppage(t));
        EXPECT_TRUE(html.contains("<title>")) << t;
        EXPECT_TRUE(html.contains("href=\"index.html\"")) << t;
    }
    // Topics 0 and 999 have no page of their own, yet helppage(999) still yields a path, the
    // index, so an unknown topic opens the index page.
    EXPECT_FALSE(hashelppage(0));
    EXPECT_FALSE(hashelppage(999));
    EXPECT_TRUE(helppage(999).endsWith("/index.html"));
}

// Each case maps several topics to one page; the check is on the path's ending only, so the folder
// part may be anything.
TEST(HelpPages, TheItemsOfOneMenuShareItsPage) {
    struct Case {
        std::vector<int> topics;
        const char* page;
    };
    const Case cases[] = {
        {{630, 631, 632, 633, 634, 635, 689, 690, 705}, "/map.html"},
        {{670, 671, 672, 673}, "/figures.html"},
        {{609, 610}, "/loadsave.html"},
    };
    for (const Case& c : cases)
        for (int t : c.topics) EXPECT_TRUE(helppage(t).endsWith(c.page)) << t;
}

TEST(HelpPages, EveryLinkLeadsToAPageAndTheIndexListsEveryPage) {
    const QDir dir(helpfolder());
    const QStringList pages = dir.entryList({"*.html"}, QDir::Files);
    // Every page a topic leads to, the index and the formula reference are there (the
    // topics share some pages, so there are fewer pages than topics).
    QStringList needed{"index.html", "formula.html", "700.html"};
    // Topics share pages, so needed may hold the same name more than once; contains() checks are
    // unaffected by repeats.
    for (int t : helptopicsused()) needed << QFileInfo(helppage(t)).fileName();
    for (const QString& p : needed) ASSERT_TRUE(pages.contains(p)) << p.toStdString();
    ASSERT_GT(pages.size(), 60);
    // The capture stops at a quote or '#', so "map.html#abs" is checked as "map.html". A link that
    // is only an anchor captures an empty name, which no page has, so it fails.
    static const QRegularExpression href("href=\"([^\"#]*)");
    for (const QString& p : pages) {
        const QString html = read(dir.filePath(p));
        for (auto it = href.globalMatch(html); it.hasNext();) {
            const QString target = it.next().captured(1);
            EXPECT_TRUE(pages.contains(target))
                << p.toStdString() << " -> " << target.toStdString();
        }
    }
    // The index must link every page but itself; the match is on the exact href text, so a link
    // written another way does not count.
    const QString index = read(dir.filePath("index.html"));
    for (const QString& p : pages)
        if (p != "index.html") {
            EXPECT_TRUE(index.contains("href=\"" + p + "\"")) << p.toStdString();
        }
}

// Both lists are sorted by name, so equality means the same set of files, and each built page must
// match its source byte for byte.
TEST(HelpPages, EveryPageOfTheSourceFolderIsBuiltIn) {
    const QDir source(FYLEX_HELP_SOURCE);
    const QStringList written = source.entryList({"*.html"}, QDir::Files, QDir::Name);
    const QStringList built = QDir(helpfolder()).entryList({"*.html"}, QDir::Files, QDir::Name);
    EXPECT_EQ(built, written);
    for (const QString& p : written)
        EXPECT_EQ(read(helpfolder() + "/" + p), read(source.filePath(p))) << p.toStdString();
}

TEST(HelpPages, TheFormulaReferenceCoversTheLanguage) {
    const QString html = read(helpfolder() + "/formula.html");
    for (const char* word : {"Init", "Bail", "Arg", "if#", "pixel", "c#", "fn1", "iter#",
                             "Syntax Error:", "Stack Overflow:", "Out of Range:",
                             "Too Many Variables:", "Formula too long:", "Worked formulas"})
        EXPECT_TRUE(html.contains(word)) << word;
}

// An empty first or present string skips that check, since *c.first is then the terminating zero.
// A query of only spaces must give no hits, like an unknown word.
TEST(HelpSearch, FindsEveryPageWithAllTheWordsTitlesFirst) {
    struct Case {
        const char* query;
        const char* first;    // title of the first hit
        const char* present;  // a title that must be among the hits ("" for none)
        bool empty;
    };
    const Case cases[] = {
        {"parameter file", "Load Par File", "", false},
        {"QFACTOR", "Continuous Potential", "Level", false},
        {"syntax error", "Formula Language", "", false},
        {"attractor basins", "", "Newton Set", false},
        {"xyzzy", "", "", true},
        {"   ", "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const QList<HelpHit> hits = searchhelp(c.query);
        EXPECT_EQ(hits.isEmpty(), c.empty);
        if (hits.isEmpty()) continue;
        if (*c.first) {
            EXPECT_EQ(hits.first().title, c.first);
        }
        if (*c.present) {
            bool found = false;
            for (const HelpHit& h : hits) found = found || h.title == c.present;
            EXPECT_TRUE(found);
        }
        // Every hit must contain every query word, matched lowercase against the page's whole
        // HTML, markup included. For "syntax error", both "syntax" and "error" must appear.
        for (const HelpHit& h : hits) {
            const QString text = read(h.page).toLower();
            for (const QString& w : QString(c.query).toLower().split(' ', Qt::SkipEmptyParts))
                EXPECT_TRUE(text.contains(w)) << h.page.toStdString();
        }
    }
}

// Typing fills the list at once; Return opens the first hit, "Tesseral", whose page is 695.html.
TEST(HelpSearch, TheFieldListsHitsAndOpensThem) {
    HelpViewer v;
    v.showtopic(608);
    EXPECT_EQ(v.source(), helppage(608));
    EXPECT_TRUE(v.results()->isHidden());
    v.searchfield()->setText("tesseral");
    EXPECT_FALSE(v.results()->isHidden());
    ASSERT_GT(v.results()->count(), 0);
    EXPECT_EQ(v.results()->item(0)->text(), "Tesseral");
    emit v.searchfield()->returnPressed();
    EXPECT_EQ(v.source(), helpfolder() + "/695.html");
    v.searchfield()->setText("xyzzy");
    // With no hits the list still holds one entry, which cannot be selected, and clearing the
    // field hides the list again.
    ASSERT_EQ(v.results()->count(), 1);
    EXPECT_FALSE(v.results()->item(0)->flags() & Qt::ItemIsSelectable);
    v.searchfield()->clear();
    EXPECT_TRUE(v.results()->isHidden());
}

}  // namespace
}  // namespace fylex
