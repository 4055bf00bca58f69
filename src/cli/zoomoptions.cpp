// The command line of zoom: its own options, then the figure's options as render reads
// them (a file or --example, --figure, --size, --iterations, palettes, threads, quiet).
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "cli/argparse.h"
#include "cli/zoom.h"

namespace fylex::cli {

namespace {

// A finite number, the whole text.
bool parsereal(const std::string& text, double& out) {
    // Empty text is refused first: strtod would then stop at the end of the text having read
    // nothing, and "" would pass as 0.
    if (text.empty()) return false;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    // The number must fill the whole text, so "1.5x" fails. Values strtod accepts but that are not
    // finite, such as "inf" or "nan", fail too.
    if (end != text.c_str() + text.size() || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// The extension is compared without regard to case, so "Movie.MP4" also names a movie.
bool endswithmp4(const std::string& name) {
    if (name.size() < 4) return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return ext == ".mp4";
}

}  // namespace

ParsedArgs parsezoom(ArgCursor& c) {
    ZoomOptions z;
    std::vector<std::string> rest;  // the figure's options, for render's parser
    std::string error, v;
    // These are kept apart from the values because --center and --factor must come together or not
    // at all, which is checked once every option has been read.
    bool gotfactor = false, gotcentre = false;
    while (!c.done()) {
        const std::string a = c.next();
        if (a == "--help" || a == "-h") {
            ParsedArgs p;
            p.command = ShowHelp{"zoom"};
            return p;
        } else if (a == "-o" || a == "--output") {
            if (!c.value("--output", z.output, error)) return usageerror(error);
        } else if (a == "--to") {
            if (!c.value(a, z.target, error)) return usageerror(error);
        } else if (a == "--center" || a == "--centre") {
            if (!c.value(a, v, error)) return usageerror(error);
            // Splits at the first comma: "-0.745,0.113" gives -0.745 and 0.113. "1,2,3" fails
            // because "2,3" is not a whole number.
            const size_t comma = v.find(',');
            if (comma == std::string::npos || !parsereal(v.substr(0, comma), z.centrex) ||
                !parsereal(v.substr(comma + 1), z.centrey))
                return usageerror("--center wants X,Y (two numbers, e.g. -0.745,0.113)");
            gotcentre = true;
        } else if (a == "--factor") {
            if (!c.value(a, v, error)) return usageerror(error);
            // Only factors from 1e-15 to 1e15 pass; zero and negatives fail.
            if (!parsereal(v, z.factor) || !(z.factor > 0) || z.factor > 1e15 || z.factor < 1e-15)
                return usageerror(
                    "--factor wants how much the zoom magnifies, a number above 0 "
                    "(e.g. 1000; below 1 zooms out)");
            gotfactor = true;
        } else if (a == "--frames") {
            if (!c.value(a, v, error)) return usageerror(error);
            if (!parseint(v, 2, 100000, z.frames)) return usageerror("--frames wants 2..100000");
        } else if (a == "--fps") {
            if (!c.value(a, v, error)) return usageerror(error);
            if (!parseint(v, 1, 240, z.fps)) return usageerror("--fps wants 1..240");
        } else if (a == "--cycle") {
            if (!c.value(a, v, error)) return usageerror(error);
            if (!parseint(v, -235, 235, z.cycle)) return usageerror("--cycle wants -235..235");
        } else {
            // Whatever zoom does not know, input file names included, goes to render's parser.
            rest.push_back(a);
            // An option's value goes with it, so that a value is never taken for a file.
            static const char* const kValued[] = {"--size",       "--example",  "--figure",
                                                  "--iterations", "--palettes", "--palette",
                                                  "--threads"};
            for (const char* name : kValued)
                if (a == name && !c.done()) rest.push_back(c.next());
        }
    }
    // The collected options are parsed as a render command line, and its errors are returned as
    // they are.
    ArgCursor figure(rest, 0);
    ParsedArgs p = parserender(figure);
    if (!p) return p;
    // Asking for help among the figure's options shows zoom's help, not render's.
    if (std::holds_alternative<ShowHelp>(p.command)) {
        p.command = ShowHelp{"zoom"};
        return p;
    }
    z.render = std::get<RenderOptions>(p.command);
    const RenderOptions& r = z.render;
    // An output path other than render's default, or any render-only setting, means an option was
    // given that zoom does not use; it is refused rather than ignored.
    if (r.output.path != RenderOptions{}.output.path || !r.bmp.empty() || !r.pdf.empty() ||
        r.resume || r.overbitmap || r.supersample > 1 || r.tilewidth > 0)
        return usageerror(
            "zoom takes the figure's options (--size, --example, --figure, --iterations, "
            "--palettes, --palette, --threads, --quiet); --bmp, --pdf, --continue, "
            "--over-bitmap, --supersample and --tile are render's");
    // A --frames that was given is at least 2, so 0 means it was left out.
    if (z.frames == 0) return usageerror("zoom needs --frames N", true);
    if (gotcentre != gotfactor)
        return usageerror("--center and --factor go together: the point to zoom into and how far");
    z.centred = gotcentre;
    // Exactly one way of naming the target is allowed: the two sides are equal when both are given
    // or neither.
    if (z.centred == !z.target.empty())
        return usageerror("zoom needs either --to FILE2.FY or --center X,Y --factor F", true);
    if (z.output.empty()) return usageerror("zoom needs -o FRAMES/%05d.png or -o MOVIE.mp4", true);
    // A name ending in .mp4 becomes a movie; any other name must be a frame pattern.
    z.movie = endswithmp4(z.output);
    if (!z.movie && !framepattern(z.output, error)) return usageerror(error);
    p.command = std::move(z);
    return p;
}

}  // namespace fylex::cli
