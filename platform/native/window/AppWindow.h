#pragma once

#include "runtime/Runtime.h"
#include "runtime/display/Screen.h"

#include <QRasterWindow>

class QInputMethodEvent;
class QInputMethodQueryEvent;

namespace tindrel::native {

/// Shows the app's screen and hands it touch, mouse and keys. The mouse is one finger, the wheel is the
/// two-finger zoom, and Escape is the back key.
class AppWindow : public QRasterWindow {
public:
    AppWindow(Runtime& runtime, Screen& pixels);

    /// The size, in device pixels, that the app is to take for its screen: all of a phone's display, and
    /// on a desktop a window of the design's proportions that fits the monitor.
    static PixelSize screenForApp();

    /// Shows the window: over a whole phone's display, and otherwise at the fixed size of the stage.
    void open();

    /// Shows what has changed on the stage.
    void present();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] Matrix stageToWindow() const;
    [[nodiscard]] Point onStage(QPointF position) const;
    void press(int finger, QPointF position);
    void takeComposition(const QInputMethodEvent& event);
    void answer(QInputMethodQueryEvent& query) const;

    Runtime& runtime_;
    Screen& pixels_;
    /// What the input method was last told: the caret's box while a field is being edited.
    std::optional<Rect> caret_;
};

} // namespace tindrel::native
