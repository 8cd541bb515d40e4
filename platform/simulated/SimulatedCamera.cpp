/*
 * Provides cameras that show either the picture in Hardware::cameraView or a painted test card.
 * SimulatedCameras hands out one SimulatedCamera at a time, and the count in Hardware enforces
 * this. A connected camera delivers frames on a timer, and prepares a new one only when the view
 * has changed.
 */
#include "platform/simulated/SimulatedCamera.h"

#include <QImage>
#include <QPainter>

#include <array>

namespace tindrel::sim {
namespace {

// Used when a request names no usable preview size.
constexpr PixelSize defaultMode{640, 480};
constexpr Milliseconds frameInterval = 33ms;

/// Colour bars under a grid, with a ring in the middle and an arrowhead that points up.
void paintTestCard(QPainter& painter)
{
    // Lets the card be drawn in fixed coordinates for any frame size: a 240 x 320 image gets
    // everything at half size.
    painter.setWindow(0, 0, 480, 640);
    painter.fillRect(painter.window(), QColor(0x70767C));
    constexpr std::array<QRgb, 6> bars{0xE8C832, 0x3CBEC8, 0x46B450, 0xC050B4, 0xD23C37, 0x3250C8};
    for (int x = 0; const QRgb bar : bars)
        painter.fillRect(std::exchange(x, x + 80), 400, 80, 160, QColor(bar));

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xD8DCE0), 1));
    for (int line = 40; line < 640; line += 40) {
        painter.drawLine(line, 0, line, 640);
        painter.drawLine(0, line, 480, line);
    }
    painter.setPen(QPen(Qt::white, 4));
    painter.drawEllipse(QPoint(240, 320), 60, 60);
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygon({{240, 292}, {262, 338}, {218, 338}}));
}

/// The view as the sensor gets it: filling the frame, and lying on its side.
Picture frameOf(const Picture& view, PixelSize size)
{
    // Width and height are swapped because the image is turned at the end: for a 640 x 480 frame,
    // the upright image is 480 x 640.
    QImage upright(size.height, size.width, QImage::Format_RGB32);
    upright.fill(Qt::black);
    QPainter painter(&upright);
    if (view) {
        // Fills the frame and crops what sticks out: a square view in a 480 x 640 image becomes
        // 640 x 640, and loses 80 pixels on the left and on the right.
        QRectF target({}, view.image().size().scaled(upright.size(), Qt::KeepAspectRatioByExpanding));
        target.moveCenter(QRectF(upright.rect()).center());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(target, view.image());
    } else {
        paintTestCard(painter);
    }
    // The painter has to let go of the image before it is moved away.
    painter.end();
    return Picture{std::move(upright)}.turned(-1);
}

class SimulatedCamera final : public Camera {
public:
    SimulatedCamera(Hardware& hardware, PixelSize size) : hardware_(hardware), size_(size)
    {
        ++hardware_.camerasConnected;
    }

    // The torch goes out with the connection, which is logged if it was lit. Lowering the count is
    // what lets SimulatedCameras::connect succeed again.
    ~SimulatedCamera() override
    {
        setTorch(false);
        --hardware_.camerasConnected;
    }

    void onFrame(Callback<const Picture&> callback) override
    {
        // A new callback replaces the old one, so frames never go to both.
        frames_.cancel();
        frames_ = sensor_.every(frameInterval, [this, callback] { callback(frame()); });
    }

    bool hasTorch() override { return hardware_.has("torch"); }

    void setTorch(bool on) override
    {
        // Only a real change is logged. The torch is checked first, so that torchLit stays
        // untouched on a phone without one.
        if (hasTorch() && std::exchange(hardware_.torchLit, on) != on)
            hardware_.log.push_back({"torch", {{"on", on}}});
    }

    bool supports(FocusMode /*mode*/) override { return true; }
    void setFocusMode(FocusMode /*mode*/) override {}
    void setFocusPoint(Point point) override
    {
        hardware_.log.push_back({"focus", {{"x", point.x}, {"y", point.y}}});
    }

private:
    const Picture& frame()
    {
        // Compares the addresses of the images, not their pixels, and so counts on copies of a
        // Picture sharing one image. Scaling and turning every frame anew would be wasted work.
        if (!frame_ || &view_.image() != &hardware_.cameraView.image()) {
            view_ = hardware_.cameraView;
            frame_ = frameOf(view_, size_);
        }
        return frame_;
    }

    Hardware& hardware_;
    PixelSize size_;
    Picture view_;
    Picture frame_;
    Owner sensor_;
    Connection frames_;
};

} // namespace

std::vector<CameraInfo> SimulatedCameras::cameras()
{
    const std::vector<CameraMode> modes{{"320x240", {320, 240}},
                                        {"640x480", {640, 480}},
                                        {"1280x960", {1280, 960}},
                                        {"2592x1944", {2592, 1944}}};
    return {{"front", CameraPosition::Front, modes, modes}, {"back", CameraPosition::Back, modes, modes}};
}

// Gives null while a camera is connected, so the old Camera must be destroyed before the next is
// asked for. Front and back show the same view.
std::unique_ptr<Camera> SimulatedCameras::connect(const CameraInfo& /*camera*/, const CameraRequest& request)
{
    // Like a real one, it serves one connection at a time.
    if (hardware_.camerasConnected > 0)
        return nullptr;
    // The size is not checked against the listed modes; only a width or height of zero or less
    // falls back to the default.
    const PixelSize asked = request.previewMode.size;
    return std::make_unique<SimulatedCamera>(hardware_,
                                             asked.width > 0 && asked.height > 0 ? asked : defaultMode);
}

} // namespace tindrel::sim
