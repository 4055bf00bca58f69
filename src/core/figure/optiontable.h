// The option commands: the menu commands that set a value of the figure (the Image,
// Type, Map, Flags, Color Scaling, 3D Scaling and Auto menus), in one table.
//
// Each entry says which value its command sets and how, what the command switches off
// in passing, when its menu item carries the check mark, when the item is greyed and,
// for the one item that has two labels, which label it shows. Running a command and
// synchronising the menu both read this table, so the two cannot drift apart. No
// widgets here: the window triggers commands by number and sets its items from
// optionchecked / optionenabled / optionlabel.
#pragma once

#include <cstdint>
#include <span>

#include "figure/commandids.h"
#include "figure/session.h"

namespace fylex {

// A value of the session that an option command sets and its menu item shows.
struct OptionValue {
    int (*get)(const Session&) = nullptr;
    void (*set)(Session&, int) = nullptr;
};

// How choosing the command changes its value.
enum class OptionApply : uint8_t {
    None,        // the window runs the command; the entry only gives its item's state
    Set,         // value = v
    Choose,      // value = v; nothing at all happens when the value already is v
    Flip,        // value = 1 when it is 0, else 0
    Toggle,      // value = v, or 0 when it already is v (choosing it again: off)
    Rule,        // the follow-up alone makes the change
    DialogSet,   // the window runs the command's dialog; after OK, value = v
    DialogRule,  // the window runs the command's dialog; after OK, the follow-up
};

// When the command's item carries the check mark.
enum class OptionCheck : uint8_t {
    None,     // the table leaves the mark alone
    Equals,   // value == v
    NonZero,  // value != 0
    Rule,     // checkrule(session)
};

using SessionRule = bool (*)(const Session&);

struct OptionCommand {
    int command = 0;
    OptionValue field;
    int16_t value = 0;
    OptionApply apply = OptionApply::None;
    OptionCheck check = OptionCheck::None;
    // Runs after the value has changed: the options the command switches on or off in
    // passing. Reads the new value, so one follow-up serves both ways of a toggle.
    void (*followup)(Session&) = nullptr;
    SessionRule checkrule = nullptr;
    // Whether the item can be chosen (nullptr: always). A greyed command does nothing.
    SessionRule enabled = nullptr;
    // The item's label when it depends on the figure (nullptr: the menu's own label).
    const char* (*label)(const Session&) = nullptr;

    // Builders that keep the table below readable.
    constexpr OptionCommand greyunless(SessionRule rule) const {
        OptionCommand c = *this;
        c.enabled = rule;
        return c;
    }
    constexpr OptionCommand checkwhen(SessionRule rule) const {
        OptionCommand c = *this;
        c.check = OptionCheck::Rule;
        c.checkrule = rule;
        return c;
    }
    constexpr OptionCommand checkequals(int16_t v) const {
        OptionCommand c = *this;
        c.check = OptionCheck::Equals;
        c.value = v;
        return c;
    }
    constexpr OptionCommand checknonzero() const {
        OptionCommand c = *this;
        c.check = OptionCheck::NonZero;
        return c;
    }
    constexpr OptionCommand nocheck() const {
        OptionCommand c = *this;
        c.check = OptionCheck::None;
        return c;
    }
    constexpr OptionCommand labelled(const char* (*rule)(const Session&)) const {
        OptionCommand c = *this;
        c.label = rule;
        return c;
    }
};

// Every option command, in menu order.
std::span<const OptionCommand> optiontable();

// The entry of `command`, or nullptr.
const OptionCommand* findoption(int command);

// Runs option command `command` on the session. Returns false when the table does not
// run it (not an option command, or one that the window runs or that opens a dialog).
bool applyoption(Session& s, int command);

// What a command that opens a dialog does once the dialog has ended with OK. Returns
// false when `command` is not such a command. The Inversion dialog's Auto Coords is
// read from `s.autocoords`.
bool afterdialog(Session& s, int command);

// The state of the entry's menu item.
bool optionhascheck(const OptionCommand& o);
bool optionchecked(const Session& s, const OptionCommand& o);
bool optionenabled(const Session& s, const OptionCommand& o);
const char* optionlabel(const Session& s, const OptionCommand& o);  // nullptr: fixed

}  // namespace fylex
