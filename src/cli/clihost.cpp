/*
 * Stop requests join HeadlessHost's with the signal flag, and progress goes both to HeadlessHost
 * and to a percent line on the error stream. A message ends that line before it is printed. The
 * mutex lets updates and the end of the line come from more than one thread at once.
 */
#include "cli/clihost.h"

#include <algorithm>
#include <cmath>

#include "files/fixednames.h"

namespace fylex::cli {

void ProgressLine::update(double fraction) {
    if (!on_) return;
    // The scans may report a little past the end.
    const int percent = static_cast<int>(std::floor(std::clamp(fraction, 0.0, 1.0) * 100.0));
    std::lock_guard<std::mutex> lock(mu_);
    // Only whole-percent changes are printed. For example, 0.421 and 0.428 both give 42, so the
    // second call writes nothing.
    if (percent == shown_) return;
    shown_ = percent;
    std::fprintf(f_, "\rfylex-cli: plotting %3d%%", percent);
    std::fflush(f_);
}

void ProgressLine::end() {
    std::lock_guard<std::mutex> lock(mu_);
    if (shown_ < 0) return;
    shown_ = -1;
    std::fputc('\n', f_);
    std::fflush(f_);
}

bool CliHost::stoprequested() {
    const bool stop = HeadlessHost::stoprequested() || (interrupt_ != nullptr && *interrupt_ != 0);
    // Latched, so interrupted() stays true once a stop has been reported.
    if (stop) interrupted_ = true;
    return stop;
}

void CliHost::progress(double fraction) {
    HeadlessHost::progress(fraction);
    line_.update(fraction);
}

MsgResult CliHost::messagebox(const std::string& text, const std::string& caption,
                              MsgButtons buttons, MsgIcon icon) {
    line_.end();
    // The captions of formula errors end with a colon ("Syntax Error:"); others do not.
    const char* sep = !caption.empty() && caption.back() == ':' ? " " : ": ";
    std::fprintf(err_, "fylex-cli: %s%s%s\n", caption.c_str(), sep, text.c_str());
    return HeadlessHost::messagebox(text, caption, buttons, icon);
}

bool CliHost::autosave(Session& s, AutosaveKind kind) {
    HeadlessHost::autosave(s, kind);
    return writeautosave(s, *this, kind);
}

}  // namespace fylex::cli
