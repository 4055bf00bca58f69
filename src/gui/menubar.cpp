#include "menubar.h"

#include <QActionGroup>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <vector>

#include "commands.h"

namespace fylex {

FylexMenus::FylexMenus(QMenuBar* bar, QObject* parent) : QObject(parent), bar_(bar) {
    // Walk the layout with a stack of open popups.
    std::vector<QMenu*> open;
    for (const MenuEntry& e : menulayout()) {
        switch (e.kind) {
            case MenuEntry::Popup: {
                QMenu* m = open.empty() ? bar_->addMenu(QString::fromUtf8(e.label))
                                        : open.back()->addMenu(QString::fromUtf8(e.label));
                hook(m, e.string);
                open.push_back(m);
                break;
            }
            case MenuEntry::End: open.pop_back(); break;
            case MenuEntry::Separator: open.back()->addSeparator(); break;
            case MenuEntry::Item: {
                const Command* c = findcommand(e.id);
                QAction* a = open.back()->addAction(QString::fromUtf8(c->label));
                a->setData(c->id);
                a->setCheckable(c->checkable);
                a->setChecked(c->start == kChecked);
                a->setEnabled(c->start != kGreyed);
                actions_[c->id] = a;
                const int id = c->id;
                connect(a, &QAction::triggered, this, [this, id] { emit command(id); });
                connect(a, &QAction::hovered, this, [this, id] { emit status(id); });
                break;
            }
        }
    }
    connect(bar_, &QMenuBar::hovered, this, [this](QAction* a) {
        if (int n = stringfor(a)) emit status(n);
    });
    // The choices of which exactly one is in force show as radio items. The groups
    // allow no check at all for a moment: the menu synchronisation sets the marks.
    const std::vector<std::vector<int>> groups{
        {cmd::Figure1, cmd::Figure1 + 1, cmd::Figure1 + 2, cmd::Figure1 + 3},
        {cmd::Mandelbrot0, cmd::Mandelbrot0 + 1, cmd::Mandelbrot0 + 2, cmd::JuliaTower},
        {cmd::MapReal, cmd::MapImag, cmd::MapAbsReal, cmd::MapAbsImag, cmd::MapSum, cmd::MapAbsSum,
         cmd::MapMax, cmd::MapMin, cmd::MapAbs}};
    for (const std::vector<int>& ids : groups) {
        auto* g = new QActionGroup(this);
        g->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        for (int id : ids)
            if (QAction* a = action(id)) g->addAction(a);
    }
    // Leaving the menu bar (Esc from the bar, or a click elsewhere) brings back the
    // key summary, as closing a popup does.
    bar_->installEventFilter(this);
}

void FylexMenus::hook(QMenu* menu, int string) {
    popupstrings_[menu->menuAction()] = string;
    popups_[string] = menu;
    menu->installEventFilter(this);
    QAction* ma = menu->menuAction();
    connect(ma, &QAction::hovered, this, [this, string] { emit status(string); });
    // Closing a top-level popup brings back the idle line.
    connect(menu, &QMenu::aboutToHide, this, [this, menu] {
        if (menu->parentWidget() == bar_ || bar_->actions().contains(menu->menuAction()))
            emit status(kIdleString);
    });
}

QAction* FylexMenus::action(int id) const {
    auto it = actions_.find(id);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu* FylexMenus::popup(int string) const {
    auto it = popups_.find(string);
    return it == popups_.end() ? nullptr : it->second;
}

int FylexMenus::popupstring(const QAction* a) const {
    auto it = popupstrings_.find(a);
    return it == popupstrings_.end() ? 0 : it->second;
}

int FylexMenus::stringfor(const QAction* a) const {
    if (a == nullptr) return 0;
    if (int n = popupstring(a)) return n;
    bool ok = false;
    const int id = a->data().toInt(&ok);
    return ok ? id : 0;
}

bool FylexMenus::checked(int id) const {
    QAction* a = action(id);
    return a != nullptr && a->isChecked();
}

bool FylexMenus::enabled(int id) const {
    QAction* a = action(id);
    return a != nullptr && a->isEnabled();
}

void FylexMenus::setchecked(int id, bool on) {
    if (QAction* a = action(id)) a->setChecked(on);
}

void FylexMenus::setenabled(int id, bool on) {
    if (QAction* a = action(id)) a->setEnabled(on && commandavailable(id));
}

void FylexMenus::settext(int id, const QString& text) {
    if (QAction* a = action(id)) a->setText(text);
}

bool FylexMenus::eventFilter(QObject* watched, QEvent* event) {
    if (watched == bar_) {
        if (event->type() == QEvent::FocusOut || event->type() == QEvent::Leave ||
            (event->type() == QEvent::KeyPress &&
             static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)) {
            // Checked once the bar has handled the event: no popup open and no item
            // highlighted any more means the menu was left.
            QTimer::singleShot(0, this, [this] {
                if (bar_->activeAction() == nullptr) emit status(kIdleString);
            });
        }
        return false;
    }
    auto* menu = qobject_cast<QMenu*>(watched);
    if (menu == nullptr) return false;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        // Help mode: F1 on a highlighted command shows its help topic instead of
        // running it; popups and greyed items are left alone.
        QAction* a = menu->activeAction();
        if (a != nullptr && a->menu() == nullptr && a->isEnabled() && !a->isSeparator()) {
            const int id = a->data().toInt();
            for (QWidget* w = menu; w != nullptr;) {
                auto* m = qobject_cast<QMenu*>(w);
                if (m == nullptr) break;
                m->close();
                w = m->parentWidget();
            }
            emit helprequested(id);
        }
        return true;
    }
    if (event->type() == QEvent::MouseMove) {
        // Greyed items are not highlighted by Qt; their status text is shown all the
        // same.
        auto* me = static_cast<QMouseEvent*>(event);
        QAction* a = menu->actionAt(me->position().toPoint());
        if (a != nullptr && !a->isEnabled() && a->menu() == nullptr && !a->isSeparator())
            emit status(a->data().toInt());
    }
    return false;
}

}  // namespace fylex
