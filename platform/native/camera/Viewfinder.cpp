/*
 * Draws the newest camera frame above a bar with two buttons, and turns clicks, keys and the
 * closing of the window into calls of `done_`. Frames arrive lying on their side: painting turns
 * the painter, while `shoot` turns the picture itself. Painting and hit tests share `buttonAt`,
 * which works from the current window size, so buttons respond where they are drawn. The window
 * does not hide itself after a call, so `done_` can be called more than once.
 */
#include "platform/native/camera/Viewfinder.h"

#include "platform/native/dialogs/MainWindow.h"

#include <QPainter>
#include <QtEvents>

namespace tindrel::native {
namespace {

constexpr double barShareOfHeight = 0.15;
constexpr double cancelPlace = 0.18;
constexpr double shutterPlace = 0.5;

/// Lets a button be drawn about its centre, in a square from -50 to 50.
QTransform intoButton(const QRectF& button)
{
    // The scaling acts on a point first, then the shift. For a button 120 wide, 50 becomes 60 to
    // the right of its centre.
    return QTransform::fromTranslate(button.center().x(), button.center().y())
        .scale(button.width() / 100, button.height() / 100);
}

} // namespace

Viewfinder::Viewfinder(std::function<void(const Picture&)> done) : done_(std::move(done))
{
    setTitle("Camera");
    setFlag(Qt::Dialog);
    setModality(Qt::ApplicationModal);
}

void Viewfinder::open()
{
    if (QWindow* const app = mainWindow()) {
        setTransientParent(app);
        setGeometry(app->geometry());
        // The geometry alone would not make this window maximized or full-screen like the app's.
        setWindowStates(app->windowStates());
    } else {
        resize(480, 854);
    }
    setVisible(true);
    requestActivate();
}

void Viewfinder::setFrame(const Picture& frame)
{
    frame_ = frame;
    // Only asks for a repaint, so several frames between two paints cost one drawing.
    update();
}

void Viewfinder::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.fillRect(0, 0, width(), height(), Qt::black);
    if (frame_)
        paintFrame(painter);
    paintButtons(painter);
}

void Viewfinder::mousePressEvent(QMouseEvent* event)
{
    // The shutter is tested first and wins where the two squares overlap, which happens once the
    // window is more than about 2.13 times as high as it is wide.
    if (buttonAt(shutterPlace).contains(event->position()))
        shoot();
    else if (buttonAt(cancelPlace).contains(event->position()))
        done_({});
}

void Viewfinder::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Escape || key == Qt::Key_Back)
        done_({});
    else if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Camera)
        shoot();
}

void Viewfinder::closeEvent(QCloseEvent* event)
{
    // The window stays as it is; closing counts as a cancel, and the receiver of `done_` takes it
    // away.
    event->ignore();
    done_({});
}

void Viewfinder::shoot()
{
    // Does nothing before the first frame. The turn undoes the one that `FrameFeed` made.
    if (frame_)
        done_(frame_.turned(1));
}

/// The whole frame, so that the user sees all that the photo will hold.
void Viewfinder::paintFrame(QPainter& painter) const
{
    const QRectF view(0, 0, width(), bar().top());
    // Fitted into the view with its sides swapped, since the turn swaps them back. In a view of
    // 480 by 726, a 1920x1080 frame is drawn 726 by 408 and appears 408 wide and 726 high.
    QRectF lying({}, QSizeF(frame_.image().size()).scaled(view.size().transposed(), Qt::KeepAspectRatio));
    // Centred on the origin, so that it turns about its own middle.
    lying.moveCenter({});
    painter.setTransform(QTransform::fromTranslate(view.center().x(), view.center().y()).rotate(90));
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(lying, frame_.image());
}

void Viewfinder::paintButtons(QPainter& painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    // Replaces the transform that `paintFrame` left behind, as the buttons must not be turned.
    painter.setTransform(intoButton(buttonAt(cancelPlace)));
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(-11, -11, 11, 11);
    painter.drawLine(-11, 11, 11, -11);

    // Grey until there is a picture to take.
    const QColor shutter = frame_ ? Qt::white : Qt::darkGray;
    painter.setTransform(intoButton(buttonAt(shutterPlace)));
    painter.setPen(QPen(shutter, 3));
    painter.drawEllipse(QPoint{}, 32, 32);
    // Set only after the outer circle, which so stays a hollow ring around the filled disc.
    painter.setBrush(shutter);
    painter.drawEllipse(QPoint{}, 25, 25);
}

QRectF Viewfinder::bar() const
{
    const double barHeight = height() * barShareOfHeight;
    return {QPointF(0, height() - barHeight), QSizeF(width(), barHeight)};
}

QRectF Viewfinder::buttonAt(double shareOfWidth) const
{
    // Square and as high as the bar. In a window of 480 by 854 the side is about 128, and the
    // shutter reaches from 176 to 304.
    const double side = bar().height();
    return {width() * shareOfWidth - side / 2, bar().top(), side, side};
}

} // namespace tindrel::native
