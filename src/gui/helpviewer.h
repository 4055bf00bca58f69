// The help window: HTML pages of data/help shown by topic number. A topic without a
// page of its own shows the index.
#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

namespace fylex {

// The folder of the help pages: beside the program ("help" or "../share/fylex/help"),
// else the source tree's data/help.
QString helpfolder();
// The page of a topic (0 or a topic without a page: the index).
QString helppage(int topic);

class HelpViewer : public QDialog {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    void showtopic(int topic);
    int topic() const { return topic_; }
    QString source() const;

private:
    QTextBrowser* browser_;
    int topic_ = 0;
};

}  // namespace fylex
