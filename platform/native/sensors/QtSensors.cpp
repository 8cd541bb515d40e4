#include "platform/native/sensors/QtSensors.h"

#include <QAccelerometer>

namespace tindrel::native {
namespace {

/// The first backend that starts. Qt also installs "dummy" ones, which make their readings up.
template <typename QtSensor>
std::unique_ptr<QtSensor> findReal()
{
    for (const QByteArray& backend : QSensor::sensorsForType(QtSensor::sensorType)) {
        if (backend.startsWith("dummy"))
            continue;
        auto sensor = std::make_unique<QtSensor>();
        sensor->setIdentifier(backend);
        if (sensor->start()) {
            sensor->stop();
            return sensor;
        }
    }
    return nullptr;
}

/// Not from within the backend, which reports while it starts and does not expect to be stopped meanwhile.
void onReading(QSensor& sensor, Action action)
{
    const auto whileActive = [&sensor, action = std::move(action)] {
        if (sensor.isActive())
            action();
    };
    QObject::connect(&sensor, &QSensor::readingChanged, &sensor, whileActive, Qt::QueuedConnection);
}

class QtAccelerometer final : public Accelerometer {
public:
    explicit QtAccelerometer(std::unique_ptr<QAccelerometer> sensor) : sensor_(std::move(sensor))
    {
        sensor_->setDataRate(readingsPerSecond);
        onReading(*sensor_, [this] {
            const QAccelerometerReading& reading = *sensor_->reading();
            Reader{reader_}({reading.x(), reading.y(), reading.z()});
        });
    }

    void start(Reader reader) override
    {
        reader_ = std::move(reader);
        sensor_->start();
    }

    void stop() override { sensor_->stop(); }

private:
    std::unique_ptr<QAccelerometer> sensor_;
    Reader reader_;
};

} // namespace

std::unique_ptr<Accelerometer> findQtAccelerometer()
{
    auto sensor = findReal<QAccelerometer>();
    return sensor ? std::make_unique<QtAccelerometer>(std::move(sensor)) : nullptr;
}

bool SystemCompass::available()
{
    if (!compass_) {
        compass_ = findReal<QCompass>();
        if (compass_)
            onReading(*compass_, [this] { report(); });
    }
    return compass_ != nullptr;
}

void SystemCompass::start()
{
    if (available())
        compass_->start();
}

void SystemCompass::stop()
{
    if (compass_)
        compass_->stop();
}

void SystemCompass::report()
{
    // Until the sensor has found north, the system reports -1.
    if (const double azimuth = compass_->reading()->azimuth(); azimuth >= 0)
        publish({.magneticHeading = azimuth});
}

} // namespace tindrel::native
