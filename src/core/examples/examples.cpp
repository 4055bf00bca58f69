// The example table, running a preset, and "Use Example".
#include "examples/examples.h"

#include <array>
#include <cstdlib>
#include <string>

#include "engine/typecode.h"
#include "examples/presets.h"
#include "figure/figureops.h"
#include "files/bitmapfile.h"
#include "formulas/steptable.h"
#include "userformula/compiler.h"

namespace fylex {

namespace {

// Entry n - 1 belongs to type n; entry 51 and f0..f9 (92..101) stay empty.
std::array<ExamplePreset, kExampleCount> maketable() {
    std::array<ExamplePreset, kExampleCount> t{};
    const auto add = [&t](const char* code, int palette, PresetFn fn) {
        t[static_cast<size_t>(typenumber(code[0], code[1]) - 1)] = {fn, palette};
    };
    addpresetspre(add);
    addpresetssta(add);
    addpresetsbcd(add);
    return t;
}

// Built on first use, so that code running before main (a benchmark registering one case
// per example) finds the table filled.
const std::array<ExamplePreset, kExampleCount>& table() {
    static const std::array<ExamplePreset, kExampleCount> t = maketable();
    return t;
}

// The leading number of the Type field, as atoi reads it.
int leadingnumber(const std::string& text) { return std::atoi(text.c_str()); }

}  // namespace

void settext(std::string& field, const char* text) { field = text; }

const ExamplePreset& examplepreset(int n) {
    static const ExamplePreset none{};
    if (n < 1 || n > kExampleCount) return none;
    return table()[static_cast<size_t>(n - 1)];
}

bool runpreset(Session& s, int n) {
    const ExamplePreset& p = examplepreset(n);
    if (p.apply == nullptr) return false;
    resetfigure(s, s.curfigure);
    Figure& f = s.fig;
    f.rsteps = static_cast<int16_t>(s.horzx);
    f.isteps = static_cast<int16_t>(s.verty);
    // Fun #1 names the preset's own type; a preset that combines two types sets its
    // own texts over this.
    f.z = stepinfo(n).label;
    p.apply(f);
    return true;
}

std::string thumbnailname(int n) {
    if (!haspreset(n)) return {};
    // P00BITMAP .. P89BITMAP: the preset's index in two digits.
    const std::string index = std::to_string(n - 1);
    return "P" + std::string(index.size() < 2 ? "0" : "") + index + "BITMAP";
}

int exampletype(const std::string& text) { return builtintype(text); }

ExampleChoice examplechoice(const Session& s, const std::string& code1text, const std::string& fun1,
                            const std::string& fun2) {
    const std::string& text = leadingnumber(code1text) == 1 ? fun2 : fun1;
    // Compiled as New Plot compiles fun #1, only to learn the type it names; the program
    // it may make is thrown away.
    UserFormulas uf;
    resetformulas(uf);
    FormulaProgram program;
    const Figure& f = s.fig;
    const CompileResult r = formulacompile(uf, text, false, {f.fn1, f.fn2, f.fn3, f.fn4}, program);
    ExampleChoice choice;
    choice.type = r.ok ? r.reference : 0;
    choice.compiles = r.ok;
    choice.caption = r.error.caption;
    choice.text = r.error.text;
    return choice;
}

void startexample(Session& s, int n) {
    runpreset(s, n);
    s.fig.sliceflag = 1;
    s.fig.rsteps = kThumbWidth;
    s.fig.isteps = kThumbHeight;
    packfigure(s, s.figures[static_cast<size_t>(s.curfigure)]);
}

UseExample showthumbnail(Session& s, std::span<const uint8_t> bitmapfile) {
    if (bitmapfile.empty()) return UseExample::NoThumbnail;
    // A thumbnail that does not decode (it never should: they are built with the
    // program) is treated as a missing one; decodebitmap has then left palette 10 alone
    // or discarded it.
    const BitmapPicture thumb =
        decodebitmap(bitmapfile, s.palettes, false, kThumbWidth, kThumbHeight);
    if (!thumb.status) return UseExample::NoThumbnail;
    selectbitmappalette(s.palettes);
    s.image.fill(0, 0, s.horzx, s.verty, 0);
    const int left = (s.horzx - kThumbWidth) / 2;
    const int top = (s.verty - kThumbHeight) / 2;
    for (int y = 0; y < thumb.image.height(); ++y)
        for (int x = 0; x < thumb.image.width(); ++x)
            if (s.image.contains(left + x, top + y))
                s.image.setbyte(left + x, top + y, thumb.image.byte(x, y));
    keepbitmappalette(s.palettes);
    return UseExample::Shown;
}

}  // namespace fylex
