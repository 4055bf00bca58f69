#include "cli/forwardhost.h"

#include <algorithm>

namespace fylex::cli {

void ForwardHost::progress(double fraction) {
    // The scans may report a little past the end; the outer plot's share stays in its range.
    if (forward_) outer_.progress(base_ + share_ * std::clamp(fraction, 0.0, 1.0));
}

}  // namespace fylex::cli
