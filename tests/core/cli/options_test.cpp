// Parsing the command line of fylex-cli into options, without running anything.
#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fylex::cli {
namespace {

// formatfromname reads only the text after the last dot of the whole name and ignores its case, so
// "dir/a.b.Png" is a PNG. It answers false when no known extension ends the name: a dot in a
// folder ("dir.png/x"), an extension that is not last ("x.png.gz"), a trailing dot, or "xpng" with
// no dot.
TEST(CliOptions, FormatFollowsTheExtensionInAnyCase) {
    const struct {
        const char* name;
        bool known;
        ImageFormat format;
    } cases[] = {
        {"x.png", true, ImageFormat::Png},
        {"X.PNG", true, ImageFormat::Png},
        {"dir/a.b.Png", true, ImageFormat::Png},
        {"x.bmp", true, ImageFormat::Bitmap},
        {"PLOT.BMP", true, ImageFormat::Bitmap},
        {"x.bMp", true, ImageFormat::Bitmap},
        {"out.pdf", true, ImageFormat::Pdf},
        {"OUT.PDF", true, ImageFormat::Pdf},
        {"x.jpg", false, {}},
        {"x", false, {}},
        {"x.png.gz", false, {}},
        {"dir.png/x", false, {}},
        {"", false, {}},
        {"x.", false, {}},
        {"xpng", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Start from the other format so that a hit must set it.
        ImageFormat f = c.format == ImageFormat::Png ? ImageFormat::Bitmap : ImageFormat::Png;
        // ASSERT ends the test at the first wrong known/unknown answer, since comparing f after a
        // wrong answer tells nothing. On a miss f is never compared, so these cases set no rule on
        // whether a miss leaves f alone.
        ASSERT_EQ(formatfromname(c.name, f), c.known);
        if (c.known) {
            EXPECT_EQ(f, c.format);
        }
    }
}

// The unset values lie outside what the options accept: --iterations wants 1..32767, --figure
// 1..4, --palette 0..20 and --threads 1..64. So iterations and palette of -1, and figure and
// threads of 0, can only mean the option was not given.
TEST(CliOptions, RenderDefaults) {
    const ParsedArgs p = parseargs({"render"});
    ASSERT_TRUE(p) << p.error;
    // get_if gives null when the variant holds another command, so a wrong alternative fails the
    // assertion instead of throwing, as std::get would.
    const auto* o = std::get_if<RenderOptions>(&p.command);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->input, "");
    EXPECT_EQ(o->output.path, "fylex.png");
    EXPECT_EQ(o->output.format, ImageFormat::Png);
    EXPECT_EQ(o->width, 1024);
    EXPECT_EQ(o->height, 768);
    EXPECT_EQ(o->figure, 0);
    EXPECT_EQ(o->iterations, -1);
    EXPECT_EQ(o->palette, -1);
    EXPECT_EQ(o->threads, 0);
    EXPECT_FALSE(o->resume);
    EXPECT_FALSE(o->quiet);
    // outputs() holds the -o picture even when -o was not given, so a bare render writes one file,
    // fylex.png.
    ASSERT_EQ(o->outputs().size(), 1u);
    EXPECT_EQ(o->pdf, "");
}

TEST(CliOptions, RenderOptionsAreRead) {
    // Options may come before or after the input in any order. The input keeps its case, and the
    // format of -o follows its extension in any case: "pic.BMP" gives Bitmap.
    const ParsedArgs p =
        parseargs({"render",       "PLOT.FY",   "-o",         "pic.BMP",    "--bmp",
                   "also.bmp",     "--size",    "640x480",    "--figure",   "3",
                   "--iterations", "1",         "--palettes", "my.pl",      "--palette",
                   "20",           "--threads", "2",          "--continue", "--quiet"});
    ASSERT_TRUE(p) << p.error;
    const auto& o = std::get<RenderOptions>(p.command);
    EXPECT_EQ(o.input, "PLOT.FY");
    EXPECT_EQ(o.output.path, "pic.BMP");
    EXPECT_EQ(o.output.format, ImageFormat::Bitmap);
    EXPECT_EQ(o.bmp, "also.bmp");
    EXPECT_EQ(o.palettefile, "my.pl");
    EXPECT_EQ(o.width, 640);
    EXPECT_EQ(o.height, 480);
    EXPECT_EQ(o.figure, 3);
    EXPECT_EQ(o.iterations, 1);
    EXPECT_EQ(o.palette, 20);
    EXPECT_EQ(o.threads, 2);
    EXPECT_TRUE(o.resume);
    EXPECT_TRUE(o.quiet);
    // outputs() lists the -o picture first and then the --bmp one, each with its own format.
    const std::vector<ImageOutput> outs = o.outputs();
    ASSERT_EQ(outs.size(), 2u);
    EXPECT_EQ(outs[0].path, "pic.BMP");
    EXPECT_EQ(outs[1].path, "also.bmp");
    EXPECT_EQ(outs[1].format, ImageFormat::Bitmap);

    // --pdf adds a PDF after the other pictures; -o may name a PDF too.
    const ParsedArgs d = parseargs({"render", "-o", "a.pdf", "--bmp", "b.bmp", "--pdf", "c.PDF"});
    ASSERT_TRUE(d) << d.error;
    const std::vector<ImageOutput> douts = std::get<RenderOptions>(d.command).outputs();
    // The order is -o, then --bmp, then --pdf: formats Pdf, Bitmap, Pdf. The --pdf name "c.PDF"
    // keeps its case.
    ASSERT_EQ(douts.size(), 3u);
    EXPECT_EQ(douts[0].format, ImageFormat::Pdf);
    EXPECT_EQ(douts[1].format, ImageFormat::Bitmap);
    EXPECT_EQ(douts[2].path, "c.PDF");
    EXPECT_EQ(douts[2].format, ImageFormat::Pdf);

    // --output is -o; the last one counts.
    const ParsedArgs q = parseargs({"render", "--output", "a.bmp", "-o", "b.png"});
    ASSERT_TRUE(q) << q.error;
    // Both spellings set the same field, so the later "-o b.png" replaces "a.bmp", and the format
    // follows it from Bitmap to Png.
    EXPECT_EQ(std::get<RenderOptions>(q.command).output.path, "b.png");
    EXPECT_EQ(std::get<RenderOptions>(q.command).output.format, ImageFormat::Png);
}

// poster() turns true once either side goes past 1024x768, or once --supersample or --tile is
// given. So 1025x768 is a poster and 1024x768 is not. A supersample of 1 and a tile of 0x0 are
// what the options hold when not given. 32768x32768 is the largest size accepted.
TEST(CliOptions, PosterOptionsAreRead) {
    const struct {
        std::vector<std::string> args;
        int width, height, supersample, tilewidth, tileheight;
        bool poster;
    } cases[] = {
        {{"render"}, 1024, 768, 1, 0, 0, false},
        {{"render", "--size", "1024x768"}, 1024, 768, 1, 0, 0, false},
        {{"render", "--size", "1025x768"}, 1025, 768, 1, 0, 0, true},
        {{"render", "--size", "32768x32768"}, 32768, 32768, 1, 0, 0, true},
        {{"render", "--size", "640x480", "--supersample", "3"}, 640, 480, 3, 0, 0, true},
        {{"render", "--size", "64x48", "--tile", "32x24"}, 64, 48, 1, 32, 24, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.size());
        const ParsedArgs p = parseargs(c.args);
        ASSERT_TRUE(p) << p.error;
        const auto& o = std::get<RenderOptions>(p.command);
        EXPECT_EQ(o.width, c.width);
        EXPECT_EQ(o.height, c.height);
        EXPECT_EQ(o.supersample, c.supersample);
        EXPECT_EQ(o.tilewidth, c.tilewidth);
        EXPECT_EQ(o.tileheight, c.tileheight);
        EXPECT_EQ(o.poster(), c.poster);
    }
}

TEST(CliOptions, ZoomOptionsAreRead) {
    // "-0.75,1e-3" splits at the comma into two doubles, and "--cycle -2" takes "-2" as its value
    // rather than as an option. The size and threads go into the nested z.render, the same fields
    // render fills.
    const ParsedArgs p = parseargs({"zoom", "A.FY", "--center", "-0.75,1e-3", "--factor", "2.5",
                                    "--frames", "40", "--fps", "30", "--cycle", "-2", "--size",
                                    "320x240", "--threads", "2", "-o", "out/%04d.png"});
    ASSERT_TRUE(p) << p.error;
    const auto& z = std::get<ZoomOptions>(p.command);
    EXPECT_EQ(z.render.input, "A.FY");
    EXPECT_EQ(z.render.width, 320);
    EXPECT_EQ(z.render.threads, 2);
    EXPECT_TRUE(z.centred);
    EXPECT_EQ(z.centrex, -0.75);
    EXPECT_EQ(z.centrey, 1e-3);
    EXPECT_EQ(z.factor, 2.5);
    EXPECT_EQ(z.frames, 40);
    EXPECT_EQ(z.fps, 30);
    EXPECT_EQ(z.cycle, -2);
    EXPECT_EQ(z.output, "out/%04d.png");
    // movie stays false because -o names a numbered frame pattern ending in .png.
    EXPECT_FALSE(z.movie);
    // The run is accepted with no first input file. --to names the figure to zoom to, in place of
    // --center. An -o ending in ".Mp4", in any case, turns movie on, and fps is 25 when --fps is
    // not given.
    const ParsedArgs m = parseargs({"zoom", "--to", "B.FY", "--frames", "2", "-o", "M.Mp4"});
    ASSERT_TRUE(m) << m.error;
    EXPECT_TRUE(std::get<ZoomOptions>(m.command).movie);
    EXPECT_EQ(std::get<ZoomOptions>(m.command).target, "B.FY");
    EXPECT_EQ(std::get<ZoomOptions>(m.command).fps, 25);
}

// With an -o that ends in '/', every input goes into batch and input is not used. "--format BMP",
// in upper case, picks the format for the whole folder.
TEST(CliOptions, BatchOptionsAreRead) {
    const ParsedArgs p =
        parseargs({"render", "a/one.fy", "two.FY", "-o", "out/", "--format", "BMP"});
    ASSERT_TRUE(p) << p.error;
    const auto& o = std::get<RenderOptions>(p.command);
    EXPECT_EQ(o.outputdir, "out/");
    EXPECT_EQ(o.batch, (std::vector<std::string>{"a/one.fy", "two.FY"}));
    EXPECT_EQ(o.output.format, ImageFormat::Bitmap);
    // One file into a folder (as GNU parallel runs it), PNG by default.
    const ParsedArgs q = parseargs({"render", "one.fy", "-o", "out/"});
    ASSERT_TRUE(q) << q.error;
    // Even a single input goes into batch once -o names a folder.
    EXPECT_EQ(std::get<RenderOptions>(q.command).batch, (std::vector<std::string>{"one.fy"}));
    EXPECT_EQ(std::get<RenderOptions>(q.command).output.format, ImageFormat::Png);
    // A later -o FILE takes the place of the folder.
    const ParsedArgs r = parseargs({"render", "one.fy", "-o", "out/", "-o", "x.pdf"});
    ASSERT_TRUE(r) << r.error;
    // outputdir is emptied, so the run falls back to an ordinary render of one file whose format
    // follows "x.pdf".
    EXPECT_EQ(std::get<RenderOptions>(r.command).outputdir, "");
    EXPECT_EQ(std::get<RenderOptions>(r.command).output.path, "x.pdf");
}

// The two positional arguments are the parameter file and the entry name, in that order. For
// import, --size accepts at most 1024x768; the usage cases refuse 2000x10 and 1024x769.
TEST(CliOptions, ImportOptionsAreRead) {
    const ParsedArgs p =
        parseargs({"import", "demo.par", "Wolf", "-o", "w.fy", "--size", "320x200", "--quiet"});
    ASSERT_TRUE(p) << p.error;
    const auto& o = std::get<ImportOptions>(p.command);
    EXPECT_EQ(o.parfile, "demo.par");
    EXPECT_EQ(o.entry, "Wolf");
    EXPECT_EQ(o.output, "w.fy");
    EXPECT_EQ(o.width, 320);
    EXPECT_EQ(o.height, 200);
    EXPECT_TRUE(o.quiet);
    EXPECT_FALSE(o.list);

    const ParsedArgs l = parseargs({"import", "--list", "demo.par"});
    ASSERT_TRUE(l) << l.error;
    // --list needs only the parameter file, and output keeps its default "fylex.fy".
    EXPECT_TRUE(std::get<ImportOptions>(l.command).list);
    EXPECT_EQ(std::get<ImportOptions>(l.command).output, "fylex.fy");
}

TEST(CliOptions, ListingOptionsAreRead) {
    const ParsedArgs p = parseargs({"listing", "PLOT.FY"});
    ASSERT_TRUE(p) << p.error;
    const auto& o = std::get<ListingOptions>(p.command);
    EXPECT_EQ(o.input, "PLOT.FY");
    // figure and linesperpage of 0 mean not given, since the options accept only 1..4 and
    // 1..32767.
    EXPECT_EQ(o.figure, 0);
    EXPECT_EQ(o.linesperpage, 0);

    // --figure may come before the input file, and the input is still picked out among the
    // options.
    const ParsedArgs q = parseargs({"listing", "--figure", "4", "A.FY", "--lines-per-page", "59"});
    ASSERT_TRUE(q) << q.error;
    const auto& r = std::get<ListingOptions>(q.command);
    EXPECT_EQ(r.input, "A.FY");
    EXPECT_EQ(r.figure, 4);
    EXPECT_EQ(r.linesperpage, 59);
}

TEST(CliOptions, HelpAndVersion) {
    // The bare word "help" in the command position counts the same as --help and -h.
    for (const char* a : {"--help", "-h", "help"}) {
        const ParsedArgs p = parseargs({a});
        ASSERT_TRUE(p) << a;
        EXPECT_TRUE(std::holds_alternative<ShowHelp>(p.command)) << a;
    }
    // Help of one command, wherever it stands among that command's arguments.
    const std::vector<std::pair<std::vector<std::string>, std::string>> commands{
        {{"render", "--help"}, "render"},
        {{"render", "PLOT.FY", "-h"}, "render"},
        {{"import", "--help"}, "import"},
        {{"import", "a.par", "--help"}, "import"},
        {{"resave", "--help"}, "resave"}};
    // -h or --help anywhere among a command's arguments, even after a positional file, gives
    // ShowHelp for that command instead of running it or checking the other arguments.
    for (const auto& [args, command] : commands) {
        const ParsedArgs p = parseargs(args);
        ASSERT_TRUE(p) << p.error;
        ASSERT_TRUE(std::holds_alternative<ShowHelp>(p.command));
        EXPECT_EQ(std::get<ShowHelp>(p.command).command, command);
    }
    for (const char* a : {"--version", "-V"}) {
        const ParsedArgs p = parseargs({a});
        ASSERT_TRUE(p) << a;
        EXPECT_TRUE(std::holds_alternative<ShowVersion>(p.command)) << a;
    }
    // Only fragments of the usage text are looked for, so its wording may change around them.
    const std::string usage = usagetext();
    EXPECT_NE(usage.find("render [FILE.FY]"), std::string::npos);
    EXPECT_NE(usage.find(".bmp (bitmap)"), std::string::npos);
    EXPECT_NE(usage.find("--pdf OUT.pdf"), std::string::npos);
    EXPECT_NE(usage.find("listing FILE.FY"), std::string::npos);
    EXPECT_NE(usage.find("Exit status"), std::string::npos);
}

// Each case gives a part of p.error, not the whole message. showusage is true where the command,
// an option or a required choice is missing or unknown. It is false where a known option gets a
// bad value or options clash. For example, "--size 2048x1536 -o a.bmp" is refused because a poster
// is written only as PNG, and "--size 1024x769 --continue" because a poster is always plotted
// afresh.
TEST(CliOptions, UsageErrors) {
    const struct {
        std::vector<std::string> args;
        const char* message;
        bool showusage;
    } cases[] = {
        {{}, "a command is needed", true},
        {{"frobnicate"}, "unknown command 'frobnicate'", true},
        {{"render", "--bogus"}, "unknown option '--bogus'", true},
        {{"render", "-o"}, "--output needs a value", false},
        {{"render", "--bmp"}, "--bmp needs a value", false},
        {{"render", "--figure"}, "--figure needs a value", false},
        {{"render", "--palettes"}, "--palettes needs a value", false},
        {{"render", "-o", "x.jpg"}, "cannot tell the format of 'x.jpg'", false},
        {{"render", "-o", "picture"}, "PNG (.png), bitmap (.bmp) or PDF (.pdf)", false},
        {{"render", "--bmp", "x.png"}, "--bmp wants a file name ending in .bmp", false},
        {{"render", "--pdf", "x.png"}, "--pdf wants a file name ending in .pdf", false},
        {{"render", "--pdf"}, "--pdf needs a value", false},
        {{"render", "--size", "32769x10"}, "--size wants WIDTHxHEIGHT up to 32768x32768", false},
        {{"render", "--size", "1024x32769"}, "--size wants", false},
        {{"import", "a", "--size", "2000x10"}, "--size wants WIDTHxHEIGHT up to 1024x768", false},
        {{"import", "a", "--size", "1024x769"}, "--size wants", false},
        {{"render", "--supersample", "1"}, "--supersample wants 2..4", false},
        {{"render", "--supersample", "5"}, "--supersample wants 2..4", false},
        {{"render", "--tile", "0x12"}, "--tile wants WIDTHxHEIGHT up to 32767x32767", false},
        {{"render", "--tile", "16x32768"}, "--tile wants", false},
        {{"render", "--size", "2048x1536", "-o", "a.bmp"}, "is written as PNG only", false},
        {{"render", "--supersample", "2", "--pdf", "a.pdf"}, "is written as PNG only", false},
        {{"render", "--tile", "64x48", "--bmp", "a.bmp"}, "is written as PNG only", false},
        {{"render", "--size", "2048x768", "--continue"}, "is always plotted afresh", false},
        {{"render", "--size", "1024x769", "--over-bitmap"}, "is always plotted afresh", false},
        {{"render", "--size", "0x10"}, "--size wants", false},
        {{"render", "--size", "640x480junk"}, "--size wants", false},
        {{"render", "--size", "640"}, "--size wants", false},
        {{"render", "--figure", "7"}, "--figure wants 1..4", false},
        {{"render", "--figure", "0"}, "--figure wants 1..4", false},
        {{"render", "--iterations", "32768"}, "--iterations wants 1..32767", false},
        {{"render", "--iterations", "-1"}, "--iterations wants 1..32767", false},
        {{"render", "--iterations", "0"}, "--iterations wants 1..32767", false},
        {{"render", "--size", "64x48x"}, "--size wants", false},
        {{"render", "--size", "64xx48"}, "--size wants", false},
        {{"render", "--figure", "2"}, "--figure needs a function file", false},
        {{"render", "--figure", "2", "-o", "a.png"}, "--figure needs a function file", false},
        {{"render", "--palette", "21"}, "--palette wants 0..20", false},
        {{"render", "--threads", "0"}, "--threads wants 1..64", false},
        {{"render", "--threads", "2x"}, "--threads wants 1..64", false},
        {{"render", "a.fy", "b.fy"}, "more than one input file", false},
        {{"render", "a.fy", "b.fy", "-o", "x.png"},
         "name a folder for the pictures, -o DIR/",
         false},
        {{"render", "-o", "out"}, "a folder for pictures ends in '/'", false},
        {{"render", "-o", "out/"}, "give one or more files", false},
        {{"render", "a.fy", "-o", "out/", "--bmp", "a.bmp"}, "chosen by --format", false},
        {{"render", "a.fy", "--format", "png", "-o", "a.png"}, "--format names the format", false},
        {{"render", "a.fy", "-o", "out/", "--format", "gif"},
         "--format wants png, bmp or pdf",
         false},
        {{"render", "x/a.fy", "y/a.FY", "-o", "out/"}, "would both be written", false},
        {{"render", "a.fy", "-o", "out/", "--format", "bmp", "--size", "2048x1536"},
         "is written as PNG only",
         false},
        {{"zoom", "--to", "b.fy", "-o", "m.mp4"}, "zoom needs --frames N", true},
        {{"zoom", "--frames", "1", "--to", "b.fy", "-o", "m.mp4"},
         "--frames wants 2..100000",
         false},
        {{"zoom", "--frames", "3", "-o", "m.mp4"}, "either --to FILE2.FY or --center", true},
        {{"zoom", "--frames", "3", "--to", "b.fy", "--center", "0,0", "--factor", "2", "-o",
          "m.mp4"},
         "either --to FILE2.FY or --center",
         true},
        {{"zoom", "--frames", "3", "--center", "0,0", "-o", "m.mp4"}, "go together", false},
        {{"zoom", "--center", "0;0"}, "--center wants X,Y", false},
        {{"zoom", "--center", "nan,0"}, "--center wants X,Y", false},
        {{"zoom", "--factor", "0"}, "--factor wants", false},
        {{"zoom", "--factor", "-2"}, "--factor wants", false},
        {{"zoom", "--fps", "0"}, "--fps wants 1..240", false},
        {{"zoom", "--cycle", "999"}, "--cycle wants -235..235", false},
        {{"zoom", "--frames", "3", "--to", "b.fy"}, "zoom needs -o", true},
        {{"zoom", "--frames", "3", "--to", "b.fy", "-o", "f.png"}, "needs one %d", false},
        {{"zoom", "--frames", "3", "--to", "b.fy", "-o", "f%s%d.png"}, "may hold only %d", false},
        {{"zoom", "--frames", "3", "--to", "b.fy", "-o", "m.mp4", "--bmp", "x.bmp"},
         "are render's",
         false},
        {{"zoom", "--frames", "3", "--to", "b.fy", "-o", "m.mp4", "--supersample", "2"},
         "are render's",
         false},
        {{"zoom", "--frames", "3", "--to", "b.fy", "-o", "m.mp4", "--size", "40000x1"},
         "--size wants",
         false},
        {{"import"}, "import needs a parameter file", true},
        {{"import", "a", "b", "c"}, "import takes a file and one entry name", false},
        {{"import", "a", "--bogus"}, "unknown option '--bogus'", true},
        {{"import", "a", "--size", "9999x1"}, "--size wants", false},
        {{"import", "a", "-o"}, "--output needs a value", false},
        {{"listing"}, "listing needs a function file", true},
        {{"listing", "a.fy", "b.fy"}, "more than one input file", false},
        {{"listing", "a.fy", "--figure", "5"}, "--figure wants 1..4", false},
        {{"listing", "a.fy", "--figure"}, "--figure needs a value", false},
        {{"listing", "a.fy", "--lines-per-page", "0"}, "--lines-per-page wants 1..32767", false},
        {{"listing", "a.fy", "-o", "x"}, "unknown option '-o'", true},
    };
    for (const auto& c : cases) {
        std::string joined;
        // The arguments joined with spaces label each case in the failure output. The empty case
        // gets an empty label.
        for (const std::string& a : c.args) joined += a + " ";
        SCOPED_TRACE(joined);
        const ParsedArgs p = parseargs(c.args);
        // EXPECT rather than ASSERT, so every case runs and reports even after one fails.
        EXPECT_FALSE(p);
        // find looks for the expected text anywhere in the message, so added detail around it does
        // not break the case.
        EXPECT_NE(p.error.find(c.message), std::string::npos) << p.error;
        EXPECT_EQ(p.showusage, c.showusage);
    }
}

// Each command's help holds only its own options: render's help has --iterations and --threads but
// not import's --list, and import's help lacks --threads and the global --version.
TEST(CliOptions, CommandHelpHoldsOnlyThatCommand) {
    const std::string render = commandhelp("render");
    EXPECT_NE(render.find("--iterations N"), std::string::npos) << render;
    EXPECT_NE(render.find("--threads N"), std::string::npos) << render;
    EXPECT_EQ(render.find("--list"), std::string::npos) << render;
    const std::string import = commandhelp("import");
    EXPECT_NE(import.find("--list"), std::string::npos) << import;
    EXPECT_NE(import.find("beside"), std::string::npos) << import;  // its last line
    EXPECT_EQ(import.find("--threads"), std::string::npos) << import;
    EXPECT_EQ(import.find("--version"), std::string::npos) << import;
}

// --example names a formula type by its code; only the types with an example count,
// and it replaces the function file and its figures.
TEST(CliOptions, ExampleTakesACodeWithAnExample) {
    // The pairs tie codes to the example numbers parseargs gives. Text after the code ("a0; spiral
    // network") is accepted. Codes with no example ("f3"), formula text, an empty or missing
    // value, an input file and --figure are all refused.
    const struct {
        std::vector<std::string> args;
        int example;  // 0: a usage error
    } cases[] = {
        {{"render", "--example", "p0"}, 1},
        {{"render", "--example", "D9", "-o", "x.bmp"}, 91},
        {{"render", "--example", "a0; spiral network"}, 52},
        {{"render", "--size", "96x72", "--example", "t7"}, 48},
        {{"render", "--example", "f3"}, 0},
        {{"render", "--example", "z^2+c"}, 0},
        {{"render", "--example", ""}, 0},
        {{"render", "--example"}, 0},
        {{"render", "PLOT.FY", "--example", "p0"}, 0},
        {{"render", "--example", "p0", "--figure", "2"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.back());
        const ParsedArgs p = parseargs(c.args);
        // A zero example marks a case that must fail; its message is not checked.
        if (c.example == 0) {
            EXPECT_FALSE(p);
            continue;
        }
        ASSERT_TRUE(p) << p.error;
        const auto* o = std::get_if<RenderOptions>(&p.command);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->example, c.example);
    }
    // The usage text must name the option with its argument.
    EXPECT_NE(std::string(usagetext()).find("--example CODE"), std::string::npos);
}

}  // namespace
}  // namespace fylex::cli
