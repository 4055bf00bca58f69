// The column at which a continued plot goes on.
#pragma once

namespace fylex {

// `resumecol` is a double in the figure record, so a loaded file can hold any value
// there, NaN and infinities included. Only a value below `columns` can be a point where a
// plot stopped (the scans store one column before the interrupted one, so -1 occurs);
// for anything else a continued plot starts again from the first column.
inline bool resumable(double resumecol, int columns) { return resumecol < columns; }

// The plot column to continue from: a column before the first counts as the first.
inline int resumecolumn(double resumecol, int columns) {
    if (!(resumecol > 0) || !(resumecol < columns)) return 0;
    return static_cast<int>(resumecol);
}

// The strip of 16 columns of solid guessing to continue from: the one that holds the
// resume column (a strip always starts at a multiple of 16).
inline int resumestrip(double resumecol, int columns) {
    return resumecolumn(resumecol, columns) / 16 * 16;
}

}  // namespace fylex
