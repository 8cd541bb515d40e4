#pragma once

#include "runtime/core/Owner.h"
#include "runtime/display/Picture.h"

#include <QRasterWindow>

namespace tindrel::native {

/// A window with the camera's picture, a shutter and a cancel button.
class Viewfinder final : public QRasterWindow {
public:
    /// `done` gets the upright picture, or none when the user cancels. It must not destroy the window.
    explicit Viewfinder(std::function<void(const Picture&)> done);

    /// Shows it in place of the app's window.
    void open();
    /// Takes a frame as the camera gives it.
    void setFrame(const Picture& frame);

private:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    void shoot();
    void paintFrame(QPainter& painter) const;
    void paintButtons(QPainter& painter) const;
    [[nodiscard]] QRectF bar() const;
    [[nodiscard]] QRectF buttonAt(double shareOfWidth) const;

    std::function<void(const Picture&)> done_;
    Picture frame_;
};

} // namespace tindrel::native
