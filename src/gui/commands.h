// The command table of the main window: one entry per menu command.
//
// Everything that is said about a command lives here, keyed by its number: the menu
// label with its mnemonic, whether the item carries a check mark, its help topic and
// whether it can be used yet. The status-line texts are the numbered string table of
// the program (the same numbers as the commands, plus the popups and the idle line).
// The menu bar, the status line, the F1 help mode and the menu synchronisation are all
// built from these tables, so a command is described once. The command numbers are
// named in figure/commandids.h; what an option command does to the figure, and when
// its item is checked or greyed, is the option table of figure/optiontable.h.
#pragma once

#include <string>
#include <vector>

#include "figure/commandids.h"

namespace fylex {

// The idle line of the status bar: the key summary.
inline constexpr int kIdleString = 145;

// The state of an item when the program starts.
inline constexpr int kChecked = 1;
inline constexpr int kGreyed = 2;

struct Command {
    int id;
    const char* label;  // with '&' before the mnemonic letter
    bool checkable;     // the item carries a check mark
    int helptopic;      // topic shown in help mode; 0: the help index
    int start;          // 0, kChecked or kGreyed
};

// The entry of command `id`, or nullptr.
const Command* findcommand(int id);
const std::vector<Command>& commandtable();

// The string-table text number `n`; empty when there is none.
std::string statustext(int n);

// True when command `id` can be used in this build (its dialog or file code exists).
bool commandavailable(int id);

// The layout of the menu bar, in order. A popup entry opens a level that the next
// End entry closes; `string` is the status text number of a popup.
struct MenuEntry {
    enum Kind { Item, Separator, Popup, End } kind;
    int id = 0;                   // Item: the command number
    const char* label = nullptr;  // Popup: its label
    int string = 0;               // Popup: its status text number
};
const std::vector<MenuEntry>& menulayout();

}  // namespace fylex
