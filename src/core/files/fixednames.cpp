/*
 * Writes the session under fixed file names and reports failures through the host. writeautosave
 * chooses between two orders: autosavefigure saves "autoplot.fy" first and then the backup, while
 * autosave3d writes the backup first and stops if it fails. Each failing save beeps and shows a
 * message box. A failed backup has already shown its own box through writebackup, so its callers
 * add none.
 */
#include "files/fixednames.h"

#include "files/functionfile.h"
#include "files/palettefile.h"

namespace fylex {

void loadtitlepalettes(Palettes& palettes) { loadpalettes(palettes, kTitlePaletteFile); }

bool autosavefigure(Session& s, PlotHost& host) {
    const FileStatus st = savefunction(s, kAutoplotFile);
    if (!st) {
        host.beep();
        host.messagebox("Problem with disk read/write.", "I/O Error: " + st.errorcode(),
                        MsgButtons::Ok, MsgIcon::Warning);
        return false;
    }
    // A failed backup is reported inside writebackup but does not make this autosave fail; only
    // the "autoplot.fy" save decides the result.
    if (s.fig.backupflag) writebackup(s, host);
    return true;
}

bool autosave3d(Session& s, PlotHost& host) {
    if (s.fig.backupflag && !writebackup(s, host)) return false;  // it has said why
    if (!savefunction(s, kAutoplotFile)) {
        host.beep();
        host.messagebox("Problem with disk read/write.", "I/O Error", MsgButtons::Ok,
                        MsgIcon::Warning);
        return false;
    }
    return true;
}

bool writeautosave(Session& s, PlotHost& host, AutosaveKind kind) {
    return kind == AutosaveKind::Plot3d ? autosave3d(s, host) : autosavefigure(s, host);
}

FileStatus writebackup(Session& s, PlotHost& host) {
    FileStatus r = savefunction(s, kBackupFile);
    if (!r) {
        host.beep();
        host.messagebox("Problem with disk read/write.", "I/O Error: " + r.errorcode(),
                        MsgButtons::Ok, MsgIcon::Warning);
    }
    return r;
}

}  // namespace fylex
