/*
 * Lets the user pick a parameter file, lists the entries it holds, and imports one entry, or only
 * its palette, into the session. In browsing mode, the name field holds a pattern or a file name
 * and the first button reads Load. In listed mode, loadtitles has filled the titles for
 * listedname_ and the same button reads Convert. In browsing mode, Load either lists the folder
 * again (for a wildcard name) or reads the named file's titles. In listed mode it imports the
 * current entry, but only while the name field still holds the listed name.
 */
#include "parfiledialog.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "filenames.h"
#include "files/partitles.h"

namespace fylex {

namespace fs = std::filesystem;

namespace {

constexpr const char* kExtension = ".PAR";
// Both the edit's maximum length and the cut applied to the typed name in press.
constexpr int kNameLimit = 128;

// Shows the wait cursor for the object's lifetime; the destructor restores it even when the scope
// is left early.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// File names travel as UTF-8, as the file system has them; entry names and comments
// are bytes of an old text file, shown as Latin-1.
std::string utf8(const QString& s) { return s.toStdString(); }
QString qstr(const std::string& s) { return QString::fromStdString(s); }

// The name field holds capitals, as in the Load and Save dialog: the extension check
// wants ".PAR", and the lookup finds "demo.par" for "DEMO.PAR".
QString capitals(QString t) {
    // Only ASCII a..z change: "demo.par" becomes "DEMO.PAR", while accented letters stay as typed.
    for (QChar& c : t)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
    return t;
}

bool isdirectory(const fs::path& p) {
    // The error_code overload reports an unreadable path as not a directory instead of throwing.
    std::error_code ec;
    return fs::is_directory(p, ec);
}

}  // namespace

ParFileDialog::ParFileDialog(Session& s, QWidget* parent)
    : FylexDialog(parent), s_(s), dir_(QDir::currentPath()) {
    setObjectName("ParDialog");
    setWindowTitle("Load Function");
    build();
    // listfolder also writes the pattern into the name field, which is then selected so that
    // typing replaces it.
    listfolder();
    settitlesmode(false);
    name_->selectAll();
    name_->setFocus();
}

void ParFileDialog::build() {
    auto* namelabel = new QLabel("Load &File Name", this);
    name_ = new QLineEdit(this);
    name_->setMaxLength(kNameLimit);
    namelabel->setBuddy(name_);
    auto* filesin = new QLabel("Files in", this);
    dirlabel_ = new QLabel(this);
    dirlabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    dirlabel_->setWordWrap(true);
    dirlabel_->setMinimumWidth(220);
    files_ = new QListWidget(this);
    files_->setMinimumHeight(220);
    filesin->setBuddy(files_);

    auto* titleslabel = new QLabel("Par &Titles:", this);
    titles_ = new QTreeWidget(this);
    titles_->setColumnCount(2);
    titles_->setHeaderHidden(true);
    titles_->setRootIsDecorated(false);
    titles_->setUniformRowHeights(true);
    titles_->setMinimumWidth(380);
    titles_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    titleslabel->setBuddy(titles_);

    message_ = new QLabel(this);
    message_->setWordWrap(true);
    message_->setObjectName("ParMessage");

    load_ = new QPushButton(this);
    palette_ = new QPushButton("Load &Palette", this);
    cancel_ = new QPushButton("Cancel", this);
    load_->setDefault(true);

    auto* left = new QVBoxLayout;
    left->addWidget(namelabel);
    left->addWidget(name_);
    left->addWidget(filesin);
    left->addWidget(dirlabel_);
    left->addWidget(files_, 1);
    auto* middle = new QVBoxLayout;
    middle->addWidget(titleslabel);
    middle->addWidget(titles_, 1);
    auto* right = new QVBoxLayout;
    right->addWidget(load_);
    right->addWidget(palette_);
    right->addWidget(cancel_);
    right->addStretch(1);
    auto* row = new QHBoxLayout;
    row->addLayout(left, 2);
    row->addLayout(middle, 3);
    row->addLayout(right);
    auto* main = new QVBoxLayout(this);
    main->addLayout(row, 1);
    main->addWidget(message_);

    setTabOrder(name_, files_);
    setTabOrder(files_, titles_);
    setTabOrder(titles_, load_);
    setTabOrder(load_, palette_);
    setTabOrder(palette_, cancel_);

    connect(load_, &QPushButton::clicked, this, [this] { press(parbutton::Load); });
    connect(palette_, &QPushButton::clicked, this, [this] { press(parbutton::LoadPalette); });
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);

    // Only edits by hand emit textEdited; setText below does not, so the upper-casing does not
    // trigger itself again. The cursor is put back because setText moves it to the end.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& t) {
        const QString upper = capitals(t);
        if (upper != t) {
            const int cursor = name_->cursorPosition();
            name_->setText(upper);
            name_->setCursorPosition(cursor);
        }
        // Another name: the titles shown are not the ones its Load would list.
        if (listed_) settitlesmode(false);
    });
    connect(files_, &QListWidget::currentItemChanged, this,
            [this](QListWidgetItem* item) { chosen(item); });
    connect(files_, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem* item) { opened(item); });
    // A double click on a title acts as the first button, which in listed mode with an unchanged
    // name imports that entry.
    connect(titles_, &QTreeWidget::itemDoubleClicked, this, [this] { press(parbutton::Load); });
}

QPushButton* ParFileDialog::button(int id) const {
    switch (id) {
        case parbutton::Load: return load_;
        case parbutton::LoadPalette: return palette_;
        case parbutton::Cancel: return cancel_;
        default: return nullptr;
    }
}

QString ParFileDialog::currenttitle() const {
    const QTreeWidgetItem* item = titles_->currentItem();
    // The entry name is read from UserRole rather than the shown text; with no current item the
    // result is empty.
    return item != nullptr ? item->data(0, Qt::UserRole).toString() : QString();
}

QStringList ParFileDialog::titles() const {
    QStringList out;
    for (int i = 0; i < titles_->topLevelItemCount(); ++i)
        out << titles_->topLevelItem(i)->data(0, Qt::UserRole).toString();
    return out;
}

QStringList ParFileDialog::comments() const {
    QStringList out;
    for (int i = 0; i < titles_->topLevelItemCount(); ++i) out << titles_->topLevelItem(i)->text(1);
    return out;
}

// The first title with that exact name is made current.
bool ParFileDialog::selecttitle(const QString& name) {
    for (int i = 0; i < titles_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = titles_->topLevelItem(i);
        if (item->data(0, Qt::UserRole).toString() == name) {
            titles_->setCurrentItem(item);
            return true;
        }
    }
    return false;
}

void ParFileDialog::listfolder() {
    files_->clear();
    const QDir here(dir_);
    const std::string pattern = utf8(pattern_);
    // NoDot drops "." but keeps "..", and the entries come sorted by name.
    const QFileInfoList entries =
        here.entryInfoList(QDir::AllEntries | QDir::NoDot | QDir::System, QDir::Name);
    for (const QFileInfo& e : entries) {
        // Folders are listed whatever the pattern, marked by a trailing slash, so the user can
        // still walk into them; only files must match. ".." is left out at the root.
        if (e.isDir()) {
            if (e.fileName() == ".." && here.isRoot()) continue;
            files_->addItem(e.fileName() + "/");
        } else if (wildcardmatch(pattern, utf8(e.fileName()))) {
            files_->addItem(e.fileName());
        }
    }
    dirlabel_->setText(QDir::cleanPath(dir_));
    // The name field shows the pattern again, so an immediate Load lists the same folder.
    name_->setText(pattern_);
}

void ParFileDialog::chosen(QListWidgetItem* item) {
    if (item == nullptr) return;
    // A folder gets the current pattern after its slash, so Load on it goes through the wildcard
    // path when the pattern has a wildcard.
    QString t = capitals(item->text());
    if (t.endsWith('/')) t += pattern_;
    // A name other than the one in the field ends the listing, since the titles belong to the old
    // name.
    if (listed_ && t != name_->text()) settitlesmode(false);
    name_->setText(t);
    name_->selectAll();
}

void ParFileDialog::opened(QListWidgetItem* item) {
    if (item == nullptr) return;
    if (item->text().endsWith('/')) {
        // Into the folder; the button lists again.
        dir_ = QDir::cleanPath(dir_ + "/" + item->text());
        listfolder();
        settitlesmode(false);
        return;
    }
    chosen(item);
    // Leaving listed mode first makes the press below read this file's titles instead of importing
    // an entry from an earlier listing of the same name.
    settitlesmode(false);
    press(parbutton::Load);
}

void ParFileDialog::settitlesmode(bool listed) {
    listed_ = listed;
    load_->setText(listed ? "&Convert" : "&Load");
    palette_->setEnabled(listed);
    if (!listed) {
        titles_->clear();
        // parfile_ is forgotten together with the titles, so currenttitle is empty until the next
        // listing.
        parfile_.clear();
    }
}

fs::path ParFileDialog::fullname(const std::string& name) const {
    const fs::path p(name);
    // Relative names are taken against the folder shown, not the process's current folder;
    // absolute names stand as given.
    return p.is_absolute() ? p : fs::path(utf8(dir_)) / p;
}

void ParFileDialog::press(int id) {
    message_->clear();
    if (id == parbutton::Cancel) {
        reject();
        return;
    }
    // The titles belong to the name that listed them; another name in the field lists
    // again.
    if (listed_ && name_->text() == listedname_) {
        importentry(id == parbutton::LoadPalette);
        return;
    }
    if (listed_) settitlesmode(false);
    if (id != parbutton::Load) return;  // Load Palette waits for the titles

    // The cut counts UTF-16 units of the field, so the UTF-8 name may be longer than 128 bytes.
    std::string name = utf8(name_->text().left(kNameLimit));
    if (haswildcard(name)) {
        const auto [prefix, pattern] = splitpattern(name);
        // If the wildcard name has a folder prefix, the prefix must resolve to a folder. Otherwise
        // the beep plays, the old pattern comes back, and the folder and pattern stay unchanged.
        if (!prefix.empty()) {
            const fs::path target = resolvename(fullname(prefix));
            if (!isdirectory(target)) {
                beep();
                name_->setText(pattern_);
                return;
            }
            dir_ = QDir(qstr(target.string())).absolutePath();
        }
        pattern_ = qstr(pattern);
        listfolder();
        return;
    }
    if (name.empty()) {
        ask("No filename specified.", "", MsgButtons::Ok, MsgIcon::Error);
        return;
    }
    if (!extensioncheck(name, kExtension)) {
        beep();
        ask("Extension must be '.PAR'.", "", MsgButtons::Ok, MsgIcon::Warning);
        name_->selectAll();
        name_->setFocus();
        return;
    }
    // The field keeps the name as cut to the limit; parfile_ is set before loadtitles, which reads
    // it.
    name_->setText(qstr(name));
    parfile_ = resolvename(fullname(name));
    loadtitles();
}

void ParFileDialog::loadtitles() {
    std::vector<ParTitle> found;
    ParStatus st;
    {
        // The wait cursor covers only the reading, so the messages below appear with the normal
        // cursor.
        WaitCursor wait;
        st = listparfile(parfile_, found);
    }
    if (!st) {
        // A failed read leaves listed mode, clears any titles and shows the reason in both the
        // message line and a box.
        report(st);
        settitlesmode(false);
        return;
    }
    if (found.empty()) {
        message_->setText("The file holds no entries.");
        settitlesmode(false);
        return;
    }
    // Old rows are removed here because settitlesmode(true) does not remove them.
    titles_->clear();
    for (const ParTitle& t : found) {
        auto* item = new QTreeWidgetItem(titles_);
        const QString name =
            QString::fromLatin1(t.name.data(), static_cast<qsizetype>(t.name.size()));
        item->setText(0, name);
        // Both the shown name and UserRole hold the Latin-1 text. importentry turns it back with
        // toLatin1, which gives each original byte back.
        item->setData(0, Qt::UserRole, name);
        const QString comment =
            QString::fromLatin1(t.comment.data(), static_cast<qsizetype>(t.comment.size()));
        item->setText(1, comment);
        item->setToolTip(1, comment);  // a long comment is cut off in the list
    }
    settitlesmode(true);
    // listedname_ records the name the titles belong to; press compares the field with it.
    listedname_ = name_->text();
    // found is not empty here, so item 0 exists and a title is current after each listing.
    titles_->setCurrentItem(titles_->topLevelItem(0));
    titles_->setFocus();
}

void ParFileDialog::importentry(bool paletteonly) {
    const QString title = currenttitle();
    // With no current title there is only a beep, and the dialog stays open.
    if (title.isEmpty()) {
        beep();
        return;
    }
    const std::string t = title.toLatin1().toStdString();
    {
        WaitCursor wait;
        status_ = paletteonly ? loadparpalette(s_, parfile_, t) : importparentry(s_, parfile_, t);
    }
    // outcome_ records which of the two imports succeeded, and done(1) ends exec().
    if (status_) {
        outcome_ = paletteonly ? Outcome::Palette : Outcome::Figure;
        done(1);
        return;
    }
    // An informational status is not a success: its box is shown and the dialog ends with 0.
    if (status_.information) {
        // An entry without colours: said, and the dialog is done.
        ask(status_.text, status_.caption, MsgButtons::Ok, MsgIcon::Information);
        done(0);
        return;
    }
    // Any other failure keeps the dialog open with the titles still listed, so another entry can
    // be tried.
    report(status_);
}

void ParFileDialog::report(const ParStatus& st) {
    beep();
    // The detail goes to the message line, and the text and caption go to the box.
    message_->setText(QString::fromStdString(st.detail));
    ask(st.text, st.caption, MsgButtons::Ok, MsgIcon::Warning);
}

}  // namespace fylex
