// The palette editor "Fylex Palette Editor": a modeless window beside the main window that
// edits the palette shown while the picture stays in view.
//
// It shows the 236 swatches, the selected entry as a large swatch, and that entry's red,
// green and blue on three scroll bars with read-only value boxes. Copy and Spread are
// armed by their buttons and act on the next swatch clicked (or the next pixel picked in
// the picture); Cancel disarms them, Reset goes back to the starting colours, Okay
// (also Escape and Close) makes the palette fit for animation and closes the editor.
// A line at the bottom says what the next click does.
//
// The editor keeps no palettes of its own: it asks for them every time (the main window
// hands out its plot-time copy while a plot runs), and announces every change with
// `colorschanged`, on which the main window gives the image its new colour table.
#pragma once

#include <QString>
#include <array>
#include <functional>

#include "fylexdialog.h"
#include "palette/editor.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace fylex {

class LargeSwatch;
class SwatchGrid;

// The controls, by their numbers.
namespace editorcontrol {
inline constexpr int Red = 300;  // scroll bars 300..302
inline constexpr int Spread = 303;
inline constexpr int Copy = 304;
inline constexpr int Cancel = 305;
inline constexpr int Reset = 306;
inline constexpr int Okay = 307;
inline constexpr int RedValue = 308;  // value boxes 308..310
}  // namespace editorcontrol

class PaletteEditorDialog : public FylexDialog {
    Q_OBJECT
  public:
    using PaletteSource = std::function<Palettes&()>;

    explicit PaletteEditorDialog(PaletteSource palettes, QWidget* parent = nullptr);

    const PaletteEditor& state() const { return ed_; }

    // A pixel of entry k picked in the picture: what a click on swatch k does.
    void pick(int k);
    // The palettes changed outside the editor in a way that calls for reading the
    // working colours again (a key in the main window, a file load).
    void invalidate();
    // Reads the working colours again when they no longer match the palette shown (the
    // shown palette or its colours changed without a key or a load), and shows them.
    void follow();

    SwatchGrid* swatches() const { return grid_; }
    LargeSwatch* largeswatch() const { return large_; }
    QScrollBar* bar(Channel c) const { return bars_[static_cast<int>(c)]; }
    QLineEdit* valuebox(Channel c) const { return values_[static_cast<int>(c)]; }
    QPushButton* button(int id) const;
    QString statustext() const;

  public slots:
    // A button: 303..307.
    void press(int id);
    void accept() override;
    void reject() override;

  signals:
    // The live palette shown has changed: the picture takes its new colours.
    void colorschanged();

  protected:
    void enterEvent(QEnterEvent* event) override;

  private:
    void build();
    void swatchclicked(int k);
    void scrolled(Channel c, int value);
    void okay();
    // Shows the state: scroll bars and value boxes, swatches, marker, large swatch,
    // cursor and the status line.
    void showstate();

    PaletteSource palettes_;
    PaletteEditor ed_;
    bool closing_ = false;

    SwatchGrid* grid_ = nullptr;
    LargeSwatch* large_ = nullptr;
    std::array<QScrollBar*, 3> bars_{};
    std::array<QLineEdit*, 3> values_{};
    QPushButton *okay_ = nullptr, *reset_ = nullptr, *spread_ = nullptr, *copy_ = nullptr,
                *cancel_ = nullptr;
    QLabel* status_ = nullptr;
};

}  // namespace fylex
