/*
 * Tests the tilt and compass sources against devices that the tests control: a temporary folder
 * laid out as the kernel shows its IIO chips, a Qt sensor backend registered for one test, and a
 * mocked sensor proxy on the D-Bus session bus. A test changes the device and then waits with
 * `eventually`, which handles events, until the callback has put the expected update into an
 * `Answers` collector. The fixture brings the mock up before each of its tests, while the plain
 * tilt arithmetic is checked from a table without any device.
 */
#include "platform/native/linux/IioAccelerometer.h"
#include "platform/native/sensors/GravityMotion.h"
#include "platform/native/sensors/QtSensors.h"
#include "runtime/core/Arithmetic.h"
#include "tests/platform/native/support/Desktop.h"

#include <QAccelerometer>
#include <QSensorBackend>

namespace tindrel::native {
namespace {

constexpr auto proxyService = "net.hadess.SensorProxy";
constexpr auto compassPath = "/net/hadess/SensorProxy/Compass";
constexpr auto compassInterface = "net.hadess.SensorProxy.Compass";
constexpr auto mockInterface = "org.freedesktop.DBus.Mock";

// The expected angles are in degrees. Each axis may be off by just under 0.05, which takes up the
// rounding in the readings: 4.9 of 9.8 is meant as 30 degrees.
bool isTilt(const MotionUpdate& update, double pitch, double roll)
{
    return std::abs(toDegrees(update.pitch) - pitch) < 0.05 && std::abs(toDegrees(update.roll) - roll) < 0.05;
}

class SensorsTest : public testing::Test {
protected:
    // Writes one file for each attribute and makes the chip's folder if need be. A second call for
    // the same chip replaces only the attributes it names, which is how a test turns a chip that
    // is already being read.
    void addChip(const QString& name, const QMap<QString, QByteArray>& attributes)
    {
        for (const auto& [attribute, value] : attributes.asKeyValueRange())
            writeTo(sysfs.filePath("bus/iio/devices/" + name + '/' + attribute), value + '\n');
    }

    static QVariant askProxy(const QString& interface, const QString& method,
                             const QVariantList& arguments = {})
    {
        // Blocks until the mock replies. An error reply fails the test with its message, and a
        // reply without arguments gives an invalid QVariant, so methods that return nothing can be
        // called this way too.
        const BusObject proxy{proxyService, compassPath, interface};
        const QDBusMessage reply = QDBusConnection::sessionBus().call(proxy.call(method, arguments));
        EXPECT_EQ(reply.errorMessage().toStdString(), "");
        return reply.arguments().value(0);
    }

    static void setCompass(const QString& property, const QVariant& value)
    {
        // UpdateProperties sets the value and also emits PropertiesChanged, so a listener hears of
        // it without asking again.
        askProxy(mockInterface, "UpdateProperties", {compassInterface, QVariantMap{{property, value}}});
    }

    /// By hand: dbusmock's template has the compass at another path and interface than the real service.
    void SetUp() override
    {
        // The Daemon member has only waited for the Python process to start, not for it to own its
        // name on the bus, so calls made before this could find no service.
        ASSERT_TRUE(eventually([] { return sessionOffers(proxyService); }));
        askProxy(mockInterface, "AddProperties",
                 {compassInterface, QVariantMap{{"HasCompass", false}, {"CompassHeading", -1.0}}});
        // After the interface and the method's name come the signatures of input and output, then
        // the Python body. `self.claimed` exists only once one of these two bodies has run, so
        // `Claimed` can be asked only after a claim or a release.
        askProxy(mockInterface, "AddMethod",
                 {compassInterface, "ClaimCompass", "", "", "self.claimed = True"});
        askProxy(mockInterface, "AddMethod",
                 {compassInterface, "ReleaseCompass", "", "", "self.claimed = False"});
        askProxy(mockInterface, "AddMethod", {compassInterface, "Claimed", "", "b", "ret = self.claimed"});
    }

    [[nodiscard]] bool settlesAt(double pitch, double roll)
    {
        return eventually([&] { return !tilts.empty() && isTilt(tilts.back(), pitch, roll); });
    }

    /// In every test, because Qt looks for it only once.
    Daemon sensorProxy{"/usr/bin/python3", {"-m", "dbusmock", proxyService, compassPath, compassInterface}};
    QTemporaryDir sysfs;
    // The lambda looks into the folder each time it is called, so chips may be added after this
    // object is made. It uses `sysfs`, which therefore has to be declared first and so outlives
    // it.
    GravityMotion motion{[this] { return findIioAccelerometer(sysfs.path()); }};
    Answers<MotionUpdate> tilts;
};

TEST(Tilt, IsTheElevationOfEachAxis)
{
    // Each angle is the elevation of one axis out of the horizontal, not a rotation worked out
    // from two components. For {0, 4.9, 8.487} the length is 9.8 and asin(4.9 / 9.8) is 30 degrees
    // of pitch; a negative x gives a positive roll. In the two upright poses x and z are mere
    // noise of either sign, and the roll must stay 0 instead of jumping with it.
    const struct {
        const char* pose;
        Acceleration gravity;
        double pitch, roll;
    } poses[]{
        {"on its back", {0, 0, 9.8}, 0, 0},
        {"on its face", {0, 0, -9.8}, 0, 0},
        {"top edge raised", {0, 4.9, 8.487}, 30, 0},
        {"right edge lowered", {-4.9, 0, 8.487}, 0, 30},
        {"both", {4.9, -4.9, 6.93}, -30, -30},
        {"upright, a hair forward", {0.003, 9.8, -0.003}, 90, 0},
        {"upright, a hair back", {-0.003, 9.8, 0.003}, 90, 0},
        {"against a wall, on its long edge", {9.651, 1.702, 0}, 10, -80},
    };
    for (const auto& [pose, gravity, pitch, roll] : poses)
        EXPECT_TRUE(isTilt(tiltOf(gravity), pitch, roll)) << pose;
}

TEST_F(SensorsTest, ReadsTheScreensChipWithItsScaleOffsetAndMounting)
{
    // Two decoys come first: a chip with no acceleration at all, and an accelerometer whose label
    // puts it in the base. Taking the second would give no tilt, as only its z is not zero.
    addChip("iio:device0", {{"in_illuminance_raw", "7"}});
    addChip(
        "iio:device1",
        {{"label", "accel-base"}, {"in_accel_x_raw", "0"}, {"in_accel_y_raw", "0"}, {"in_accel_z_raw", "9"}});
    // The offset is added before scaling, and z's own scale goes before the shared one: x = (-480
    // - 10) * 0.01 = -4.9, y = (10 - 10) * 0.01 = 0, z = (8497 - 10) * 0.001 = 8.487. The matrix
    // then gives {y, -x, z} = {0, 4.9, 8.487}, a pitch of 30.
    addChip("iio:device2", {{"in_accel_x_raw", "-480"},
                            {"in_accel_y_raw", "10"},
                            {"in_accel_z_raw", "8497"},
                            {"in_accel_offset", "-10"},
                            {"in_accel_scale", "0.010000"},
                            {"in_accel_z_scale", "0.001000"},
                            {"in_mount_matrix", "0, 1, 0; -1, 0, 0; 0, 0, 1"}});
    ASSERT_TRUE(motion.available());
    motion.subscribe(tilts, tilts.collector());
    EXPECT_TRUE(settlesAt(30, 0));
    EXPECT_TRUE(isTilt(tilts.front(), 30, 0)) << "the first reading is not averaged with nothing";

    // Now x is 0 and y is -4.9 on the chip, which the matrix turns into {-4.9, 0, 8.487}: a roll
    // of 30. The other attributes stay as written above.
    addChip("iio:device2", {{"in_accel_x_raw", "10"}, {"in_accel_y_raw", "-480"}});
    EXPECT_TRUE(settlesAt(0, 30));
}

TEST_F(SensorsTest, InventsNoTiltAndCanBeLeftFromWithinAnUpdate)
{
    EXPECT_FALSE(motion.available());

    // Zero on all axes has no direction, so no angle can be derived from it and no update may
    // come.
    addChip("iio:device0", {{"in_accel_x_raw", "0"}, {"in_accel_y_raw", "0"}, {"in_accel_z_raw", "0"}});
    // Declared before it is assigned because the callback captures it by reference and cancels it
    // while an update is being delivered.
    Connection subscription;
    subscription = motion.subscribe(tilts, [&](const MotionUpdate& tilt) {
        tilts.push_back(tilt);
        subscription.cancel();
    });
    idle(200ms);
    EXPECT_TRUE(tilts.empty());

    // With y and z still 0, gravity lies wholly along x, which is a roll of -90 at any scale.
    // `take` also checks that no second update followed the cancel.
    addChip("iio:device0", {{"in_accel_x_raw", "5"}});
    EXPECT_TRUE(isTilt(tilts.take(), 0, -90));
}

struct LeaningBackend final : QSensorBackend {
    using QSensorBackend::QSensorBackend;

    void start() override
    {
        // Equal y and z with x left at 0 make a pitch of 45 degrees.
        reading->setY(5);
        reading->setZ(5);
        newReadingAvailable();
    }
    void stop() override {}

    // Given null, setReading creates the reading and the backend keeps it, so the pointer is ready
    // before `start` writes through it.
    QAccelerometerReading* reading = setReading<QAccelerometerReading>(nullptr);
};

struct LeaningFactory final : QSensorBackendFactory {
    QSensorBackend* createBackend(QSensor* sensor) override
    {
        // Qt's interface passes a raw pointer and the sensor takes it over, hence the release.
        return std::make_unique<LeaningBackend>(sensor).release();
    }
};

TEST_F(SensorsTest, TakesARealQtAccelerometerButNotTheDummy)
{
    GravityMotion qtMotion{findQtAccelerometer};
    EXPECT_FALSE(qtMotion.available());

    LeaningFactory factory;
    QSensorManager::registerBackend(QAccelerometer::sensorType, "test.leaning", &factory);
    // The same object that found nothing above must find the new backend, so the outcome of the
    // first search may not be kept.
    EXPECT_TRUE(qtMotion.available());
    const Connection subscription = qtMotion.subscribe(tilts, tilts.collector());
    EXPECT_TRUE(settlesAt(45, 0));
    // Qt holds a plain pointer to the local factory. The subscription ends first, then the backend
    // is unregistered, both before `factory` goes out of scope.
    subscription.cancel();
    QSensorManager::unregisterBackend(QAccelerometer::sensorType, "test.leaning");
}

TEST_F(SensorsTest, FollowsTheCompassOnceItHasFoundNorthAndReleasesIt)
{
    SystemCompass compass;
    EXPECT_FALSE(compass.available());
    setCompass("HasCompass", true);
    ASSERT_TRUE(compass.available());

    Answers<HeadingUpdate> headings;
    const Connection subscription = compass.subscribe(headings, headings.collector());
    // The heading is still the -1 from `SetUp`, which must not be passed on as a direction.
    idle(50ms);
    EXPECT_TRUE(headings.empty());
    // 0 is a real heading, due north, and must not be taken for a missing one.
    for (const double heading : {123.5, 0.0}) {
        setCompass("CompassHeading", heading);
        EXPECT_TRUE(
            eventually([&] { return !headings.empty() && headings.back().magneticHeading == heading; }));
    }

    const auto claimed = [] { return askProxy(compassInterface, "Claimed").toBool(); };
    EXPECT_TRUE(claimed());
    subscription.cancel();
    EXPECT_TRUE(eventually(std::not_fn(claimed)));
}

} // namespace
} // namespace tindrel::native
