#pragma once

#include "runtime/display/Picture.h"
#include "runtime/files/Files.h"

namespace tindrel {

/// A picture with more pixels is refused by its header, before any memory is taken.
inline constexpr long long mostPicturePixels = 110'000'000;

/// A picture, or why there is none.
struct Decoded {
    /// Out of memory, the same picture may well be read once there is more.
    enum class Failure { None, Unreadable, TooLarge, OutOfMemory };

    Picture picture;
    Failure failure = Failure::None;
};

/// Decodes a JPEG or a PNG as it is stored, whatever its EXIF orientation. One that is cut off is unreadable.
[[nodiscard]] Decoded decodePicture(std::string_view bytes);

/// Reads the file and decodes it.
[[nodiscard]] Decoded readAndDecode(std::string_view locator);

/// Reads and decodes at once: for the app's own pictures. Gives no picture when that fails.
[[nodiscard]] Picture readPicture(std::string_view locator);

/// Reads and decodes as a later event.
Connection loadPicture(Owner& owner, std::string locator, std::function<void(const Decoded&)> done);

/// The EXIF orientation, 2 to 8; 0 for a picture that is upright, has none or cannot be read.
[[nodiscard]] int exifOrientation(std::string_view bytes);

/// The quality runs from 1 to 100. What is transparent comes out white.
[[nodiscard]] std::optional<Bytes> encodeJpeg(const Picture& picture, int quality);

} // namespace tindrel
