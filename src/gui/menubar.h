// The menu bar of the main window, built from the command table and the menu layout.
//
// Every item is a QAction that carries its command number; triggering one emits
// command(id). Highlighting an item or a popup emits the number of its status text,
// and closing the menu the idle line's. F1 on a highlighted item asks for its help
// topic instead of running it.
#pragma once

#include <QMenuBar>
#include <QObject>
#include <map>

namespace fylex {

class FylexMenus : public QObject {
    Q_OBJECT
  public:
    FylexMenus(QMenuBar* bar, QObject* parent = nullptr);

    QMenuBar* bar() const { return bar_; }
    QAction* action(int id) const;
    // The menus that the layout opened, by status text number (147 = Project, ...).
    QMenu* popup(int string) const;
    // The status text number of a popup's menu action, or 0.
    int popupstring(const QAction* a) const;

    bool checked(int id) const;
    bool enabled(int id) const;
    void setchecked(int id, bool on);
    // Greys (false) or enables (true) command `id`; an unknown id stays greyed.
    void setenabled(int id, bool on);
    void settext(int id, const QString& text);

    // The status text number, or 0, that highlighting this action shows.
    int stringfor(const QAction* a) const;

  signals:
    void command(int id);
    void status(int stringnumber);
    void helprequested(int id);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void hook(QMenu* menu, int string);

    QMenuBar* bar_;
    std::map<int, QAction*> actions_;
    std::map<const QAction*, int> popupstrings_;
    std::map<int, QMenu*> popups_;
};

}  // namespace fylex
