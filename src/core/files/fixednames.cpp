#include "files/fixednames.h"

#include "files/functionfile.h"

namespace fylex {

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
