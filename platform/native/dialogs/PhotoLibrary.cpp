/*
 * Lets the user choose an image file and reads it through the worker, so that the answer carries
 * either the bytes or the reason why there are none.
 */
#include "platform/native/dialogs/PhotoLibrary.h"

namespace tindrel::native {
namespace {

using enum PickAnswer::Outcome;

/// Cameras write capitals, and some desktops' dialogs mind the case.
constexpr auto photoFilter = "Images (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)";

PickAnswer read(const QString& path)
{
    auto bytes = readFile(fileLocator(path.toStdString()));
    return bytes ? PickAnswer{Picked, std::move(*bytes)} : PickAnswer{Failed};
}

} // namespace

void PhotoLibrary::pick(const Callback<const PickAnswer&>& answer)
{
    chooser_.ask({.title = "Choose a photo", .filter = photoFilter}, [this, answer](const auto& path) {
        // Failed is kept for a chosen file that cannot be read; without a path, nothing is read at
        // all.
        if (path)
            worker_.run([path] { return read(*path); }, answer);
        else
            answer({Cancelled});
    });
}

} // namespace tindrel::native
