#include "dimensioning/import/PhotoImport.h"

#include "dimensioning/editor/ImageDimensionsSimpleEditToolbox.h"
#include "dimensioning/import/BitmapRotation.h"
#include "dimensioning/storage/Projects.h"
#include "shell/G.h"
#include "shell/Lang/Lang.h"
#include "shell/Main.h"
#include "shell/Utils/FileMan.h"

namespace tindrel {
namespace {

void openEditor(int id)
{
    // A photo that comes late must not push another project's unsaved work off the screen.
    const auto* const editor = dynamic_cast<ImageDimensionsSimpleEditToolbox*>(G::activeStageLevel3.get());
    if (editor && editor->hasUnsavedWork()) {
        Main::Toasting(getLang("ImageImported"));
        return;
    }
    Main::showHourGlass(false);
    G::activeDimensionImage = id;
    Main::openImageDimensionsEdit();
}

} // namespace

void PhotoImport::start(PhotoReader& reader)
{
    stopListening();
    onPhoto_ = listen(reader.maindispecer, BitmapEvents::BITMAP_TEMP_CREATED, [this] { CHNG(); });
    onError_ =
        listen(reader.maindispecer, BitmapEvents::BITMAP_TEMP_ERROR, [this](const BitmapEvents& event) {
            stopListening();
            Main::alertt(event.error_reason);
        });

    // The overlay first: a reader that answers at once takes it away again.
    Main::showHourGlass();
    reader.takeImage();
}

void PhotoImport::stopListening()
{
    onPhoto_.cancel();
    onError_.cancel();
}

void PhotoImport::CHNG()
{
    stopListening();
    loadPicture(*this, FileMan::documentReadFilePath(FileMan::TempFile, "", G::ImageExt),
                [this](const Decoded& decoded) { store(decoded); });
}

void PhotoImport::store(const Decoded& decoded)
{
    if (decoded.failure == Decoded::Failure::OutOfMemory) {
        // The photo is fine, and the user is asked to try again, as for a project that could not be stored.
        Projects::reportFailure("ErrorImportingImage");
        return;
    }
    if (!decoded.picture) {
        const bool tooLarge = decoded.failure == Decoded::Failure::TooLarge;
        Main::alertt(getLang(tooLarge ? "ErrorImageTooLarge" : "ErrorReadingImage"));
        return;
    }

    const auto id = Projects::create(BitmapRotation::rotateImage(decoded.picture));
    if (!id) {
        Projects::reportFailure("ErrorImportingImage");
        return;
    }
    G::activeDimensionImage = *id;
    std::ignore = FileMan::documentFileDelete(FileMan::TempFile); // else the next import replaces it
    after(200ms, [id = *id] { openEditor(id); });
}

} // namespace tindrel
