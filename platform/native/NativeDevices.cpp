#include "platform/native/NativeDevices.h"

#include "runtime/qt/Conversions.h"

#include <QClipboard>
#include <QGuiApplication>

namespace tindrel::native {
namespace {

class SystemClipboard final : public Clipboard {
public:
    std::string text() override { return QGuiApplication::clipboard()->text().toStdString(); }
    void setText(std::string_view text) override { QGuiApplication::clipboard()->setText(toQt(text)); }
};

class SystemKeyboard final : public SoftKeyboard {
public:
    void show() override { QGuiApplication::inputMethod()->show(); }
    void hide() override { QGuiApplication::inputMethod()->hide(); }
};

} // namespace

void installDevices(Devices& devices)
{
    devices.clipboard.install<SystemClipboard>();
    devices.softKeyboard.install<SystemKeyboard>();
}

} // namespace tindrel::native
