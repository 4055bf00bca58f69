#include "menusync.h"

#include <initializer_list>
#include <utility>

#include "commands.h"
#include "menubar.h"

namespace fylex {

namespace {

// Checks item k of `ids` exactly when the parameter equals `values`[k].
void radio(FylexMenus& m, int value, std::initializer_list<std::pair<int, int>> items) {
    for (const auto& [id, v] : items) m.setchecked(id, value == v);
}

}  // namespace

void menusync(const Session& s, FylexMenus& m) {
    if (m.bar()->isHidden()) return;
    const Figure& f = s.fig;

    radio(m, s.curfigure, {{176, 0}, {177, 1}, {178, 2}, {179, 3}});
    radio(m, f.julia, {{109, 10}, {110, 12}, {111, 11}, {113, 13}});
    radio(m, f.limitflag, {{116, 0}, {117, 1}, {118, 2}, {114, 3}, {115, 4}, {207, 5},
                           {215, 6}, {216, 7}, {253, 8}});
    m.setchecked(119, f.bioflag == 1);
    m.setchecked(243, f.bioflag == 2);
    m.setchecked(112, f.boundflag != 0);
    radio(m, f.epflag, {{120, 1}, {190, 2}, {192, 3}, {212, 4}, {262, 5}, {263, 6}, {264, 7},
                        {191, 0}});
    m.setchecked(211, f.evenonly != 0);
    radio(m, f.levelflag, {{121, 1}, {140, 2}, {193, 3}, {208, 4}, {251, 5}, {252, 6},
                           {139, 0}});
    m.setchecked(122, f.setflag != 0);
    m.setchecked(126, f.newflag == 1);
    m.setchecked(123, f.qflag == 1);
    radio(m, f.converge, {{181, 1}, {237, 2}});
    m.setchecked(124, f.preflag == 1 || f.preflag == 3);
    m.setchecked(202, f.preflag == 2 || f.preflag == 4);
    m.setchecked(259, f.angleonly != 0);
    radio(m, f.switchflag, {{180, 1}, {200, 2}});
    m.setchecked(199, f.spinflag != 0);
    m.setchecked(125, f.phflag != 0);
    m.setchecked(127, f.invert != 0);
    radio(m, f.symmetry, {{246, 1}, {247, 2}});
    radio(m, f.solidflag, {{217, 1}, {220, 2}});
    m.setchecked(209, f.splitflag != 0);
    m.setchecked(240, f.sliceflag != 0);
    m.setchecked(198, f.deffnflag != 0);

    const bool plainiteration =
        f.colorflag == 0 && f.addflag == 0 && f.multflag == 0 && f.angleflag == 0;
    m.setchecked(128, plainiteration);
    radio(m, f.addflag, {{225, 1}, {226, 2}, {228, 3}, {221, 4}, {222, 5}, {227, 6}, {223, 7},
                         {224, 8}, {255, 9}});
    radio(m, f.multflag, {{233, 1}, {234, 2}, {235, 3}, {229, 4}, {230, 5}, {236, 6},
                          {231, 7}, {232, 8}, {254, 9}});
    radio(m, f.angleflag, {{214, 1}, {250, 2}});
    radio(m, f.colorflag, {{129, 1}, {132, 3}, {204, 5}, {210, 6}});
    m.setchecked(245, f.gradflag != 0);
    radio(m, f.scale3d, {{136, 0}, {135, 1}, {137, 2}, {138, 3}});

    m.setchecked(143, f.aspectflag != 0);
    m.setchecked(141, f.autosaveflag != 0);
    m.setchecked(142, f.backupflag != 0);
    m.setchecked(144, f.warnflag != 0);
    m.setchecked(219, f.alertflag != 0);
    m.setchecked(cmd::ExHandle, s.exhandle);

    m.setenabled(cmd::Bioconvergence, f.newflag != 0 || f.converge != 0 || f.qflag != 0);
    m.setenabled(cmd::NewtonOff, f.newflag == 1);
    const bool nozoom = f.plot3d != 0 || f.symmetry != 0 || f.code1 == 4 || f.code1 == 5;
    m.setenabled(cmd::Zoom, !nozoom);
    m.setenabled(cmd::Continue, f.continueflag != 0);
    m.setenabled(cmd::Spin, f.julia != 13);
    m.settext(cmd::External, f.preflag < 3 ? "Ex&ternal" : "In&ternal");
}

}  // namespace fylex
