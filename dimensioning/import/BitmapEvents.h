#pragma once

#include "runtime/core/Events.h"

#include <string>

namespace tindrel {

/// The answer of the camera reader or the library reader.
struct BitmapEvents {
    using Type = EventType<BitmapEvents>;
    /// The photo is in the temporary picture, and its orientation in `G::LoadedImageO`.
    static constexpr Type BITMAP_TEMP_CREATED{"BITMAP_TEMP_CREATED"};
    static constexpr Type BITMAP_TEMP_ERROR{"BITMAP_TEMP_ERROR"};
    /// The user has backed out, or has refused the permission.
    static constexpr Type BITMAP_CANCELLED{"BITMAP_CANCELLED"};

    Type type;
    /// Of an error: what to tell the user.
    std::string error_reason;
};

} // namespace tindrel
