#pragma once

#include "runtime/display/Picture.h"
#include "runtime/files/Files.h"

namespace tindrel::BitmapEncoder {

/// The picture as a JPEG, at a quality from 0 to 1: by the device's encoder if it has one that works, and
/// otherwise by the built-in one. Nothing when that fails too.
[[nodiscard]] std::optional<Bytes> encode(const Picture& picture, double quality = 0.6);

/// What `encodeAnywhere` gives, for `settle` to finish on the app's thread.
struct Encoding {
    std::optional<Bytes> bytes;
    /// The device's encoder failed, and the built-in one stepped in.
    bool deviceFailed = false;
};

// `encode` in two parts, so that pictures can be encoded side by side on worker threads: all but the
// change that it makes to the screen, which may run on any thread, and then that change.

[[nodiscard]] Encoding encodeAnywhere(const Picture& picture, double quality);
[[nodiscard]] std::optional<Bytes> settle(Encoding encoding);

} // namespace tindrel::BitmapEncoder
