// What the core needs from the program that hosts it.
//
// The plot engine and the file operations never talk to a window system. They ask
// their host whether to stop, hand it finished parts of the image to show, tell it
// about progress, and ask it to show messages and beep. The desktop program
// implements this with Qt; the command-line tool and the tests use HeadlessHost.
//
// A plot runs on a worker thread, so every call may come from a thread other than
// the host's own: implementations must be thread-safe.
#pragma once

#include <string>

#include "platform/image.h"

namespace fylex {

// The document a plot belongs to (figure/session.h). The platform layer only passes it
// on: the host hands it to the file layer when the engine asks for the autosave.
struct Session;

// Which autosave is due: the one of a plot, or the one at the end of a 3D plot, which
// writes the backup first.
enum class AutosaveKind { Plot, Plot3d };

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgResult { Ok, Cancel, Yes, No };

class PlotHost {
  public:
    virtual ~PlotHost() = default;

    // Polled by a long computation (every pixel, every 100 iterations): true ends the
    // plot at the next pixel with a resume point.
    virtual bool stoprequested() = 0;

    // Columns x0 <= x < x1, rows y0 <= y < y1 of the engine's image `bits` are finished.
    // The host copies them (during the call: the engine goes on writing `bits`
    // afterwards) into whatever it shows.
    virtual void showcolumns(const Image8& bits, int x0, int x1, int y0, int y1) = 0;

    // Share of the plot done so far, 0..1.
    virtual void progress(double fraction) = 0;

    // A message box: the text, the caption, and the button the user chose.
    virtual MsgResult messagebox(const std::string& text, const std::string& caption,
                                 MsgButtons buttons = MsgButtons::Ok,
                                 MsgIcon icon = MsgIcon::None) = 0;

    // The plain system beep (the "Alert" sound at the end of a plot).
    virtual void beep() = 0;

    // True once per autosave period while a plot runs (every 60 seconds): the engine
    // counts these ticks and asks for the autosave when it is time.
    virtual bool autosavedue() = 0;

    // Writes the autosave of `s` (its current figure and the picture as far as it has
    // got): asked by the engine, on the plot's thread, at the end of a plot and every
    // thirty ticks while Auto Save is on. The engine has no files of its own; the host
    // writes through the file layer (writeautosave, files/fixednames.h) and tells the
    // user when that fails. Returns false on failure.
    virtual bool autosave(Session& s, AutosaveKind kind) = 0;

    // Seconds since an arbitrary start, monotonic.
    virtual double clock() = 0;
};

}  // namespace fylex
