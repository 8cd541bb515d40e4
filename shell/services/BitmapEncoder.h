#pragma once

#include "runtime/display/Picture.h"
#include "runtime/files/Files.h"

namespace tindrel::BitmapEncoder {

/// The picture as a JPEG, at a quality from 0 to 1: by the device's encoder if it has one that works, and
/// otherwise by the built-in one. Nothing when that fails too.
[[nodiscard]] std::optional<Bytes> encode(const Picture& picture, double quality = 0.6);

} // namespace tindrel::BitmapEncoder
