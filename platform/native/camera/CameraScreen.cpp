/*
 * Takes a photo by showing a camera's frames in a viewfinder and encoding the one the user picks.
 * `pick` connects a camera and gives it to a `Shooting`, which ends by shutter, by cancel or
 * because no frame came. All three go through `finish`, which works out the answer on a worker and
 * delivers it as a later event. Only one request runs at a time.
 */
#include "platform/native/camera/CameraScreen.h"

#include "platform/native/Worker.h"
#include "platform/native/camera/Viewfinder.h"
#include "runtime/files/PictureFiles.h"

#include <QTimer>

#include <algorithm>

namespace tindrel::native {
namespace {

using enum PickAnswer::Outcome;

/// High, because the app encodes the photo once more.
constexpr int jpegQuality = 95;

bool takesPhotos(const CameraInfo& camera)
{
    // A camera that is only a flash LED has no preview modes and is left out here.
    return camera.position == CameraPosition::Back && !camera.previewModes.empty();
}

/// In its largest mode: the photo is one of the viewfinder's frames.
std::unique_ptr<Camera> connectForPhotos(CameraService& service)
{
    for (const CameraInfo& camera : service.cameras()) {
        if (!takesPhotos(camera))
            continue;
        // `takesPhotos` has made sure that the list is not empty, as `max` requires.
        const CameraMode largest = std::ranges::max(camera.previewModes, {}, [](const CameraMode& mode) {
            return mode.size.width * mode.size.height;
        });
        // A camera that does not connect is passed over for the next one.
        if (auto connected = service.connect(camera, {.previewMode = largest, .cameraMode = largest}))
            return connected;
    }
    return nullptr;
}

PickAnswer answerFor(const Picture& photo)
{
    // The viewfinder reports a cancel as an empty picture.
    if (!photo)
        return {Cancelled};
    auto jpeg = encodeJpeg(photo, jpegQuality);
    return jpeg ? PickAnswer{Picked, std::move(*jpeg)} : PickAnswer{Failed};
}

} // namespace

/// One request, from the first frame to the answer.
class CameraScreen::Shooting final : public Owner {
public:
    /// `done` comes as a later event, and has to destroy this.
    Shooting(std::unique_ptr<Camera> camera, Milliseconds patience,
             std::function<void(const PickAnswer&)> done)
        : camera_(std::move(camera)), done_(std::move(done))
    {
        silence_.callOnTimeout([this] { finish([] { return PickAnswer{Failed}; }); });
        // Limits the wait for the first frame only: frames stop the timer and nothing starts it
        // again.
        silence_.start(patience);
        camera_->onFrame({*this, [this](const Picture& frame) {
                              silence_.stop();
                              viewfinder_.setFrame(frame);
                          }});
        viewfinder_.open();
    }

private:
    void finish(const std::function<PickAnswer()>& result)
    {
        // Releases the camera and marks the request as finished in one step. A second click, or a
        // cancel after the shutter, finds null and does nothing, so there is one answer.
        if (!std::exchange(camera_, nullptr))
            return;
        // Hidden and not destroyed, because this call can come from one of the window's own event
        // handlers.
        viewfinder_.hide();
        // The worker gets a copy of `done_`, which therefore survives when the call destroys this
        // object.
        worker_.run(result, done_);
    }

    std::unique_ptr<Camera> camera_;
    std::function<void(const PickAnswer&)> done_;
    QTimer silence_;
    Viewfinder viewfinder_{[this](const Picture& photo) { finish([photo] { return answerFor(photo); }); }};
    // Last, so that it is destroyed first and a job in hand ends while the other members still
    // exist.
    Worker worker_;
};

CameraScreen::CameraScreen(CameraService& cameras, Milliseconds patience)
    : cameras_(cameras), patience_(patience)
{
}

// Defined here because `Shooting` has to be a complete type for its pointer to delete it.
CameraScreen::~CameraScreen() = default;

bool CameraScreen::available()
{
    return std::ranges::any_of(cameras_.cameras(), takesPhotos);
}

void CameraScreen::pick(const Callback<const PickAnswer&>& answer)
{
    // A request made during another one connects nothing and fails at once, inside this call.
    auto camera = shooting_ ? nullptr : connectForPhotos(cameras_);
    if (!camera) {
        answer({Failed});
        return;
    }
    shooting_ =
        std::make_unique<Shooting>(std::move(camera), patience_, [this, answer](const PickAnswer& result) {
            // Cleared before the answer goes out, so that the receiver can call `pick` again
            // straight away.
            shooting_.reset();
            answer(result);
        });
}

} // namespace tindrel::native
