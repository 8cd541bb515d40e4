#pragma once

#include "runtime/display/Container.h"

namespace tindrel {

/// Whatever the back key can close: a screen, a page, a list or a dialog.
class Scene : public Container {
public:
    /// "Cancel it", the one way to close. A scene that closes clears its slot of `G`; one that refuses
    /// keeps it.
    virtual void cancelit() = 0;
};

} // namespace tindrel
