// The formula examples: a worked preset for each built-in formula type and the thumbnail
// that shows what it plots.
//
// The example table is laid out like the step table: entry n - 1 belongs to type n.
// Ninety types have a preset; entry 51 (the sphere) and the placeholders f0..f9 have
// none. A preset starts from a reset figure and assigns only what it needs; what it does
// not assign keeps its reset value.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "figure/figure.h"
#include "figure/session.h"

namespace fylex {

inline constexpr int kThumbWidth = 96;
inline constexpr int kThumbHeight = 72;
inline constexpr int kExampleCount = 101;  // entries, like the step table
inline constexpr int kPresetCount = 90;    // entries that hold a preset

using PresetFn = void (*)(Figure&);

struct ExamplePreset {
    PresetFn apply = nullptr;  // assigns the preset's values; nullptr for an empty entry
    int palette = 0;           // the stored palette the thumbnail is plotted with
};

// The entry of type n (1..101); an empty entry for numbers outside that range.
const ExamplePreset& examplepreset(int n);

// True when type n has a preset.
inline bool haspreset(int n) { return examplepreset(n).apply != nullptr; }

// Switches an option on: the presets' way of setting angleflag, boundflag, invert,
// setflag and phflag.
inline void setupflag(int16_t& flag) { flag = 1; }

// Runs the preset of type n on the current figure: resetfigure on the current slot,
// the type's label as fun #1, the preset's values, and the whole image as plot size.
// An empty entry changes nothing. Returns whether a preset ran.
bool runpreset(Session& s, int n);

// The resource name of type n's thumbnail ("P00BITMAP" for p0 .. "P90BITMAP" for d9),
// or "" when the type has no preset.
std::string thumbnailname(int n);

// The type that an example is asked for by: a code ("p0", "D9") or a type label
// ("p0; z^2+c"). 0 when the text names no type.
int exampletype(const std::string& text);

// What "Use Example" did.
enum class UseExample {
    NoType,        // the text names no type: nothing changed
    FormulaError,  // the text is a formula that does not compile: reported, nothing changed
    NoThumbnail,   // the preset (possibly empty) ran; there was no thumbnail to show
    Shown,         // the preset ran and the thumbnail is shown in palette 10
};

// The text that decides which example "Use Example" runs, as the formula compiler reads
// it: the type it names, or, for a text that names none, whether it compiles as a
// formula and the message box of the compiler when it does not.
struct ExampleChoice {
    int type = 0;  // 1..101, or 0 when the text names no type
    bool compiles = true;
    std::string caption;  // the compiler's message when it does not compile
    std::string text;
};

// "Use Example" of the New Formula dialog. `code1text` is the Type field: with a
// leading number of 1 the fun #2 text decides the type, otherwise the fun #1 text.
// `thumbnail` fetches the bitmap file bytes of a resource name (empty when there is
// none); `report(text, caption)` shows a message box, as New Plot shows a formula that
// does not compile. With a named type: runs its preset, makes the plot the thumbnail's
// size (96 x 72) with sliceflag on, packs the figure into its slot; then, when the
// thumbnail exists, makes its colours palette 10 (shown and kept in the stored block, so
// that a later save keeps them) and draws it centred in an image cleared to index 0.
template <class Loader, class Report>
UseExample useexample(Session& s, const std::string& code1text, const std::string& fun1,
                      const std::string& fun2, Loader&& thumbnail, Report&& report);

// The non-template parts of useexample.
ExampleChoice examplechoice(const Session& s, const std::string& code1text, const std::string& fun1,
                            const std::string& fun2);
void startexample(Session& s, int n);
UseExample showthumbnail(Session& s, std::span<const uint8_t> bitmapfile);

template <class Loader, class Report>
UseExample useexample(Session& s, const std::string& code1text, const std::string& fun1,
                      const std::string& fun2, Loader&& thumbnail, Report&& report) {
    const ExampleChoice choice = examplechoice(s, code1text, fun1, fun2);
    if (!choice.compiles) {
        report(choice.text, choice.caption);
        return UseExample::FormulaError;
    }
    const int n = choice.type;
    if (n == 0) return UseExample::NoType;
    startexample(s, n);
    const std::string name = thumbnailname(n);
    if (name.empty()) return UseExample::NoThumbnail;
    const auto bytes = thumbnail(name);
    return showthumbnail(s, std::span<const uint8_t>(bytes.data(), bytes.size()));
}

}  // namespace fylex
