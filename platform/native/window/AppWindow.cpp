/*
 * Connects a window to the runtime's stage. On the way out, `present` asks for repaints of the
 * changed areas and `paintEvent` draws the picture. On the way in, touches and the mouse pass
 * through `onStage`, the inverse of the same `stageToWindow` matrix, so what is seen and what is
 * hit agree. Keys and the input method both work on the runtime's keyboard, and the field being
 * edited there decides what `answer` tells the input method.
 */
#include "platform/native/window/AppWindow.h"

#include "runtime/core/Arithmetic.h"
#include "runtime/input/Keyboard.h"
#include "runtime/input/Touches.h"
#include "runtime/qt/Conversions.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QtEvents>

#include <cmath>

namespace tindrel::native {
namespace {

constexpr QSize designSize{480, 854};
constexpr int mouseFinger = -1;

struct KeyBinding {
    QKeySequence::StandardKey sequence;
    EditKey key;
    bool extendsSelection = false;
};

// Qt's standard sequences stand for the platform's own shortcuts, so no key combination is spelled
// out. A selecting move is the plain move's `EditKey` with `extendsSelection` set. Backspace is
// missing because `keyPressEvent` takes it by its key code.
constexpr KeyBinding keyBindings[]{
    {QKeySequence::MoveToPreviousChar, EditKey::Left},
    {QKeySequence::MoveToNextChar, EditKey::Right},
    {QKeySequence::MoveToPreviousLine, EditKey::Up},
    {QKeySequence::MoveToNextLine, EditKey::Down},
    {QKeySequence::MoveToStartOfLine, EditKey::Home},
    {QKeySequence::MoveToEndOfLine, EditKey::End},
    {QKeySequence::SelectPreviousChar, EditKey::Left, true},
    {QKeySequence::SelectNextChar, EditKey::Right, true},
    {QKeySequence::SelectPreviousLine, EditKey::Up, true},
    {QKeySequence::SelectNextLine, EditKey::Down, true},
    {QKeySequence::SelectStartOfLine, EditKey::Home, true},
    {QKeySequence::SelectEndOfLine, EditKey::End, true},
    {QKeySequence::Delete, EditKey::Delete},
    {QKeySequence::InsertParagraphSeparator, EditKey::Enter},
    {QKeySequence::InsertLineSeparator, EditKey::Enter},
    {QKeySequence::SelectAll, EditKey::SelectAll},
    {QKeySequence::Cut, EditKey::Cut},
    {QKeySequence::Copy, EditKey::Copy},
    {QKeySequence::Paste, EditKey::Paste},
};

// Either test is enough: a narrow upright shape, or a shorter side of at most 100 mm, which also
// catches a phone lying on its side. A physical size of 0 tells nothing and is passed over. A
// screen of 360x800 points passes by its shape; a 1920x1080 monitor of 530x300 mm passes neither.
bool isPhoneSized(const QScreen& screen)
{
    constexpr int widestPhonePoints = 600;
    constexpr double widestPhoneMillimetres = 100;
    const double millimetres = std::min(screen.physicalSize().width(), screen.physicalSize().height());
    const QSize points = screen.size();
    return (points.width() <= widestPhonePoints && points.width() < points.height()) ||
           (millimetres > 0 && millimetres <= widestPhoneMillimetres);
}

/// The system also reports a touch as a mouse, for programs that know no touch.
bool isRealMouse(const QMouseEvent& event)
{
    return event.deviceType() != QInputDevice::DeviceType::TouchScreen;
}

} // namespace

AppWindow::AppWindow(Runtime& runtime, Screen& pixels) : runtime_(runtime), pixels_(pixels)
{
    // Without a title of its own, a window on X11 has only the newer of its two names: window lists and
    // tools that read the older one would find none.
    setTitle(QGuiApplication::applicationDisplayName());
    connect(QGuiApplication::inputMethod(), &QInputMethod::visibleChanged, this, [this] {
        // Hiding the soft keyboard ends the editing, unless the window is no longer active: then
        // the field stays open.
        if (!QGuiApplication::inputMethod()->isVisible() && isActive())
            runtime_.keyboard().close();
    });
}

PixelSize AppWindow::screenForApp()
{
    const QScreen& screen = *QGuiApplication::primaryScreen();
    constexpr double shareOfMonitor = 0.92; // leaves room for the window's frame
    // A desktop window never exceeds the design. With 1366x768 points available, the room is
    // 480x707 and the window 397x707; with 1920x1080 it is the full 480x854.
    const QSize room = (screen.availableSize() * shareOfMonitor).boundedTo(designSize);
    const QSize points = isPhoneSized(screen) ? screen.size() : designSize.scaled(room, Qt::KeepAspectRatio);
    const QSize pixels = points * screen.devicePixelRatio();
    return {pixels.width(), pixels.height()};
}

void AppWindow::open()
{
    if (isPhoneSized(*screen())) {
        setGeometry(screen()->geometry());
        showFullScreen();
        return;
    }

    const auto [width, height] = runtime_.stage().size();
    const QSize natural = QSize(width, height) / screen()->devicePixelRatio();
    // The stage counts device pixels, the window points. A natural size of 480x854 on a monitor
    // with 1280x720 available shrinks to 404x720.
    const QSize fixed = natural.scaled(natural.boundedTo(screen()->availableSize()), Qt::KeepAspectRatio);
    setMinimumSize(fixed);
    setMaximumSize(fixed);
    resize(fixed);
    show();
}

void AppWindow::present()
{
    for (const Rect& area : pixels_.update().areas)
        update(touchedPixels(stageToWindow().map(area), 0));

    const TextField* const field = runtime_.keyboard().edited();
    const auto caret = field ? std::optional{field->stageMatrix().map(field->caretBox())} : std::nullopt;
    // Stores the new box and compares the old one, so the input method is told to ask again when
    // the caret's box changes, and also when editing begins or ends and the box appears or goes.
    if (std::exchange(caret_, caret) != caret)
        QGuiApplication::inputMethod()->update(Qt::ImQueryAll);
}

bool AppWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::InputMethod:
        takeComposition(*static_cast<QInputMethodEvent*>(event));
        return true;
    case QEvent::InputMethodQuery:
        answer(*static_cast<QInputMethodQueryEvent*>(event));
        return true;
    case QEvent::WindowBlocked: // by a dialog, which will get the release
        runtime_.touches().cancel();
        break;
    default:
        break;
    }
    return QRasterWindow::event(event);
}

void AppWindow::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRectF target = toQt(stageToWindow().map(Rect::of(runtime_.stage().size())));
    for (const QRect& bare : event->region() - target.toRect())
        painter.fillRect(bare, Qt::black);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, pixels_.image());
}

void AppWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && isRealMouse(*event))
        press(mouseFinger, event->position());
}

void AppWindow::mouseMoveEvent(QMouseEvent* event)
{
    runtime_.touches().move(mouseFinger, onStage(event->position()));
}

void AppWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        runtime_.touches().release(mouseFinger, onStage(event->position()));
}

void AppWindow::touchEvent(QTouchEvent* event)
{
    if (event->type() == QEvent::TouchCancel) {
        runtime_.touches().cancel();
        return;
    }
    // A touchpad sends touch events too, but its fingers are not on the screen.
    if (event->deviceType() != QInputDevice::DeviceType::TouchScreen)
        return;

    // An event can also list fingers that rest; they go on as moves to where they already are.
    for (const QEventPoint& point : event->points()) {
        if (point.state() == QEventPoint::Pressed)
            press(point.id(), point.position());
        else if (point.state() == QEventPoint::Released)
            runtime_.touches().release(point.id(), onStage(point.position()));
        else
            runtime_.touches().move(point.id(), onStage(point.position()));
    }
}

void AppWindow::wheelEvent(QWheelEvent* event)
{
    // Four standard notches double the size, so one notch gives 2^(1/4), about 1.19. Being
    // exponential, a turn forth and the same turn back multiply to 1.
    constexpr double turnPerDoubling = 4 * QWheelEvent::DefaultDeltasPerStep;
    runtime_.touches().zoom(onStage(event->position()), std::exp2(event->angleDelta().y() / turnPerDoubling));
}

void AppWindow::keyPressEvent(QKeyEvent* event)
{
    Keyboard& keyboard = runtime_.keyboard();
    // Looked up first, yet used only after Escape, the back key and Backspace have been ruled out.
    // The first match in the table wins.
    const auto* const binding = std::ranges::find_if(
        keyBindings, [&](const KeyBinding& any) { return event->matches(any.sequence); });

    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        // As on a phone, it first ends the typing. Held down, it would close screen after screen.
        if (!event->isAutoRepeat())
            keyboard.edited() ? keyboard.close() : keyboard.pressBack();
    } else if (event->key() == Qt::Key_Backspace) {
        keyboard.press(EditKey::Backspace);
    } else if (binding != std::end(keyBindings)) {
        keyboard.press(binding->key, binding->extendsSelection);
    } else if (const QString text = event->text();
               !text.isEmpty() && text[0].category() != QChar::Other_Control) {
        // Combinations such as Ctrl+S arrive with a control character as their text, which must
        // not end up in the field.
        keyboard.type(text.toStdString());
    }
}

/// One stage pixel to a device pixel, unless the system has given the window another size than it asked for.
Matrix AppWindow::stageToWindow() const
{
    const Rect stage = Rect::of(runtime_.stage().size());
    const double fit = std::min(width() / stage.width, height() / stage.height);
    const double exact = 1 / devicePixelRatio();
    // Window sizes are whole points, so a fit may be off by a rounding. At a ratio of 1.5, a stage
    // of 480x854 wants 569.33 points of height and gets 569: a difference of 0.33, under 2, so the
    // exact scale is kept and the picture is not resampled.
    if (std::abs(fit - exact) * stage.height < 2)
        return Matrix{}.scaled(exact);
    // Centres the stage and leaves bars at the sides that are too long: 480x854 in a window of
    // 600x1280 points is scaled by 1.25, with 106.25 points free above and below.
    return Matrix{}.scaled(fit).translated(Point{width() / 2.0, height() / 2.0} - stage.center() * fit);
}

Point AppWindow::onStage(QPointF position) const
{
    return stageToWindow().inverted().map(fromQt(position));
}

void AppWindow::press(int finger, QPointF position)
{
    // Must come before the touch, which may move the caret or end the editing: the unfinished text
    // belongs where it was being typed.
    if (runtime_.keyboard().isComposing())
        QGuiApplication::inputMethod()->commit();
    runtime_.touches().press(finger, onStage(position));
}

void AppWindow::takeComposition(const QInputMethodEvent& event)
{
    // The order matters. The old composition goes first, because the replacement is counted in the
    // text without it; then the replaced text goes, and only then do the committed text and the
    // new composition come in. A start of -3 with length 3 and the commit "the" swaps the three
    // characters before the caret for "the".
    Keyboard& keyboard = runtime_.keyboard();
    if (keyboard.isComposing())
        keyboard.type("");
    // Soft keyboards delete, and correct the word before the caret, by replacing what lies before it.
    keyboard.eraseAroundCaret(event.replacementStart(), event.replacementLength());

    if (!event.commitString().isEmpty())
        keyboard.type(event.commitString().toStdString());
    if (!event.preeditString().isEmpty())
        keyboard.compose(event.preeditString().toStdString());
}

void AppWindow::answer(QInputMethodQueryEvent& query) const
{
    const TextField* const field = runtime_.keyboard().edited();
    query.setValue(Qt::ImEnabled, field != nullptr);
    if (!field)
        return;

    const std::string text = field->text();
    // The field's offsets count UTF-8 bytes, the input method's UTF-16 units. In "né", the end is
    // byte 3 but index 2.
    const auto indexOf = [&](std::size_t offset) {
        return static_cast<int>(toQt(text.substr(0, offset)).size());
    };
    query.setValue(Qt::ImHints, field->wraps() ? Qt::ImhMultiLine : Qt::ImhNone);
    query.setValue(Qt::ImCursorRectangle,
                   toQt(field->stageMatrix().then(stageToWindow()).map(field->caretBox())));
    query.setValue(Qt::ImSurroundingText, toQt(text));
    query.setValue(Qt::ImCursorPosition, indexOf(field->selection().caret));
    query.setValue(Qt::ImAnchorPosition, indexOf(field->selection().anchor));
}

} // namespace tindrel::native
