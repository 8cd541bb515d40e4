#pragma once

#include "dimensioning/import/BitmapEvents.h"
#include "runtime/devices/Pickers.h"

namespace tindrel {

/// Fetches one photo into the temporary picture. Each reader is a `resident`, since the system's screen
/// may answer long after the screen that asked has gone.
class PhotoReader : public Owner {
public:
    /// Answered by one of the `BitmapEvents`.
    virtual void takeImage() = 0;

    /// The "main dispatcher", on which the answers are raised.
    EventDispatcher maindispecer;

protected:
    /// Opens the source, after asking for its permission if need be.
    void pickFrom(PictureSource& source);
    virtual void receive(const PickAnswer& answer) = 0;

    void deliver(const Bytes& photo, int orientation, std::string_view analyticsAction);
    void fail(std::string reason);

    [[nodiscard]] Callback<const PickAnswer&> onAnswer();

private:
    void cancel();
};

/// The system's camera screen. Its photos are taken as they come, whatever their orientation says.
class readFromCameraNew : public PhotoReader {
public:
    void takeImage() override;

private:
    void receive(const PickAnswer& answer) override;
};

/// The photo library, or a file picker where there is none.
class readFromGalleryNew : public PhotoReader {
public:
    void takeImage() override;

private:
    void receive(const PickAnswer& answer) override;
};

} // namespace tindrel
