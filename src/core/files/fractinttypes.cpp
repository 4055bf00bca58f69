// The table of converted Fractint types. Each item's setter runs after the figure was
// reset and `julia` set; it sets fun #1 (a built-in type code) or the formula, and the
// item's other working parameters, in the order listed, because the function names of
// the entry are mapped (and unknown ones noted in fun #2) in that order.
#include "files/fractinttypes.h"

#include <algorithm>
#include <array>

namespace fylex {
namespace {

struct FunctionName {
    const char* name;
    int16_t number;
};

// Searched front to back, case-insensitively, by mapparfunction; the numbers follow no name order
// (recip is 10, ident 15, conj 16), so a new name needs its number given explicitly here.
constexpr std::array<FunctionName, 25> kFunctions{{
    {"sin", 0},    {"sinh", 1},   {"cos", 2},    {"cosh", 3},    {"tan", 4},
    {"tanh", 5},   {"exp", 6},    {"log", 7},    {"recip", 10},  {"sqr", 11},
    {"conj", 16},  {"ident", 15}, {"cotan", 21}, {"cotanh", 22}, {"atan", 29},
    {"atanh", 30}, {"asin", 25},  {"asinh", 26}, {"acos", 27},   {"acosh", 28},
    {"sqrt", 14},  {"cabs", 13},  {"zero", 39},  {"abs", 41},    {"flip", 42},
}};

// Checked only before a note is appended, so one note can carry fun #2 past 70 characters; the
// hard cap is kTextZ - 1, applied in mapparfunction.
constexpr size_t kNoteLimit = 70;  // notes are added while fun #2 is shorter than this

// k is used only as 0..5 in this file: P0/P1 the constant, then P2..P5 for the further parameters
// of each type.
double P(const ParConversion& cv, int k) { return cv.e.params[k]; }

// The mark "c": the constant is P0 + P1 i.
void constant(ParConversion& cv) {
    cv.f.cr = P(cv, 0);
    cv.f.ci = P(cv, 1);
}

// f(k): the function number of the k-th function name of the entry.
int16_t fn(ParConversion& cv, int k) {
    // k is 1-based: when the entry lists fewer functions than k, the name stays empty and the
    // result is 0 with no note. For example, an entry with one function gives fn(cv, 2) == 0.
    std::string_view name;  // a function the entry does not give has no name
    if (k <= cv.e.functioncount) name = cv.e.functions[k - 1];
    // fun #2 is passed so that an unrecognised name is noted there, which is why setters fill z2
    // before calling fn.
    return mapparfunction(name, k, cv.f.z2);
}

// True for both MandelbrotP and Mandelbrot0 items; only Julia items are not Mandelbrot forms.
bool mandelform(const ParConversion& cv) { return cv.f.julia != plottype::Julia; }

// The Newton types: a fixed bailout, 50 iterations unless the entry gives maxiter.
void newtonsettings(ParConversion& cv) {
    // The iterations are set here, before the options are applied, so that a maxiter in the entry
    // still replaces the 50.
    cv.f.newflag = 1;
    cv.f.convlimit = 1e-6;
    cv.f.iterations = 50;
    // Written into the working copy, so a bailout the entry gave is replaced by 50, unlike
    // defaultbailout, which applies only when the entry gives none.
    cv.e.bailout = 50;
}

void barnsley1(ParConversion& cv) {
    cv.f.z = "r8";
    constant(cv);
    cv.f.arglimit = 0.1;
}
void barnsley2(ParConversion& cv) {
    cv.f.z = "r9";
    constant(cv);
    cv.f.arglimit = 0.1;
}
void barnsley3(ParConversion& cv) {
    cv.f.z = "p8";
    constant(cv);
}
void mandel(ParConversion& cv) {
    cv.f.z = "p0";
    constant(cv);
}
void mandel4(ParConversion& cv) {
    cv.f.z = "t5";
    constant(cv);
    cv.f.fn1 = cv.f.fn2 = 11;
}
void zzpower(ParConversion& cv) {
    cv.f.z = "r1";
    constant(cv);
    cv.f.limit = P(cv, 2);
}
void lambda(ParConversion& cv) {
    cv.f.z = "p1";
    // Only the Mandelbrot form shifts the real part: with P0 = 0, mandellambda gets cr = 0.5 and
    // lambda gets cr = 0.
    cv.f.cr = mandelform(cv) ? P(cv, 0) + 0.5 : P(cv, 0);
    cv.f.ci = P(cv, 1);
}
void magnet(ParConversion& cv, const char* code) {
    cv.f.z = code;
    constant(cv);
    cv.f.qflag = 1;
    cv.f.convlimit = 1e-6;  // the options set nothing that would override it
    // Used only when the entry gives no bailout of its own.
    cv.defaultbailout = 10;
}
void magnet1(ParConversion& cv) { magnet(cv, "p6"); }
void magnet2(ParConversion& cv) { magnet(cv, "s8"); }
void phoenix(ParConversion& cv) {
    cv.f.z = "p7";
    constant(cv);
    cv.f.limit = P(cv, 2);
}
void manowar(ParConversion& cv) {
    cv.f.z = "a8";
    constant(cv);
    cv.f.fn1 = 11;
}
void zpower(ParConversion& cv) {
    cv.f.z = "d0";
    constant(cv);
    cv.f.limit = P(cv, 2);
    cv.f.si = P(cv, 3);
    cv.f.arglimit = 1.0;
}
void mandelfn(ParConversion& cv) {
    cv.f.z = "r5";
    constant(cv);
    cv.f.fn1 = fn(cv, 1);
    cv.f.limitflag = mapcode::SmallerPart;
    // The bailout is compared with |x| or |y| here: its square keeps the same region.
    const long long b = cv.e.bailout;
    // Squared in long long so that b * b cannot overflow int, then capped at 2^30. For example, b
    // = 4 gives 16, b = 100000 gives 1e10 and is capped at 1073741824, and b = 0 (no bailout
    // given) gives 64.
    cv.e.bailout = b != 0 ? static_cast<int>(std::min(b * b, 1LL << 30)) : 64;
}
void fnexp(ParConversion& cv) {
    cv.f.z = "r3";
    constant(cv);
    cv.f.fn1 = fn(cv, 1);
}
void fnzsqrd(ParConversion& cv) {
    cv.f.z = "a4";
    constant(cv);
    cv.f.fn1 = fn(cv, 1);
    cv.f.fn2 = 11;
}
void sierpinski(ParConversion& cv) {
    cv.f.z = "e4";
    constant(cv);
    cv.defaultbailout = 11;
}
// fn||fn: two built-in steps chosen per iteration by the Arg text.
void fnorfn(ParConversion& cv, const char* code) {
    cv.f.z = code;
    // z2 is filled before the functions are mapped, so a note for an unknown name lands behind ";
    // ", giving for example "s7; fn1=foo  ".
    cv.f.z2 = code;
    cv.f.z3 = "z=|z|";
    cv.f.code1 = functiontype::Ifs;
    constant(cv);
    // fun #3 takes the entry's first function and fun #1 its second; the calls run in that order
    // so the notes read fn1 before fn2.
    cv.f.fn3 = fn(cv, 1);
    cv.f.fn1 = fn(cv, 2);
    cv.f.arglimit = P(cv, 2);
    cv.defaultbailout = 8;
}
void mandelfnorfn(ParConversion& cv) { fnorfn(cv, "s7"); }
void lambdafnorfn(ParConversion& cv) { fnorfn(cv, "r5"); }
void fnzz(ParConversion& cv) {
    cv.f.z = "t5";
    cv.f.fn1 = fn(cv, 1);
    cv.f.fn2 = 11;
}
void fntimesfn(ParConversion& cv) {
    cv.f.z = "b8";
    cv.f.fn1 = fn(cv, 1);
    cv.f.fn2 = fn(cv, 2);
    cv.defaultbailout = 8;
}
void sqrfn(ParConversion& cv) {
    cv.f.z = "t5";
    cv.f.fn1 = 11;
    cv.f.fn2 = fn(cv, 1);
    cv.defaultbailout = 8;
}
void sqrrecipfn(ParConversion& cv) {
    cv.f.z = "t5";
    // Set before fn(cv, 1), so an unknown function's note follows "p0; " and is not read as part
    // of the code.
    cv.f.z2 = "p0";
    cv.f.code1 = functiontype::Compose;
    cv.f.fn1 = 10;
    cv.f.fn2 = fn(cv, 1);
    cv.defaultbailout = 8;
}
void quat(ParConversion& cv) {
    cv.f.z = "t8";
    constant(cv);
    cv.f.cj = P(cv, 2);
    cv.f.ck = P(cv, 3);
    cv.f.sliceflag = 0;
    cv.defaultbailout = 8;
}
void hypercomplex(ParConversion& cv) {
    cv.f.z = "s7";
    // Only the Julia form takes the constant from P0/P1; the Mandelbrot form keeps the constant
    // left by the reset.
    if (!mandelform(cv)) constant(cv);
    cv.f.cj = P(cv, 2);
    cv.f.ck = P(cv, 3);
    cv.f.fn1 = fn(cv, 1);
    cv.f.sliceflag = 0;
    cv.defaultbailout = 8;
}
void newton(ParConversion& cv) {
    cv.f.z = "s5";
    cv.f.z3 = "2n";
    cv.f.arglimit = P(cv, 0);
    newtonsettings(cv);
}
void newtbasin(ParConversion& cv) {
    cv.f.z = "s5";
    cv.f.z3 = "0n";
    cv.f.arglimit = P(cv, 0);
    newtonsettings(cv);
}
void halley(ParConversion& cv) {
    cv.f.z = "s9";
    cv.f.z3 = "3hr";
    cv.f.arglimit = P(cv, 0);
    cv.f.limit = P(cv, 1);
    newtonsettings(cv);
}
void cmplxmarks(ParConversion& cv) {
    cv.f.z = "b8";
    constant(cv);
    // With P2 = 1 this gives limit 0, while marks below gives 2 for the same entry.
    cv.f.limit = P(cv, 2) - 1;
    cv.f.si = P(cv, 3);
    cv.f.fn1 = 11;
    cv.f.fn2 = 38;
}
void marks(ParConversion& cv) {
    cv.f.z = "b8";
    constant(cv);
    cv.f.limit = P(cv, 2) + 1;
    cv.f.si = P(cv, 3);
    cv.f.fn1 = 11;
    cv.f.fn2 = 38;
}
void tetrate(ParConversion& cv) {
    cv.f.z = "a7";
    constant(cv);
    cv.f.fn1 = 39;
    cv.f.fn2 = 9;
}
void complexnewton(ParConversion& cv) {
    cv.f.z = "b6";
    cv.f.z3 = "2n";
    cv.f.limit = P(cv, 0);
    cv.f.si = P(cv, 1);
    // The constant is the negation of P2 + P3 i: P2 = 1, P3 = 0 gives cr = -1, ci = 0.
    cv.f.cr = -P(cv, 2);
    cv.f.ci = -P(cv, 3);
    cv.f.fn1 = 39;
    cv.f.fn2 = 40;
    newtonsettings(cv);
}
// The types written as typed formulas (Type 9).
void typed(ParConversion& cv, const char* text) {
    // Fun #1 is not set by these types; only the formula text and the Formula code mark the figure
    // as typed.
    cv.f.formula = text;
    cv.f.code1 = functiontype::Formula;
}
void spider(ParConversion& cv) {
    typed(cv, "z=z*z+c#, c#=c#/2+z");
    constant(cv);
}
void unity(ParConversion& cv) { typed(cv, "One=|z|, y#=(2-One)*x#, x#=(2-One)*y#"); }
void marksmandelpwr(ParConversion& cv) {
    typed(cv, "c#=z^(z-1): z=c#*fn1(z)+pixel");
    constant(cv);
    cv.f.fn1 = fn(cv, 1);
}
void timserror(ParConversion& cv) {
    typed(cv, "c#=z^(z-1): z=fn1(z), x#=x#*j#-y#*k#, y#=x#*k#-y#*j#, z=z+pixel");
    constant(cv);
    cv.f.fn1 = fn(cv, 1);
}
// The typed "p1, p2 and one or two functions" types: p2 goes to S/Si.
void pairwithfunctions(ParConversion& cv, const char* text, int functions) {
    typed(cv, text);
    constant(cv);
    cv.f.limit = P(cv, 2);
    cv.f.si = P(cv, 3);
    cv.f.fn1 = fn(cv, 1);
    // With one function, fun #2 keeps its reset value and no note can arise for a second function.
    if (functions > 1) cv.f.fn2 = fn(cv, 2);
    cv.defaultbailout = 8;
}
void fnplusfnpix(ParConversion& cv) { pairwithfunctions(cv, "z=fn1(z)+p2*fn2(c#)", 2); }
void fntimeszplusz(ParConversion& cv) { pairwithfunctions(cv, "z=p1*fn1(z)*z+p2*z", 1); }
void fnplusfn(ParConversion& cv) { pairwithfunctions(cv, "z=p1*fn1(z)+p2*fn2(z)", 2); }
// Fractint's p1, p2, p3 are P0/P1, P2/P3, P4/P5; the formula language reads the same
// names from cr/ci, limit/si and arglimit/convlimit.
void formula(ParConversion& cv) {
    // The empty text is replaced at once by the formula read from the file, which convertpar
    // places in cv.formula before the setter runs.
    typed(cv, "");
    cv.f.formula = cv.formula;
    constant(cv);
    cv.f.limit = P(cv, 2);
    cv.f.si = P(cv, 3);
    cv.f.arglimit = P(cv, 4);
    cv.f.convlimit = P(cv, 5);
    int16_t* fns[] = {&cv.f.fn1, &cv.f.fn2, &cv.f.fn3, &cv.f.fn4};
    // At most four functions are mapped, and only those the entry gives: with functioncount 2, fun
    // #1 and fun #2 are set and fun #3 and fun #4 keep their reset values.
    for (int k = 1; k <= cv.e.functioncount && k <= 4; ++k) *fns[k - 1] = fn(cv, k);
}

// Scanned in order by findpartype. Paired M/J items share one setter, which tells the two forms
// apart through mandelform where their conversion differs; complexbasin reuses complexnewton and
// lambdafn reuses mandelfn unchanged.
constexpr ParType kTypes[] = {
    {"barnsleym1", plottype::MandelbrotP, barnsley1},
    {"barnsleyj1", plottype::Julia, barnsley1},
    {"barnsleym2", plottype::MandelbrotP, barnsley2},
    {"barnsleyj2", plottype::Julia, barnsley2},
    {"barnsleym3", plottype::MandelbrotP, barnsley3},
    {"barnsleyj3", plottype::Julia, barnsley3},
    {"mandel", plottype::MandelbrotP, mandel},
    {"julia", plottype::Julia, mandel},
    {"mandel4", plottype::MandelbrotP, mandel4},
    {"julia4", plottype::Julia, mandel4},
    {"manzzpwr", plottype::MandelbrotP, zzpower},
    {"julzzpwr", plottype::Julia, zzpower},
    {"mandellambda", plottype::Mandelbrot0, lambda},
    {"lambda", plottype::Julia, lambda},
    {"magnet1m", plottype::Mandelbrot0, magnet1},
    {"magnet1j", plottype::Julia, magnet1},
    {"magnet2m", plottype::Mandelbrot0, magnet2},
    {"magnet2j", plottype::Julia, magnet2},
    {"mandphoenix", plottype::MandelbrotP, phoenix},
    {"phoenix", plottype::Julia, phoenix},
    {"manowar", plottype::MandelbrotP, manowar},
    {"manowarj", plottype::Julia, manowar},
    {"manzpower", plottype::MandelbrotP, zpower},
    {"julzpower", plottype::Julia, zpower},
    {"mandelfn", plottype::MandelbrotP, mandelfn},
    {"lambdafn", plottype::Julia, mandelfn},
    {"manfn+exp", plottype::MandelbrotP, fnexp},
    {"julfn+exp", plottype::Julia, fnexp},
    {"manfn+zsqrd", plottype::MandelbrotP, fnzsqrd},
    {"julfn+zsqrd", plottype::Julia, fnzsqrd},
    {"sierpinski", plottype::MandelbrotP, sierpinski},
    {"mandel(fn||fn)", plottype::MandelbrotP, mandelfnorfn},
    {"julia(fn||fn)", plottype::Julia, mandelfnorfn},
    {"manlam(fn||fn)", plottype::MandelbrotP, lambdafnorfn},
    {"lambda(fn||fn)", plottype::Julia, lambdafnorfn},
    {"fn(z*z)", plottype::Julia, fnzz},
    {"fn*fn", plottype::Julia, fntimesfn},
    {"sqr(fn)", plottype::Julia, sqrfn},
    {"sqr(1/fn)", plottype::Julia, sqrrecipfn},
    {"quat", plottype::Mandelbrot0, quat},
    {"quatjul", plottype::Julia, quat},
    {"hypercomplex", plottype::Mandelbrot0, hypercomplex},
    {"hypercomplexj", plottype::Julia, hypercomplex},
    {"newton", plottype::Julia, newton},
    {"newtbasin", plottype::Julia, newtbasin},
    {"halley", plottype::Julia, halley},
    {"cmplxmarksmand", plottype::MandelbrotP, cmplxmarks},
    {"cmplxmarksjul", plottype::Julia, cmplxmarks},
    {"marksmandel", plottype::MandelbrotP, marks},
    {"marksjulia", plottype::Julia, marks},
    {"tetrate", plottype::MandelbrotP, tetrate},
    {"complexnewton", plottype::Julia, complexnewton},
    {"complexbasin", plottype::Julia, complexnewton},
    {"spider", plottype::MandelbrotP, spider},
    {"unity", plottype::Julia, unity},
    {"marksmandelpwr", plottype::MandelbrotP, marksmandelpwr},
    {"tim's_error", plottype::MandelbrotP, timserror},
    {"fn(z)+fn(pix)", plottype::MandelbrotP, fnplusfnpix},
    {"fn*z+z", plottype::Julia, fntimeszplusz},
    {"fn+fn", plottype::Julia, fnplusfn},
    {"formula", plottype::MandelbrotP, formula},
};

}  // namespace

// A linear scan; the first name that matches without regard to case wins, and nullptr tells
// convertpar the type cannot be converted.
const ParType* findpartype(std::string_view type) {
    for (const ParType& t : kTypes)
        if (sameword(t.name, type)) return &t;
    return nullptr;
}

int16_t mapparfunction(std::string_view name, int position, std::string& z2) {
    // An absent function leaves no note, so entries with fewer functions than the setter asks for
    // add nothing to fun #2.
    if (name.empty()) return 0;
    for (const FunctionName& f : kFunctions)
        if (sameword(f.name, name)) return f.number;
    // Once fun #2 reaches the limit, further unknown names are dropped silently while still
    // mapping to 0.
    if (z2.size() < kNoteLimit) {
        // The separator is added only once: a second note follows the first one's two trailing
        // spaces, as in "s7; fn1=foo  fn2=bar  ".
        if (!z2.empty() && z2.find(';') == std::string::npos) z2 += "; ";
        z2 += "fn" + std::to_string(position) + "=";
        z2 += name;
        z2 += "  ";
        // The cut can fall inside a note, leaving a partial name at the end of fun #2.
        if (z2.size() > static_cast<size_t>(kTextZ - 1)) z2.resize(kTextZ - 1);
    }
    return 0;
}

}  // namespace fylex
