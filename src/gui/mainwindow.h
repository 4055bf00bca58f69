// The Fylex main window: the image, the menu bar built from the command table, the
// status line, the plot runner, the mouse modes, the palette keys and the letter keys.
//
// The code is split by topic: mainwindow.cpp (start-up, layout, window events and
// keys), maincommands.cpp (the menu commands), mainplot.cpp (running a plot),
// mainmouse.cpp (mouse modes and the letter keys), mainfiles.cpp (start-up files, the
// quick keys and the Load and Save commands), mainparfile.cpp (Load Par File),
// mainprint.cpp (the print commands), maindialogs.cpp (the commands that open a dialog).
#pragma once

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QToolBar>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/plot.h"
#include "figure/session.h"
#include "figure/viewhistory.h"
#include "files/filestatus.h"
#include "mousemodes.h"
#include "platform/host.h"

class QPrintPreviewDialog;

namespace fylex {

class DisplayImage;
class FylexDialog;
class FylexMenus;
class HelpViewer;
class ImageScroller;
class ImageView;
class PaletteEditorDialog;
class PictureWindow;
class PlotRunner;
class StatusLine;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    using Prompter = std::function<MsgResult(const std::string& text, const std::string& caption,
                                             MsgButtons, MsgIcon)>;

    // `startfile`: the function file named on the command line (may be empty).
    explicit MainWindow(const QString& startfile = QString(), QWidget* parent = nullptr);
    ~MainWindow() override;

    // The folder of the start-up figure and palettes that come with the program, read
    // when the current folder has none (empty: start on the built-in figure, blank).
    static void setshippedstartup(const QString& folder);

    Session& session() { return *session_; }
    FylexMenus& menus() { return *menus_; }
    StatusLine& statusline() { return *status_; }
    ImageView& view() { return *view_; }
    DisplayImage& display() { return *display_; }
    MouseTracker& tracker() { return *tracker_; }
    PlotRunner& runner() { return *runner_; }
    PictureWindow* picture() const;
    HelpViewer* help() const;
    // The open palette editor, or nullptr.
    PaletteEditorDialog* paletteeditor() const;

    // Runs a menu command by number, as choosing its item does.
    void runcommand(int id);
    bool plotting() const;
    // Waits (keeping the window alive) until a running plot has ended.
    void waitforplot();
    // The palettes the window shows: the session's, or during a plot the window's own
    // copy (the engine owns the session while it plots).
    Palettes& palettes();

    // Replaces the message boxes (the tests answer them).
    void setprompter(Prompter p) { prompter_ = std::move(p); }
    // Called with every dialog the window opens, once it is shown and waits for the user
    // (the tests fill in and close the dialogs through it).
    using DialogHook = std::function<void(FylexDialog&)>;
    void setdialoghook(DialogHook h) { dialoghook_ = std::move(h); }
    // Called with the print preview of a print command before it is shown.
    using PrintHook = std::function<void(QPrintPreviewDialog&)>;
    void setprinthook(PrintHook h) { printhook_ = std::move(h); }
    // The views of the current figure for Back and Forward.
    ViewHistory& history() { return histories_[static_cast<size_t>(session_->curfigure) % 4]; }
    // The mouse wheel over image pixel `pos`: `notches` whole notches, positive zooms in.
    void wheelzoom(QPoint pos, int notches);
    // Back and Forward: the previous (next) view of the figure, plotted at once.
    void historystep(bool back);
    void setfittowindow(bool on);
    // The window's own actions beside the command table (Back, Forward, Fit to Window,
    // Toolbar), by name: "back", "forward", "fit", "toolbar".
    QAction* viewaction(const QString& name) const;
    QToolBar* toolbar() const { return toolbar_; }
    // The plot's progress bar and stop hint, and the time of the last plot.
    QWidget* plotbar() const { return plotbar_; }
    QString elapsedtext() const;

    // The recently used function files, newest first (full paths), and adding one.
    QStringList recentfiles() const;
    void addrecent(const QString& file);
    QMenu* recentmenu() const { return recentmenu_; }

    // Counts the beeps (the tests read it).
    int beeps() const { return beeps_; }
    bool minimised() const { return minimised_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // mainwindow.cpp
    void buildwindow();
    void startup(const QString& startfile);
    void updatetitle();
    void updatecolors();
    bool palettekeypress(QKeyEvent* event);
    MsgResult ask(const std::string& text, MsgButtons buttons, MsgIcon icon,
                  const std::string& caption = {});
    void beep();
    void showhelp(int topic);
    void setmenuvisible(bool on);

    // maincommands.cpp
    MsgResult savechanges();
    void resetcommand(bool all);
    void showpicture();
    void exitcommand();
    void about();

    // mainfiles.cpp (startup above)
    void fileerror(const FileStatus& st);
    void quicksave(bool paramsonly);
    void quickload(bool paramsonly);
    void loadcommand();
    // The Save command; true when the figures were saved to a function file.
    bool savecommand();

    // mainparfile.cpp
    void parfilecommand();

    // maindialogs.cpp
    // Runs a dialog of the window: its message boxes go through the prompter, its Help
    // button to the help window. Returns the dialog's result.
    int rundialog(FylexDialog& d);
    // The commands of the Edit and Flags menus and the Color Scaling items that open a
    // dialog. Returns false when `id` is not one of them.
    bool dialogcommand(int id);
    void formulacommand();
    void parameterscommand();

    // maineditor.cpp
    void openpaletteeditor();
    // A left click on the image with the editor open: the pixel's entry is picked.
    void editorpick(QPoint pos);
    // A key or a file load: the editor reads the palette shown again.
    void editorreload();
    // After any other command: the editor follows colours that changed under it.
    void editorfollow();

    // mainprint.cpp: Print Bitmap and Print Function Data.
    void printcommand(int id);
    // mainview.cpp
    void buildviewmenu();
    void buildtoolbar();
    void buildplotbar();
    void updateviewactions();
    void showplotprogress(bool on);

    // mainrecent.cpp
    void buildrecentmenu();
    void fillrecentmenu();
    void openrecent(const QString& path);

    // mainplot.cpp
    void startplot(bool fresh);
    void plotfinished(PlotOutcome outcome);

    // mainmouse.cpp
    void startmode(MouseTracker::Mode mode, bool plotafter);
    void modeaccepted(MouseTracker::Mode mode, ZoomBox box, int angle);
    void modeended();
    void letterkey(QChar c);
    void backgroundframe();
    void clearsector();

    std::unique_ptr<Session> session_;
    DisplayImage* display_ = nullptr;
    ImageView* view_ = nullptr;
    ImageScroller* scroller_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QMenu* recentmenu_ = nullptr;
    QWidget* plotbar_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* elapsed_ = nullptr;
    QComboBox* palettechooser_ = nullptr;
    std::map<QString, QAction*> viewactions_;
    std::array<ViewHistory, 4> histories_;
    QElapsedTimer plotclock_;
    StatusLine* status_ = nullptr;
    FylexMenus* menus_ = nullptr;
    PlotRunner* runner_ = nullptr;
    MouseTracker* tracker_ = nullptr;
    QTimer autosavetimer_;
    QPointer<PictureWindow> picture_;
    QPointer<HelpViewer> help_;
    QPointer<PaletteEditorDialog> editor_;
    Prompter prompter_;
    DialogHook dialoghook_;
    PrintHook printhook_;
    Palettes plotpalettes_;
    int plot3d_ = 0;
    bool helpmode_ = false;
    bool minimised_ = false;
    bool exitconfirmed_ = false;
    bool zoomplot_ = false;     // the zoom box was started by the Zoom command
    bool startupplot_ = false;  // the plot of the start-up figure runs
    int beeps_ = 0;
    QString filename_;
    static QString shippedfolder_;
};

}  // namespace fylex
