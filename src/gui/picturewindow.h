// The full-screen picture window of "Show Picture": the whole image, nothing else.
// Palette keys cycle the palette as in the main window; any other key or a left click
// closes it.
#pragma once

#include <QWidget>
#include <functional>

namespace fylex {

class DisplayImage;

class PictureWindow : public QWidget {
    Q_OBJECT
  public:
    // `palettekey` handles a key press and says whether it was a palette key.
    PictureWindow(DisplayImage* image, std::function<bool(QKeyEvent*)> palettekey);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    DisplayImage* image_;
    std::function<bool(QKeyEvent*)> palettekey_;
};

}  // namespace fylex
