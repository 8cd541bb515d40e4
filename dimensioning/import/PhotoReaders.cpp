/*
 * Asks a device for a photo and turns the answer into an event on `maindispecer`. `takeImage`
 * chooses the source, `pickFrom` settles the permission, `onAnswer` sorts out a cancelled pick,
 * and the subclass's `receive` ends in `deliver` or `fail`. The photo itself travels by shared
 * state, the temporary file and `G::LoadedImageO`, both written before the event is raised.
 */
#include "dimensioning/import/PhotoReaders.h"

#include "runtime/devices/Devices.h"
#include "runtime/files/PictureFiles.h"
#include "shell/G.h"
#include "shell/Lang/Lang.h"
#include "shell/Main.h"
#include "shell/Utils/FileMan.h"
#include "shell/Utils/Texts.h"
#include "shell/services/Analytics.h"

namespace tindrel {

void PhotoReader::pickFrom(PictureSource& source)
{
    // The lambda holds `source` by reference and may run after this method has returned, so the
    // source must outlive the request.
    const auto goOn = [this, &source](bool granted) {
        if (granted)
            source.pick(onAnswer());
        else
            cancel();
    };
    if (source.permitted())
        goOn(true);
    else
        source.requestPermission({*this, goOn});
}

Callback<const PickAnswer&> PhotoReader::onAnswer()
{
    return {*this, [this](const PickAnswer& answer) {
                if (answer.outcome == PickAnswer::Outcome::Cancelled)
                    cancel();
                else
                    receive(answer);
            }};
}

void PhotoReader::deliver(const Bytes& photo, int orientation, std::string_view analyticsAction)
{
    // Going on would import whatever an earlier photo has left in the temporary picture.
    if (!FileMan::documentSaveFile(photo, FileMan::TempFile)) {
        fail(getLang("ErrorImportingImage"));
        return;
    }
    // Written for every photo, 0 included: a 6 left over from a library photo would otherwise turn
    // the next camera photo.
    G::LoadedImageO = orientation;
    Analytics::setAction("image", analyticsAction);
    maindispecer.dispatch(BitmapEvents{BitmapEvents::BITMAP_TEMP_CREATED});
}

void PhotoReader::fail(std::string reason)
{
    maindispecer.dispatch(BitmapEvents{BitmapEvents::BITMAP_TEMP_ERROR, std::move(reason)});
}

void PhotoReader::cancel()
{
    maindispecer.dispatch(BitmapEvents{BitmapEvents::BITMAP_CANCELLED});
    // `PhotoImport` listens for the other two events only, so the overlay that it put up is taken
    // away here.
    Main::showHourGlass(false);
}

void readFromCameraNew::takeImage()
{
    if (devices().cameraScreen->available())
        pickFrom(*devices().cameraScreen);
    else
        after(100ms, [this] { fail("CAMERA NOT SUPPORTED!"); });
}

void readFromCameraNew::receive(const PickAnswer& answer)
{
    if (answer.outcome == PickAnswer::Outcome::Picked)
        deliver(answer.bytes, 0, "shoted");
    else
        fail("CAMERA ERROR!");
}

void readFromGalleryNew::takeImage()
{
    // The file picker is asked directly, without the permission step, but its answer takes the
    // same way through `onAnswer`.
    if (devices().photoLibrary->available())
        pickFrom(*devices().photoLibrary);
    else
        devices().filePicker->pick({"Images", concat("*.", G::ImageExt, ";")}, onAnswer());
}

void readFromGalleryNew::receive(const PickAnswer& answer)
{
    if (answer.outcome == PickAnswer::Outcome::Picked)
        deliver(answer.bytes, exifOrientation(answer.bytes), "from gallery");
    else
        fail(getLang("ErrorReadingImage"));
}

} // namespace tindrel
