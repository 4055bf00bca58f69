// The Load Par File dialog: choose a Fractint parameter file (.PAR), list its entries,
// and convert one into the current figure or load only its colours.
//
// The dialog starts with the name "*.PAR" and a list of the folders and parameter files
// of the current folder. "Load" (or a double-click on a file) lists the entries of the
// named file under "Par Titles:", each with the comment its author wrote beside it, and
// the button becomes "Convert". "Convert" turns the selected entry into the current
// figure and closes the dialog; "Load Palette" makes the entry's colour map the colours
// shown and closes it. A failure shows its message and keeps the dialog open with the
// figure and the colours as they were; the line under the lists says in plain words
// what went wrong.
//
// The folder the dialog lists is its own: browsing does not move the current directory,
// where the files with fixed names (autoplot.fy, backup.fy, ...) are kept.
#pragma once

#include <QString>
#include <filesystem>
#include <string>

#include "figure/session.h"
#include "files/fractintimport.h"
#include "fylexdialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTreeWidget;

namespace fylex {

// The buttons, by their control numbers.
namespace parbutton {
inline constexpr int Load = 1;  // "Load", or "Convert" once titles are listed
inline constexpr int Cancel = 2;
inline constexpr int LoadPalette = 410;
}  // namespace parbutton

class ParFileDialog : public FylexDialog {
    Q_OBJECT
  public:
    // What a dialog that ended with 1 loaded.
    enum class Outcome { None, Figure, Palette };

    ParFileDialog(Session& s, QWidget* parent = nullptr);

    Outcome outcome() const { return outcome_; }
    // What the last import step reported (its notes list what was not carried over).
    const ParStatus& status() const { return status_; }
    // The file whose titles are listed, and the entry shown.
    const std::filesystem::path& parfile() const { return parfile_; }
    QString currenttitle() const;
    // The titles listed, and their comments.
    QStringList titles() const;
    QStringList comments() const;
    bool titleslisted() const { return listed_; }

    QLineEdit* namefield() const { return name_; }
    QListWidget* folderlist() const { return files_; }
    QTreeWidget* titlelist() const { return titles_; }
    QLabel* message() const { return message_; }
    QString directory() const { return dir_; }
    QPushButton* button(int id) const;
    // Chooses an entry of the title list by name; false when it is not listed.
    bool selecttitle(const QString& name);

  public slots:
    void press(int id);

  private:
    void build();
    void listfolder();
    void chosen(QListWidgetItem* item);
    void opened(QListWidgetItem* item);
    void settitlesmode(bool listed);
    void loadtitles();
    void importentry(bool paletteonly);
    void report(const ParStatus& st);
    std::filesystem::path fullname(const std::string& name) const;

    Session& s_;
    QString dir_;
    QString pattern_ = "*.PAR";
    std::filesystem::path parfile_;
    QString listedname_;  // the name field's text when the titles were listed
    bool listed_ = false;
    Outcome outcome_ = Outcome::None;
    ParStatus status_;

    QLineEdit* name_;
    QLabel* dirlabel_;
    QListWidget* files_;
    QTreeWidget* titles_;
    QLabel* message_;
    QPushButton *load_, *palette_, *cancel_;
};

}  // namespace fylex
