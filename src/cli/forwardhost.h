// The host of a plot run inside a command's own plot (a poster's tile, a zoom's frame):
// stops, messages and the clock are the command's; nothing is shown, beeped or autosaved.
#pragma once

#include <string>

#include "platform/host.h"

namespace fylex::cli {

class ForwardHost : public PlotHost {
  public:
    // Keeps this plot's progress to itself.
    explicit ForwardHost(PlotHost& outer) : outer_(outer) {}
    // Reports this plot's progress as the part [base, base + share] of the outer plot's.
    ForwardHost(PlotHost& outer, double base, double share)
        : outer_(outer), base_(base), share_(share), forward_(true) {}

    bool stoprequested() override { return outer_.stoprequested(); }
    void showcolumns(const Image8&, int, int, int, int) override {}
    void progress(double fraction) override;
    MsgResult messagebox(const std::string& text, const std::string& caption, MsgButtons buttons,
                         MsgIcon icon) override {
        return outer_.messagebox(text, caption, buttons, icon);
    }
    void beep() override {}
    bool autosavedue() override { return false; }
    bool autosave(Session&, AutosaveKind) override { return false; }
    double clock() override { return outer_.clock(); }

  private:
    PlotHost& outer_;
    double base_ = 0.0, share_ = 0.0;
    bool forward_ = false;
};

}  // namespace fylex::cli
