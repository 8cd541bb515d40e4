/*
 * Tries the device's encoder, then the built-in one, and carries a flag from `encodeAnywhere` to
 * `settle`, the half that touches the screen.
 */
#include "shell/services/BitmapEncoder.h"

#include "runtime/core/Arithmetic.h"
#include "runtime/devices/Devices.h"
#include "runtime/files/PictureFiles.h"
#include "shell/Main.h"

namespace tindrel::BitmapEncoder {

std::optional<Bytes> encode(const Picture& picture, double quality)
{
    return settle(encodeAnywhere(picture, quality));
}

Encoding encodeAnywhere(const Picture& picture, double quality)
{
    bool deviceFailed = false;
    if (ImageEncoder& encoder = *devices().imageEncoder; encoder.available()) {
        // An empty result counts as a failure, just like none.
        if (auto bytes = encoder.encode(picture, quality); bytes && !bytes->empty())
            return {std::move(bytes)};
        deviceFailed = true;
    }
    // Quality 0.6 becomes 60. The flag stays false if the device had no encoder to try.
    return {encodeJpeg(picture, roundToInt(quality * 100)), deviceFailed};
}

std::optional<Bytes> settle(Encoding encoding)
{
    if (encoding.deviceFailed)
        Main::showHourGlass(false);
    return std::move(encoding.bytes);
}

} // namespace tindrel::BitmapEncoder
