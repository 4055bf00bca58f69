// The listing is laid out as the print loop runs: the header rows are written without a
// page check, every listing row is written at the current row and then advances it, and
// moving past `linesperpage` ends the page and writes the header on the next one.
#include "print/pagelayout.h"

#include <algorithm>

namespace fylex {

int linesperpage(int pageheight, int lineheight) {
    if (lineheight <= 0) return 0;
    return std::max(0, pageheight / lineheight - 1);
}

std::vector<std::string> pageheader(const std::string& filename) {
    return {"", "", "    " + filename};
}

std::vector<ListingPage> paginate(const std::vector<std::string>& rows, const std::string& filename,
                                  int linesperpage) {
    const std::vector<std::string> header = pageheader(filename);
    std::vector<ListingPage> pages(1, header);
    for (const std::string& row : rows) {
        pages.back().push_back(row);
        // The row just written was the page's last one (or the page cannot hold more
        // than its header): the next row goes below a new header.
        if (static_cast<int>(pages.back().size()) > linesperpage) pages.push_back(header);
    }
    return pages;
}

PicturePlace pictureplace(int pagewidth, int pageheight, int dpiy, int imagewidth,
                          int imageheight) {
    PicturePlace p;
    if (imagewidth <= 0 || imageheight <= 0) return p;
    int d = pagewidth / imagewidth;
    // Below the top inch the picture must also fit the height, or a landscape page
    // would cut off its lower part.
    const int room = pageheight - dpiy;
    if (room > 0) d = std::min(d, room / imageheight);
    p.scale = std::max(1, d);
    p.x = (pagewidth - p.scale * imagewidth) / 2;
    p.y = dpiy;
    return p;
}

}  // namespace fylex
