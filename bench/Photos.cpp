/*
 * Compares importing and saving a photo with the bare JPEG work that each involves. Every run uses
 * a new App and brings it to the step in question before the clock starts.
 */
#include "bench/Bench.h"

#include <QBuffer>
#include <QImage>

namespace tindrel::bench {
namespace {

void encode(const QImage& image, int quality)
{
    QBuffer bytes;
    image.save(&bytes, "jpeg", quality);
}

} // namespace

void measurePhotos()
{
    const QByteArray jpeg = QByteArray::fromStdString(photo());
    const QImage decoded = QImage::fromData(jpeg);
    const QImage thumbnail = decoded.scaled(120, 120);

    const auto bareImport = [&] {
        encode(QImage::fromData(jpeg), 90);
        encode(thumbnail, 50);
    };
    const auto import = [&] {
        App app;
        app.openLibrary();
        const PickAnswer answer{PickAnswer::Outcome::Picked, photo()};
        // Goes to the phone directly, since App::pickPhoto would add a wait and painting to the
        // time.
        return millisecondsOf([&] { std::ignore = app.phone().pick(answer); });
    };
    report("importing a photo", inTurns([&] { return millisecondsOf(bareImport); }, import), 1.5);

    const auto bareSave = [&] {
        encode(decoded, 80);
        encode(thumbnail, 70);
    };
    const auto save = [&] {
        App app;
        app.openLibrary();
        app.pickPhoto();
        app.drawLine();
        app.tap("checkTool");
        // Stops one millisecond short of 500 ms after the tap, so the timed millisecond holds the
        // work due at that moment and not the frames before it.
        app.wait(499ms);
        return millisecondsOf([&] { app.phone().wait(1ms); });
    };
    report("saving a photo", inTurns([&] { return millisecondsOf(bareSave); }, save), 1.5);
}

} // namespace tindrel::bench
