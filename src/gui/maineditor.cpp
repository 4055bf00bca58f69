// The main window's side of the palette editor: opening it (command 213), picking an
// entry by clicking the image, and telling it when the palettes changed under it.
#include <QApplication>

#include "dialogs/paletteeditordialog.h"
#include "displayimage.h"
#include "mainwindow.h"

namespace fylex {

PaletteEditorDialog* MainWindow::paletteeditor() const { return editor_.data(); }

void MainWindow::openpaletteeditor() {
    if (editor_) {
        // A second command 213 only brings the open editor forward.
        editor_->raise();
        editor_->activateWindow();
        return;
    }
    editor_ = new PaletteEditorDialog([this]() -> Palettes& { return palettes(); }, this);
    connect(editor_, &PaletteEditorDialog::colorschanged, this, &MainWindow::updatecolors);
    PaletteEditorDialog* opened = editor_;
    connect(editor_, &QDialog::finished, this, [this, opened] {
        // Closed by Okay, Escape or Close: the window has no editor any more.
        if (editor_ == opened) editor_ = nullptr;
        opened->deleteLater();
    });
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
}

void MainWindow::editorpick(QPoint pos) {
    if (!editor_) return;
    const Image8 shown = display_->snapshot();
    if (!shown.contains(pos.x(), pos.y())) return;
    // Pixels of the reserved colours, or of entries the palette does not have, pick
    // nothing.
    const int entry = pickedentry(palettes(), shown.byte(pos.x(), pos.y()));
    if (entry >= 0) editor_->pick(entry);
}

void MainWindow::editorreload() {
    if (editor_) editor_->invalidate();
}

void MainWindow::editorfollow() {
    if (editor_) editor_->follow();
}

}  // namespace fylex
