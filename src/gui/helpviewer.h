// The help window: the HTML pages of data/help, built into the program as Qt resources,
// shown by topic number, with a search field that finds every page mentioning a word.
//
// Every topic number the program asks for (the menu commands in help mode, the window
// commands, the Help buttons of the dialogs) has a page of its own or shares one; the
// tests check that none is missing. A topic without a page shows the index.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class QLineEdit;
class QListWidget;
class QTextBrowser;

namespace fylex {

// The resource folder of the help pages (":/help").
QString helpfolder();
// The page of a topic, as a resource path (0 or a topic without a page: the index).
QString helppage(int topic);
// True when the topic has a page of its own or a shared one.
bool hashelppage(int topic);

// Every topic number the program asks the help window for: the command table's topics,
// the window commands (Size, Move, ...) and the Help buttons of the dialogs.
QList<int> helptopicsused();

// One page found by a search: its resource path and title.
struct HelpHit {
    QString page;
    QString title;
};

// The pages whose text (or title) contains every word of `query`, letters compared
// without case; pages whose title holds a word come first, then by title. An empty
// query finds nothing.
QList<HelpHit> searchhelp(const QString& query);

class HelpViewer : public QDialog {
    Q_OBJECT
  public:
    explicit HelpViewer(QWidget* parent = nullptr);
    void showtopic(int topic);
    int topic() const { return topic_; }
    // The resource path of the page shown (":/help/608.html").
    QString source() const;

    QLineEdit* searchfield() const { return search_; }
    QListWidget* results() const { return results_; }
    // Shows the page of a search hit.
    void showpage(const QString& page);

  private:
    void search(const QString& query);

    QLineEdit* search_;
    QListWidget* results_;
    QTextBrowser* browser_;
    int topic_ = 0;
};

}  // namespace fylex
