/*
 * Runs one Load or Save dialog over the Session passed in. build() creates the widgets, and the
 * constructor names the buttons for its form, lists the current directory through the "*.FY"
 * pattern and fills the name field. Every button comes to press(). It records the flags and
 * lastbutton_ first, then either lists again (a name with wildcards, through filllist, which may
 * change the current directory) or runs the file operation and keeps its outcome in status_.
 * Success closes the dialog with 1; a refusal or failure shows a box and leaves it open.
 */
#include "loadsavedialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "filenames.h"
#include "files/bitmapfile.h"
#include "files/functionfile.h"
#include "files/palettefile.h"
#include "messagebox.h"

namespace fylex {

namespace fs = std::filesystem;

namespace {

// The only extension accepted for Load, Save and Save RGB; Load BMP Palette, Load Palettes and
// Save Palettes skip this check.
constexpr const char* kExtension = ".FY";

// Holds the wait cursor for the time of a file operation.
struct WaitCursor {
    // Override cursors stack, so each WaitCursor restores exactly the one it set, on every way out
    // of its scope.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// File names travel as UTF-8, as the file system has them.
std::string utf8(const QString& s) { return s.toStdString(); }
QString qstr(const std::string& s) { return QString::fromStdString(s); }

// The name field holds capitals. Only the letters a to z are raised: those are the
// letters that the lookup compares without case (filenames.h).
QString capitals(QString t) {
    // Other characters are left alone: "a.fy" becomes "A.FY", while "é" stays as it is. Each
    // raised letter keeps its place, so the text keeps its length.
    for (QChar& c : t)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    return t;
}

// The error_code overload reports a path that cannot be examined as missing instead of throwing.
bool fileexists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

}  // namespace

// build() must run first, because every setText below goes to a widget it creates.
LoadSaveDialog::LoadSaveDialog(Session& s, FileMode mode, QWidget* parent)
    : FylexDialog(parent), s_(s), mode_(mode) {
    setObjectName(mode == FileMode::Load ? "LoadDialog" : "SaveDialog");
    build();
    const bool load = mode == FileMode::Load;
    setWindowTitle(load ? "Load Function" : "Save Function");
    label_->setText(load ? "Load &File Name" : "Save &File Name");
    default_->setText(load ? "&Load" : "&Save");
    bmp_->setText(load ? "Load &BMP Palette" : "Save &RGB");
    palettes_->setText(load ? "Load &Palettes" : "Save &Palettes");

    // Replaces the "*.*" of the member's initializer before the first listing; the empty prefix
    // lists the current directory without changing it.
    pattern_ = "*.FY";
    filllist(QString());
    // In save form the field shows the session title in capitals, unless the title is exactly "New
    // Plot", which shows the pattern instead.
    if (load) {
        bmppaletteflag_ = false;
        palettesflag_ = false;
        name_->setText(pattern_);
    } else {
        palettesflag_ = false;
        const QString title = qstr(s_.title);
        name_->setText(title == QLatin1String("New Plot") ? pattern_ : capitals(title));
    }
    name_->selectAll();
    name_->setFocus();
}

void LoadSaveDialog::build() {
    label_ = new QLabel(this);
    name_ = new QLineEdit(this);
    // Typing stops at 128 characters, the same length press() cuts the text to before using it.
    name_->setMaxLength(kFileNameLimit);
    label_->setBuddy(name_);
    auto* filesin = new QLabel("Files in", this);
    dir_ = new QLabel(this);
    dir_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    dir_->setMinimumWidth(260);
    dir_->setWordWrap(true);
    list_ = new QListWidget(this);
    list_->setSortingEnabled(true);
    list_->setMinimumHeight(200);
    filesin->setBuddy(list_);

    default_ = new QPushButton(this);
    bmp_ = new QPushButton(this);
    palettes_ = new QPushButton(this);
    cancel_ = new QPushButton("Cancel", this);
    default_->setDefault(true);

    auto* left = new QVBoxLayout;
    left->addWidget(label_);
    left->addWidget(name_);
    left->addWidget(filesin);
    left->addWidget(dir_);
    left->addWidget(list_, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(default_);
    right->addWidget(bmp_);
    right->addWidget(palettes_);
    right->addWidget(cancel_);
    right->addStretch(1);
    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(right);

    setTabOrder(name_, list_);
    setTabOrder(list_, default_);
    setTabOrder(default_, bmp_);
    setTabOrder(bmp_, palettes_);
    setTabOrder(palettes_, cancel_);

    const bool load = mode_ == FileMode::Load;
    // The two middle buttons stand for different operations in each form; load is captured by
    // value, so each lambda sends the id that belongs to this form.
    connect(default_, &QPushButton::clicked, this, [this] { press(filebutton::Default); });
    connect(bmp_, &QPushButton::clicked, this,
            [this, load] { press(load ? filebutton::LoadBmpPalette : filebutton::SaveRgb); });
    connect(palettes_, &QPushButton::clicked, this,
            [this, load] { press(load ? filebutton::LoadPalettes : filebutton::SavePalettes); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    // Typed letters become capitals, and so do names chosen in the list: the file is
    // found again by the lookup that ignores case.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString upper = capitals(t);
        if (upper == t) return;
        const int cursor = name_->cursorPosition();
        name_->setText(upper);
        name_->setCursorPosition(cursor);
    });
    // Clearing the list in filllist makes the current item null, which selected() ignores.
    connect(list_, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item) { selected(item); });
    // A double-click repeats the last button of this opening.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // On a directory entry the name gets the wildcard pattern, so this press lists that
        // directory instead of running an operation.
        selected(item);
        press(lastbutton_);
    });
}

QString LoadSaveDialog::directory() const { return dir_->text(); }

// 406 and 407 share one button, as do 408 and 409: each id yields it only in its own form and
// nullptr in the other. Id 2 is Cancel; any other id gives nullptr.
QPushButton* LoadSaveDialog::button(int id) const {
    switch (id) {
        case filebutton::Default: return default_;
        case filebutton::LoadBmpPalette: return mode_ == FileMode::Load ? bmp_ : nullptr;
        case filebutton::SaveRgb: return mode_ == FileMode::Save ? bmp_ : nullptr;
        case filebutton::LoadPalettes: return mode_ == FileMode::Load ? palettes_ : nullptr;
        case filebutton::SavePalettes: return mode_ == FileMode::Save ? palettes_ : nullptr;
        case 2: return cancel_;
        default: return nullptr;
    }
}

void LoadSaveDialog::filllist(const QString& prefix) {
    if (!prefix.isEmpty()) {
        // The prefix names the directory to list, which becomes the current one.
        const fs::path target = resolvename(utf8(prefix));
        // If the directory cannot be entered, the current one stays as it was: the beep is the
        // only sign, and the listing below shows the old directory.
        if (!QDir::setCurrent(qstr(target.string()))) beep();
    }
    list_->clear();
    const QDir here = QDir::current();
    // NoDot drops "." but keeps "..", which is skipped below only at the root.
    const QFileInfoList entries =
        here.entryInfoList(QDir::AllEntries | QDir::NoDot | QDir::System, QDir::Name);
    const std::string pattern = utf8(pattern_);
    for (const QFileInfo& e : entries) {
        // Directories are always listed, with a "/" that selected() recognizes; files only when
        // their name matches the pattern.
        if (e.isDir()) {
            if (e.fileName() == ".." && here.isRoot()) continue;
            list_->addItem(e.fileName() + "/");
        } else if (wildcardmatch(pattern, utf8(e.fileName()))) {
            list_->addItem(e.fileName());
        }
    }
    dir_->setText(QDir::currentPath());
    // The name field goes back to the bare pattern, without any directory prefix that was typed.
    name_->setText(pattern_);
}

void LoadSaveDialog::selected(QListWidgetItem* item) {
    if (item == nullptr) return;
    QString t = capitals(item->text());
    // A directory gets the current pattern, so that choosing it lists it.
    if (t.endsWith('/')) t += pattern_;
    name_->setText(t);
    name_->selectAll();
}

// Only an Ok answer allows the replacement; the caption shows the full path.
bool LoadSaveDialog::confirmreplace(const std::string& fullname) {
    return ask("File Exists, Replace?", fullname, MsgButtons::OkCancel, MsgIcon::Information) ==
           MsgResult::Ok;
}

void LoadSaveDialog::press(int id) {
    using namespace filebutton;
    // The flags and lastbutton_ are set from the id before anything is checked, so they describe
    // the last button even when it only listed files or failed.
    bmppaletteflag_ = id == LoadBmpPalette;
    palettesflag_ = id == LoadPalettes || id == SavePalettes;
    rgbflag_ = id == SaveRgb;
    lastbutton_ = id;
    const bool load = mode_ == FileMode::Load;
    // Save RGB holds only for the save it was chosen for: cleared on every way out.
    struct ClearRgb {
        bool& flag;
        bool save;
        // The destructor runs after savefunction has read rgbflag_, so the flag reaches the save
        // but never outlives the press.
        ~ClearRgb() {
            if (save) flag = false;
        }
    } clearrgb{rgbflag_, !load};

    std::string name = utf8(name_->text().left(kFileNameLimit));
    if (haswildcard(name)) {
        // The pattern part becomes the filter and the prefix, when there is one, the directory
        // listed; no file operation runs.
        const auto [prefix, pattern] = splitpattern(name);
        pattern_ = qstr(pattern);
        filllist(qstr(prefix));
        return;
    }
    if (name.empty()) {
        // An empty name gets an error box but no beep.
        ask("No filename specified.", "", MsgButtons::Ok, MsgIcon::Error);
        return;
    }
    // A name with "/" is taken as a path of its own; any other is joined to the directory shown,
    // so "A.FY" in /home/u becomes /home/u/A.FY.
    auto fullname = [this](const std::string& n) {
        return n.find('/') != std::string::npos ? fs::path(n) : fs::path(utf8(directory())) / n;
    };

    bool functionfile = false;
    // Cleared so that a press that is refused or returns early keeps no outcome from an earlier
    // one.
    status_ = FileStatus();
    if (load && (id == LoadBmpPalette || id == LoadPalettes)) {
        const char* ext = id == LoadBmpPalette ? ".bmp" : ".pl";
        // The file read is the named file's companion with .bmp or .pl, as companion builds it.
        const fs::path file = resolvename(companion(fullname(name), ext), CaseMatch::BaseOnly);
        WaitCursor wait;
        status_ = id == LoadBmpPalette ? loadbitmappalette(s_.palettes, file)
                                       : loadpalettes(s_.palettes, file);
    } else if (!load && id == SavePalettes) {
        // Asked about the file that will be written, the palette file.
        const fs::path file = resolvename(companion(fullname(name), ".pl"), CaseMatch::BaseOnly);
        // Cancelling the replacement returns with the dialog open and status_ still empty.
        if (fileexists(file) && !confirmreplace(file.string())) return;
        {
            WaitCursor wait;
            status_ = savepalettes(s_.palettes, file);
        }
        // Cleared after the save whatever its outcome, so palettesflag() reads false after any
        // Save Palettes.
        palettesflag_ = false;
    } else {
        if (!extensioncheck(name, kExtension)) {
            beep();
            ask("Extension must be '.FY'.", "", MsgButtons::Ok, MsgIcon::Warning);
            return;
        }
        // The field shows the name as used, cut to at most 128 characters.
        name_->setText(qstr(name));
        const fs::path file = resolvename(fullname(name));
        functionfile = true;
        if (load) {
            WaitCursor wait;
            status_ = loadfunction(s_, file);
        } else {
            // The bitmap beside it is written too: a lone bitmap of that name is a
            // picture of its own and is not replaced without asking either.
            const fs::path bmp = bitmapname(file);
            // At most one question: an existing function file is asked about alone, and only when
            // it is absent is an existing bitmap of that name asked about.
            if (fileexists(file) ? !confirmreplace(file.string())
                                 : fileexists(bmp) && !confirmreplace(bmp.string()))
                return;
            FunctionFileOptions options;
            // True only when the press came from Save RGB.
            options.rgbflag = rgbflag_;
            WaitCursor wait;
            status_ = savefunction(s_, file, options);
        }
    }

    // Only a successful function-file load or save renames the session, to the name as typed, such
    // as "A.FY" or "SUB/A.FY".
    if (status_ && functionfile) s_.title = name;
    // A load that found a file it cannot read gets its own message and skips reportfailure; the
    // dialog stays open.
    if (load && status_.badfile) {
        beep();
        setnextdetail(status_.detail);
        ask("Can't load this file.", "Not a valid Fylex file", MsgButtons::Ok, MsgIcon::Warning);
        return;
    }
    if (status_) {
        done(1);
        return;
    }
    reportfailure();
}

void LoadSaveDialog::reportfailure() {
    beep();
    // The file layer's own words follow the box's text.
    setnextdetail(status_.detail);
    // A missing file is reported on its own; any other failure puts the error code into the
    // caption.
    if (status_.filemissing)
        ask("Can't locate file.", "I/O Error", MsgButtons::Ok, MsgIcon::Warning);
    else
        ask("Problem with disk read/write.", "I/O Error: " + status_.errorcode(), MsgButtons::Ok,
            MsgIcon::Warning);
}

}  // namespace fylex
