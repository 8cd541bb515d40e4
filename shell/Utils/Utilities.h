#pragma once

// The functions of `Utilities`, which screens call by their bare names. `dornakUtils` is the class library
// that the apps of the product family share.

#include "runtime/core/Arithmetic.h"
#include "runtime/display/DisplayObject.h"
#include "shell/Utils/Lengths.h"
#include "shell/Utils/Numbers.h"
#include "shell/Utils/Texts.h"

namespace tindrel::inline dornakUtils::inline Utilities {

/// Places the object and hands it back: `auto& label = makePosition(add(...), x, y)`.
template <std::derived_from<DisplayObject> T>
T& makePosition(T& object, double x, double y)
{
    object.setPosition({x, y});
    return object;
}

} // namespace tindrel::inline dornakUtils::inline Utilities
