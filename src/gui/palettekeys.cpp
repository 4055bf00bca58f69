/*
 * Translates Qt key presses into palette keys with their numbers, and turns the palette's display
 * table into the 256 QRgb entries of a Qt colour table.
 */
#include "palettekeys.h"

namespace fylex {

std::optional<std::pair<PaletteKey, int>> palettekeyof(int qtkey, Qt::KeyboardModifiers mods) {
    using K = PaletteKey;
    switch (qtkey) {
        case Qt::Key_Left: return std::pair{K::Left, 0};
        case Qt::Key_Right: return std::pair{K::Right, 0};
        case Qt::Key_Up: return std::pair{K::Up, 0};
        case Qt::Key_Down: return std::pair{K::Down, 0};
        case Qt::Key_Home: return std::pair{K::Home, 0};
        case Qt::Key_End: return std::pair{K::End, 0};
        case Qt::Key_PageUp: return std::pair{K::PageUp, 0};
        case Qt::Key_PageDown: return std::pair{K::PageDown, 0};
        case Qt::Key_Insert: return std::pair{K::Insert, 0};
        case Qt::Key_Delete: return std::pair{K::Delete, 0};
        case Qt::Key_Backspace: return std::pair{K::Backspace, 0};
        // Return on the main keyboard and Enter on the number pad give the same palette key.
        case Qt::Key_Return:
        case Qt::Key_Enter: return std::pair{K::Enter, 0};
        default: break;
    }
    // Qt numbers F1 to F12 consecutively, so F3 gives Function 3; F10 falls through to nothing.
    if (qtkey >= Qt::Key_F1 && qtkey <= Qt::Key_F12 && qtkey != Qt::Key_F10)
        return std::pair{K::Function, qtkey - Qt::Key_F1 + 1};
    // Number-pad digits carry the keypad modifier and yield nothing, while a main-row 7 gives
    // Digit 7.
    if (qtkey >= Qt::Key_0 && qtkey <= Qt::Key_9 && !(mods & Qt::KeypadModifier))
        return std::pair{K::Digit, qtkey - Qt::Key_0};
    return std::nullopt;
}

QVector<QRgb> colortable(const Palettes& p) {
    const std::array<Rgb, 256> t = displaytable(p);
    QVector<QRgb> out(256);
    // Entry i takes the red, green and blue of display entry i and is fully opaque.
    for (int i = 0; i < 256; ++i) out[i] = qRgb(t[i].red, t[i].green, t[i].blue);
    return out;
}

}  // namespace fylex
