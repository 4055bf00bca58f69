// The command table of the main window: one entry per menu command.
//
// Everything that is said about a command lives here, keyed by its number: the menu
// label with its mnemonic, whether the item carries a check mark, its help topic and
// whether it can be used yet. The status-line texts are the numbered string table of
// the program (the same numbers as the commands, plus the popups and the idle line).
// The menu bar, the status line, the F1 help mode and the menu synchronisation are all
// built from these tables, so a command is described once.
#pragma once

#include <string>
#include <vector>

namespace fylex {

// Command numbers used by name in the code.
namespace cmd {
inline constexpr int NewPlot = 100;
inline constexpr int Load = 101;
inline constexpr int Save = 102;
inline constexpr int PrintBitmap = 103;
inline constexpr int Parameters = 104;
inline constexpr int Zoom = 105;
inline constexpr int Exit = 106;
inline constexpr int About = 107;
inline constexpr int Continue = 108;
inline constexpr int Biomorph = 119;
inline constexpr int NewtonSet = 126;
inline constexpr int Invert = 127;
inline constexpr int Level = 129;
inline constexpr int ContPotential = 132;
inline constexpr int ShowPicture = 133;
inline constexpr int NewtonOff = 134;
inline constexpr int Bioconvergence = 243;
inline constexpr int Spin = 199;
inline constexpr int ResetFigure = 187;
inline constexpr int ResetAll = 188;
inline constexpr int External = 205;
inline constexpr int HelpIndex = 206;
inline constexpr int Decomposition = 202;
inline constexpr int SplitPalette = 209;
inline constexpr int NewFormula = 218;
inline constexpr int Tesseral = 220;
inline constexpr int GettingStarted = 244;
inline constexpr int QuickReference = 241;
inline constexpr int Bibliography = 242;
inline constexpr int ExHandle = 260;
inline constexpr int LoadPar = 238;
}  // namespace cmd

// The idle line of the status bar: the key summary.
inline constexpr int kIdleString = 145;

// The state of an item when the program starts.
inline constexpr int kChecked = 1;
inline constexpr int kGreyed = 2;

struct Command {
    int id;
    const char* label;   // with '&' before the mnemonic letter
    bool checkable;      // the item carries a check mark
    int helptopic;       // topic shown in help mode; 0: the help index
    const char* missing; // non-null: the command is not available yet, and why
    int start;           // 0, kChecked or kGreyed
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
    int id = 0;                    // Item: the command number
    const char* label = nullptr;   // Popup: its label
    int string = 0;                // Popup: its status text number
};
const std::vector<MenuEntry>& menulayout();

}  // namespace fylex
