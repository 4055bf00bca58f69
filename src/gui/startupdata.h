// The start-up figure and palettes that come with the program.
//
// When the folder Fylex starts in holds no "title.fy" (or no "title.pl"), the window
// reads the ones installed with the program instead, so that a first start shows a
// picture. They are looked for in the folder named by FYLEX_DATA_DIR, beside an
// installed program (../share/fylex), and in the source tree a build was made from.
// They are only read: the files with fixed names are still written to the folder the
// program was started from.
#pragma once

#include <QString>

namespace fylex {

// The folder holding the shipped "title.fy" and "title.pl", or an empty string.
QString shippedstartupfolder();

}  // namespace fylex
