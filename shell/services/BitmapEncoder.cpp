#include "shell/services/BitmapEncoder.h"

#include "runtime/core/Arithmetic.h"
#include "runtime/devices/Devices.h"
#include "runtime/files/PictureFiles.h"
#include "shell/Main.h"

namespace tindrel::BitmapEncoder {

std::optional<Bytes> encode(const Picture& picture, double quality)
{
    if (ImageEncoder& encoder = *devices().imageEncoder; encoder.available()) {
        if (auto bytes = encoder.encode(picture, quality); bytes && !bytes->empty())
            return bytes;
        Main::showHourGlass(false);
    }
    return encodeJpeg(picture, roundToInt(quality * 100));
}

} // namespace tindrel::BitmapEncoder
