#include "files/fixednames.h"

#include "files/functionfile.h"
#include "files/palettefile.h"

namespace fylex {

void loadtitlepalettes(Palettes& palettes) { loadpalettes(palettes, kTitlePaletteFile); }

FileStatus writebackup(Session& s, PlotHost& host) {
    FileStatus r = savefunction(s, kBackupFile);
    if (!r) {
        host.beep();
        host.messagebox("Problem with disk read/write.", "I/O Error: " + r.errorcode,
                        MsgButtons::Ok, MsgIcon::Warning);
    }
    return r;
}

}  // namespace fylex
