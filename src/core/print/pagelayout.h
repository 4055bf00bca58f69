// Where printed things go on a page: the listing's pages and the picture's place.
//
// A page of the listing holds rows 0 .. linesperpage; row r is printed at
// y = r x lineheight. Every page begins with the page header (two blank rows and
// the file name); the listing's rows follow, and a row that would fall below row
// `linesperpage` starts the next page.
#pragma once

#include <string>
#include <vector>

namespace fylex {

// The rows of one printed page, from row 0.
using ListingPage = std::vector<std::string>;

// Rows per page for a page `pageheight` pixels high and a font whose line (character
// height plus external leading) is `lineheight` pixels: the last row index, so a page
// holds one row more than this. 0 when the line height is not positive.
int linesperpage(int pageheight, int lineheight);

// The three header rows of every page: two blank rows, then four blanks and the name.
std::vector<std::string> pageheader(const std::string& filename);

// Lays the listing rows out on pages. The page that is open when the rows end is part
// of the result even when it holds only its header.
std::vector<ListingPage> paginate(const std::vector<std::string>& rows, const std::string& filename,
                                  int linesperpage);

// The place of the picture on the page, in printer pixels: the image scaled by the
// whole factor `scale` to scale x width by scale x height, its top-left at (x, y).
struct PicturePlace {
    int scale = 1;
    int x = 0;
    int y = 0;
};

// The picture is centred across the page, one inch (`dpiy` pixels) from the top, at
// the largest whole factor (at least 1) that fits the page width and, below that inch,
// the page height. A picture too large for the page prints at factor 1.
PicturePlace pictureplace(int pagewidth, int pageheight, int dpiy, int imagewidth, int imageheight);

}  // namespace fylex
