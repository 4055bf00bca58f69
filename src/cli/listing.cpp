// fylex-cli listing: the parameter listing of Print Function Data as text.
//
// The rows are those printed on paper, with the page header naming the file. Without
// --lines-per-page the whole listing is one page; with it, each page holds that many
// rows plus one and the pages are parted by form feeds, as a line printer takes them.
#include "print/listing.h"

#include <filesystem>
#include <string>

#include "cli/cli.h"
#include "figure/figureops.h"
#include "files/functionfile.h"
#include "print/pagelayout.h"

namespace fylex::cli {

int runlisting(const ListingOptions& o, const Console& console) {
    Session s;
    setstartupdefaults(s);
    const FileStatus st = loadfunction(s, o.input);
    if (!st && !st.figuresonly()) {  // the listing does not need the picture
        printerror(console, filemessage("function file", o.input, st));
        return kExitFailure;
    }
    const std::vector<std::string> rows = listingrows(s, o.figure - 1);
    const std::string name = std::filesystem::path(o.input).filename().string();
    // One page unless asked otherwise: a page long enough for every row.
    const int last = o.linesperpage > 0 ? o.linesperpage : static_cast<int>(rows.size()) + 3;
    const std::vector<ListingPage> pages = paginate(rows, name, last);
    for (size_t p = 0; p < pages.size(); ++p) {
        if (p > 0) std::fputc('\f', console.out);
        for (const std::string& row : pages[p]) std::fprintf(console.out, "%s\n", row.c_str());
    }
    return kExitOk;
}

}  // namespace fylex::cli
