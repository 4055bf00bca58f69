/*
 * Saves the current function to the fixed autoplot file and, when the figure's backup flag is set,
 * writes a backup; a failed save beeps and shows a warning.
 */
#include "engine/plot.h"
#include "files/fixednames.h"
#include "files/functionfile.h"

namespace fylex {

bool autosavefigure(Session& s, PlotHost& host) {
    const FileStatus st = savefunction(s, kAutoplotFile);
    if (!st) {
        host.beep();
        host.messagebox("Problem with disk read/write.", "I/O Error: " + st.errorcode,
                        MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    if (s.fig.backupflag) writebackup(s, host);
    return true;
}

}  // namespace fylex

namespace fylex {

void autosave3d(Session& s, PlotHost& host) {
    // Unlike autosavefigure, the backup comes first, and a failed backup skips the autoplot save.
    if (s.fig.backupflag && !writebackup(s, host)) return;  // it has said why
    if (!savefunction(s, kAutoplotFile)) {
        host.beep();
        host.messagebox("Problem with disk read/write.", "I/O Error", MsgButtons::Ok,
                        MsgIcon::Warning);
    }
}

}  // namespace fylex
