// The files the program reads and writes under fixed names, in the current directory,
// and the backup copy written after a save.
#pragma once

#include "figure/session.h"
#include "files/filestatus.h"
#include "palette/palette.h"
#include "platform/host.h"

namespace fylex {

inline constexpr const char* kAutoplotFile = "autoplot.fy";        // the autosave after a plot
inline constexpr const char* kBackupFile = "backup.fy";            // written when Backup is on
inline constexpr const char* kTempplotFile = "tempplot.fy";        // key S saves, key Q loads
inline constexpr const char* kFunctionParamsFile = "function.fy";  // keys F and R, parameters only
inline constexpr const char* kTitleFile = "title.fy";              // loaded at start-up
inline constexpr const char* kTitlePaletteFile = "title.pl";       // loaded at start-up

// Loads "title.pl" from the current directory into the palettes, as the start-up does
// once the palettes are built. A missing or damaged file is ignored (a damaged one may
// still have replaced the blocks it held).
void loadtitlepalettes(Palettes& palettes);

// The autosave, which the hosts write when the engine asks for it (PlotHost::autosave):
// autosavefigure for a plot, autosave3d at the end of a 3D plot. Returns true on success.
bool writeautosave(Session& s, PlotHost& host, AutosaveKind kind);

// Writes the session as "autoplot.fy", and "backup.fy" as well when Backup is on. On
// failure it beeps and shows the I/O error as writebackup does.
bool autosavefigure(Session& s, PlotHost& host);

// The same at the end of a 3D plot: the backup first, then (unless that failed)
// "autoplot.fy"; a failure of the latter shows the caption "I/O Error" alone.
bool autosave3d(Session& s, PlotHost& host);

// Saves the session as "backup.fy". On failure it beeps and shows "Problem with disk
// read/write." with the caption "I/O Error: " and the error code.
FileStatus writebackup(Session& s, PlotHost& host);

}  // namespace fylex
