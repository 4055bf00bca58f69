#include "menusync.h"

#include "figure/optiontable.h"
#include "menubar.h"

namespace fylex {

void menusync(const Session& s, FylexMenus& m) {
    if (m.bar()->isHidden()) return;
    // Every check mark, grey state and changing label comes from the option table,
    // the same table that runs the commands.
    for (const OptionCommand& o : optiontable()) {
        if (optionhascheck(o)) m.setchecked(o.command, optionchecked(s, o));
        if (o.enabled != nullptr) m.setenabled(o.command, optionenabled(s, o));
        if (const char* label = optionlabel(s, o)) m.settext(o.command, QString::fromUtf8(label));
    }
}

}  // namespace fylex
