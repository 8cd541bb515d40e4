/*
 * Decides which class serves each of the app's device slots on this system. The clipboard,
 * keyboard and browser are thin adapters here that pass calls on to Qt; the other classes are
 * brought in by the includes. `installDevices` hands over what each class is to be constructed
 * with, and one of them depends on another slot, so the order matters.
 */
#include "platform/native/NativeDevices.h"

#include "platform/native/HttpAnalytics.h"
#include "platform/native/camera/CameraScreen.h"
#include "platform/native/camera/SystemCameras.h"
#include "platform/native/dialogs/PhotoLibrary.h"
#include "platform/native/dialogs/PictureShare.h"
#include "platform/native/linux/IioAccelerometer.h"
#include "platform/native/linux/InhibitedScreenSaver.h"
#include "platform/native/linux/alarms/DesktopAlarms.h"
#include "platform/native/sensors/GravityMotion.h"
#include "platform/native/sensors/QtSensors.h"
#include "platform/native/sound/SystemSound.h"
#include "runtime/qt/Conversions.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

namespace tindrel::native {
namespace {

// Root of the kernel's device files, handed to the code that looks for hardware there.
constexpr auto sysfs = "/sys";

class SystemClipboard final : public Clipboard {
public:
    std::string text() override { return QGuiApplication::clipboard()->text().toStdString(); }
    void setText(std::string_view text) override { QGuiApplication::clipboard()->setText(toQt(text)); }
};

class SystemKeyboard final : public SoftKeyboard {
public:
    // Does nothing where the platform has no on-screen keyboard.
    void show() override { QGuiApplication::inputMethod()->show(); }
    void hide() override { QGuiApplication::inputMethod()->hide(); }
};

class SystemBrowser final : public Browser {
public:
    void open(std::string_view url) override { QDesktopServices::openUrl(QUrl(toQt(url))); }
};

std::unique_ptr<Accelerometer> findAccelerometer()
{
    auto accelerometer = findQtAccelerometer();
    // Qt's sensor is preferred, and the kernel's files are searched only without it. The move has
    // to be written out, because a local inside a conditional expression is not moved by itself
    // and the pointer cannot be copied.
    return accelerometer ? std::move(accelerometer) : findIioAccelerometer(sysfs);
}

} // namespace

void installDevices(Devices& devices)
{
    // Passes the function and not its result, so this line does not search for a sensor.
    devices.motion.install<GravityMotion>(findAccelerometer);
    devices.heading.install<SystemCompass>();
    devices.cameras.install<SystemCameras>(sysfs);
    // Takes its camera service from the slot filled just above, so that line has to come first.
    devices.cameraScreen.install<CameraScreen>(*devices.cameras);
    devices.photoLibrary.install<PhotoLibrary>();
    devices.sound.install<SystemSound>();
    devices.notifications.install<DesktopAlarms>();
    devices.share.install<PictureShare>();
    devices.analytics.install<HttpAnalytics>(ANALYTICS_URL);
    devices.browser.install<SystemBrowser>();
    devices.screenSaver.install<InhibitedScreenSaver>();
    devices.clipboard.install<SystemClipboard>();
    devices.softKeyboard.install<SystemKeyboard>();
}

} // namespace tindrel::native
