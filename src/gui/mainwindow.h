// The Fylex main window.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <memory>

#include "figure/session.h"

namespace fylex {

class ImageView;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    Session& session() { return *session_; }

private:
    std::unique_ptr<Session> session_;
    ImageView* view_ = nullptr;
};

}  // namespace fylex
