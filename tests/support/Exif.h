#pragma once

#include "runtime/files/Files.h"

namespace tindrel {

/// The JPEG with an EXIF segment that holds the orientation and, like a thumbnail, an end marker.
inline Bytes withOrientation(Bytes jpeg, int orientation)
{
    using namespace std::string_literals;
    const Bytes exif = "Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0"s +
                       static_cast<char>(orientation) + "\0\0\0\0\0\0\xFF\xD9"s;
    return jpeg.insert(2, "\xFF\xE1\0"s + static_cast<char>(exif.size() + 2) + exif);
}

} // namespace tindrel
