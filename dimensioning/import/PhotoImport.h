#pragma once

#include "dimensioning/import/PhotoReaders.h"
#include "runtime/files/PictureFiles.h"

namespace tindrel {

/// Makes a project of a photo and opens the editor on it. It is a `resident`: a photo that arrives after
/// the project list was left is still imported.
class PhotoImport : public Owner {
public:
    /// Only the reader that was started last is heard, and only once.
    void start(PhotoReader& reader);

private:
    void stopListening();
    /// The temporary picture has changed: decodes it.
    void CHNG();
    void store(const Decoded& decoded);

    Connection onPhoto_;
    Connection onError_;
};

} // namespace tindrel
