// The program's message boxes.
//
// The caption is the box's title and also its heading, and the box is made wide enough
// for the title bar to show the caption whole. The body is the program's own text; a
// precise reason (what the command-line tool says about the same failure) follows it.
#pragma once

#include <QWidget>
#include <string>

#include "platform/host.h"

namespace fylex {

// Shows a box and returns the button chosen. The reason given with setnextdetail()
// since the last box is shown with it.
MsgResult showmessage(QWidget* parent, const std::string& text, const std::string& caption,
                      MsgButtons buttons, MsgIcon icon);

// The precise reason for the next box, e.g. the file layer's "the record of figure 2 is
// cut short". The callers that know a reason set it just before they ask.
void setnextdetail(const std::string& detail);
// The reason the last box carried (the tests read it), and the one pending.
const std::string& lastdetail();

// What a formula error's caption means, for the box's reason ("" for other captions).
std::string formulareason(const std::string& caption);

}  // namespace fylex
