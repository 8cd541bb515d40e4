#pragma once

#include "runtime/display/Container.h"

namespace tindrel {

/// A short message low on the screen. Touches go through it.
class Toast : public Container {
public:
    explicit Toast(std::string_view text);
};

} // namespace tindrel
