// The least that a Qt program with a window does: the floor of the app's start.

#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>

namespace {

class BareWindow : public QRasterWindow {
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        painter.fillRect(QRect({}, size()), Qt::white);
        painter.drawText(100, 100, "One line of text");
    }
};

} // namespace

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    BareWindow window;
    window.setGeometry(window.screen()->geometry());
    window.showFullScreen();
    return QGuiApplication::exec();
}
