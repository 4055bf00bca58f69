// Shared helpers of the dialog tests: a recorder for the message boxes a dialog shows
// and a session with the start-up figure.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "dialogs/fylexdialog.h"
#include "figure/figureops.h"
#include "figure/session.h"

namespace fylex {

struct Shown {
    std::string text, caption;
    MsgButtons buttons;
    MsgIcon icon;
};

// Answers every message box of a dialog with `answer` and keeps what was shown.
struct Prompts {
    std::vector<Shown> shown;
    MsgResult answer = MsgResult::Ok;

    void attach(FylexDialog& d) {
        d.setprompter([this](const std::string& t, const std::string& c, MsgButtons b, MsgIcon i) {
            shown.push_back({t, c, b, i});
            return answer;
        });
    }
    std::string last() const { return shown.empty() ? std::string() : shown.back().text; }
};

// True when the dialog's focus is on `field` or inside it (the edit of a drop-down list).
inline bool focused(const QWidget& dialog, const QWidget* field) {
    const QWidget* f = dialog.focusWidget();
    return f != nullptr && (f == field || field->isAncestorOf(f));
}

// A session with an 800 x 600 image, 236 colours and the start-up figure.
inline Session startsession() {
    Session s(800, 600, 236);
    setstartupdefaults(s);
    return s;
}

}  // namespace fylex
