// The Load and Save dialog: one dialog in two forms. The load form loads a function file
// with its bitmap (Load), only the bitmap's palette (Load BMP Palette) or a palette file
// (Load Palettes); the save form saves a function file with its bitmap (Save), with an
// uncompressed bitmap (Save RGB), or the palettes (Save Palettes).
//
// The name field turns typed letters into capitals. A name with "*" or "?" lists the
// matching files (and changes into the directory it names); any other name is checked
// and the operation runs. Failures are reported in message boxes and leave the dialog
// open, so that the name can be corrected. Names are looked up as typed first, then
// without regard to case (see filenames.h). Listing a directory makes it the current
// directory of the program, where the files with fixed names are kept too.
#pragma once

#include <QString>

#include "figure/session.h"
#include "files/filestatus.h"
#include "fylexdialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace fylex {

// The two forms, by the numbers of the commands that open them.
enum class FileMode { Load = 101, Save = 102 };

// The buttons, by their control numbers.
namespace filebutton {
inline constexpr int Default = 1;  // Load or Save
inline constexpr int LoadBmpPalette = 406;
inline constexpr int SaveRgb = 407;
inline constexpr int LoadPalettes = 408;
inline constexpr int SavePalettes = 409;
}  // namespace filebutton

inline constexpr int kFileNameLimit = 128;

class LoadSaveDialog : public FylexDialog {
    Q_OBJECT
  public:
    LoadSaveDialog(Session& s, FileMode mode, QWidget* parent = nullptr);

    FileMode mode() const { return mode_; }

    // Read by the caller after the dialog: the operation was Load BMP Palette; it was
    // Load Palettes or Save Palettes (cleared again after Save Palettes); Save RGB was
    // chosen (cleared after every save attempt).
    bool bmppaletteflag() const { return bmppaletteflag_; }
    bool palettesflag() const { return palettesflag_; }
    bool rgbflag() const { return rgbflag_; }
    // The button of the last operation tried (1, 406..409), and its outcome. After a
    // successful Save Palettes the figures are still unsaved: only a function-file
    // save (button 1 or 407) clears `changed`.
    int lastbutton() const { return lastbutton_; }
    const FileStatus& status() const { return status_; }

    QLineEdit* namefield() const { return name_; }
    QListWidget* list() const { return list_; }
    QString directory() const;  // the directory shown
    QString pattern() const { return pattern_; }
    QPushButton* button(int id) const;

  public slots:
    // A button of the dialog: Load or Save (1), 406, 407, 408 or 409.
    void press(int id);

  private:
    void build();
    void filllist(const QString& prefix);
    void selected(QListWidgetItem* item);
    bool confirmreplace(const std::string& fullname);
    void reportfailure();

    Session& s_;
    FileMode mode_;
    QString pattern_ = "*.*";
    int lastbutton_ = filebutton::Default;
    bool bmppaletteflag_ = false, palettesflag_ = false, rgbflag_ = false;
    FileStatus status_;

    QLabel* label_;
    QLineEdit* name_;
    QLabel* dir_;
    QListWidget* list_;
    QPushButton *default_, *bmp_, *palettes_, *cancel_;
};

}  // namespace fylex
