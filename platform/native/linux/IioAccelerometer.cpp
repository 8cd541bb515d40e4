/*
 * Finds an accelerometer in sysfs and polls it with a timer, giving each reading in the screen's
 * axes. The finder reads the calibration once and hands it to the object, whose worker then runs
 * measure() for each poll. Results come back through a callback that clears polling_, without
 * which no further read would start.
 */
#include "platform/native/linux/IioAccelerometer.h"

#include "platform/native/Worker.h"
#include "platform/native/linux/Sysfs.h"

#include <QTimer>

#include <algorithm>
#include <numeric>
#include <utility>

namespace tindrel::native {
namespace {

// The position of a name here is also its index in an Acceleration and its column in the mount
// matrix.
constexpr std::array axisNames{"x", "y", "z"};

/// Turns the chip's axes into the screen's: a row for each of the latter.
using MountMatrix = std::array<Acceleration, 3>;

/// What makes the chip's raw counts an acceleration.
struct Calibration {
    Acceleration offset;
    Acceleration scale;
    MountMatrix mount;
};

// Axis 1 with "raw" gives "in_accel_y_raw".
QString attribute(std::size_t axis, const char* what)
{
    return QString("in_accel_%1_%2").arg(axisNames[axis], what);
}

/// An axis has a setting of its own, or shares one with the others.
Acceleration settingOf(const SysfsDevice& device, const char* what, double otherwise)
{
    // For the x scale, "in_accel_x_scale" is tried before "in_accel_scale". The fallback serves
    // when neither can be read, or when the one that was read is not a number.
    Acceleration values{};
    for (std::size_t axis = 0; axis < values.size(); ++axis)
        values[axis] =
            device.number({attribute(axis, what), QString("in_accel_") + what}).value_or(otherwise);
    return values;
}

/// Reads "0, 1, 0; -1, 0, 0; 0, 0, 1". A chip that has no matrix lies as the screen does.
std::optional<MountMatrix> mountOf(const SysfsDevice& device)
{
    const auto text = device.text({"in_accel_mount_matrix", "in_mount_matrix", "mount_matrix"});
    // With the semicolons turned into commas, the nine cells follow one another row by row.
    QStringList cells = text.value_or("1, 0, 0; 0, 1, 0; 0, 0, 1").replace(';', ',').split(',');
    MountMatrix matrix{};
    for (Acceleration& row : matrix) {
        for (double& cell : row) {
            bool isNumber = false;
            // A missing cell counts as unreadable, just like one that is no number, so a short
            // matrix is refused as a whole.
            cell = cells.isEmpty() ? 0 : cells.takeFirst().toDouble(&isNumber);
            if (!isNumber)
                return std::nullopt;
        }
    }
    return matrix;
}

std::optional<Acceleration> measure(const SysfsDevice& device, const Calibration& calibration)
{
    Acceleration chip{};
    for (std::size_t axis = 0; axis < chip.size(); ++axis) {
        const auto raw = device.number({attribute(axis, "raw")});
        if (!raw)
            return std::nullopt;
        // The offset is in raw counts and so is added before scaling: a raw 100 with offset -4 and
        // scale 0.5 gives 48.
        chip[axis] = (*raw + calibration.offset[axis]) * calibration.scale[axis];
    }

    Acceleration screen{};
    // Each row weighs the chip's three axes for one screen axis. With the rows 0, 1, 0; -1, 0, 0;
    // 0, 0, 1 a chip reading of (1, 2, 3) becomes (2, -1, 3).
    std::ranges::transform(calibration.mount, screen.begin(), [&](const Acceleration& row) {
        return std::inner_product(row.begin(), row.end(), chip.begin(), 0.0);
    });
    return screen;
}

bool measuresTheScreen(const SysfsDevice& device)
{
    // A convertible laptop has a second one under its keyboard.
    const bool inBase = device.text({"label", "location"}).value_or("").endsWith("base");
    // All three axes are required, because measure() gives no reading when one is missing.
    return !inBase && device.has(attribute(0, "raw")) && device.has(attribute(1, "raw")) &&
           device.has(attribute(2, "raw"));
}

/// Polls on another thread: each read waits for the chip.
class IioAccelerometer final : public Accelerometer {
public:
    IioAccelerometer(SysfsDevice device, const Calibration& calibration)
        : device_(std::move(device)), calibration_(calibration)
    {
        timer_.callOnTimeout([this] { poll(); });
    }

    void start(Reader reader) override
    {
        reader_ = std::move(reader);
        timer_.start(1000 / readingsPerSecond);
    }

    void stop() override { timer_.stop(); }

private:
    void poll()
    {
        // Drops a tick while a read is still out, so that a slow chip does not build up a queue of
        // reads.
        if (std::exchange(polling_, true))
            return;
        worker_.run([this] { return measure(device_, calibration_); },
                    [this](const std::optional<Acceleration>& reading) {
                        polling_ = false;
                        // A read that was under way when stop() was called still ends here, and
                        // the stopped timer keeps it from the reader. The reader is called as a
                        // copy, so it may call start() and replace reader_.
                        if (reading && timer_.isActive())
                            Reader{reader_}(*reading);
                    });
    }

    // The worker reads this and the calibration while the other thread goes on, so both stay
    // constant.
    const SysfsDevice device_;
    const Calibration calibration_;
    Reader reader_;
    QTimer timer_;
    bool polling_ = false;
    // Declared last and so destroyed first, before the members that its tasks use.
    Worker worker_;
};

} // namespace

std::unique_ptr<Accelerometer> findIioAccelerometer(const QString& sysfs)
{
    for (const SysfsDevice& device : SysfsDevice::allIn(sysfs + "/bus/iio/devices")) {
        // A device with a malformed matrix is passed over, and the search goes on to the next.
        if (const auto mount = measuresTheScreen(device) ? mountOf(device) : std::nullopt) {
            const Calibration calibration{.offset = settingOf(device, "offset", 0),
                                          .scale = settingOf(device, "scale", 1),
                                          .mount = *mount};
            return std::make_unique<IioAccelerometer>(device, calibration);
        }
    }
    return nullptr;
}

} // namespace tindrel::native
