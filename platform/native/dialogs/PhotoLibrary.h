#pragma once

#include "platform/native/Worker.h"
#include "platform/native/dialogs/FileChooser.h"
#include "runtime/devices/Pickers.h"

namespace tindrel::native {

/// On a desktop, the user's photos are files.
class PhotoLibrary final : public PictureSource {
public:
    bool available() override { return true; }
    void pick(const Callback<const PickAnswer&>& answer) override;

private:
    FileChooser chooser_;
    Worker worker_;
};

} // namespace tindrel::native
