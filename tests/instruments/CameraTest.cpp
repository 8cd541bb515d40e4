#include "instruments/camera/CameraConnection.h"
#include "platform/simulated/SimulatedCamera.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Snapshot.h"
#include "shell/Lang/Lang.h"
#include "shell/Utils/Texts.h"
#include "tests/support/AppTest.h"

namespace tindrel {
namespace {

using namespace testing;

constexpr Color red = 0xFF0000;
constexpr Color blue = 0x0000FF;
/// The middle of the area below the header.
constexpr Point viewCenter{240, 421};

TEST(CameraModes, TheLargestBelowTheLimitWins)
{
    // The areas are 76,800, 307,200 twice, 786,432 and 345,600. Under 308,000 both vga and upright
    // qualify with the same area, and vga, listed first, is expected. The limit itself is
    // excluded: 640 * 480 rules out vga and leaves small. If nothing fits, the result has an empty
    // size.
    const CameraMode modes[]{{"small", {320, 240}},
                             {"vga", {640, 480}},
                             {"upright", {480, 640}},
                             {"xga", {1024, 768}},
                             {"wide", {720, 480}}};
    EXPECT_EQ(largestModeBelow(modes, 308'000).name, "vga");
    EXPECT_EQ(largestModeBelow(modes, 6'000'000).name, "xga");
    EXPECT_EQ(largestModeBelow(modes, 640 * 480).name, "small");
    EXPECT_EQ(largestModeBelow(modes, 100).size, PixelSize{});
}

/// A front camera and three back ones, of which the first refuses. None lists a mode.
class AwkwardCameras : public CameraService {
public:
    explicit AwkwardCameras(sim::Hardware& hardware) : simulated_(hardware) {}

    std::vector<CameraInfo> cameras() override
    {
        return {{"front", CameraPosition::Front}, {"busy"}, {"free"}, {"spare"}};
    }

    // The id is noted before the answer, so refused attempts are recorded too. A refusal is a null
    // camera; the other requests go on to the simulated service.
    std::unique_ptr<Camera> connect(const CameraInfo& camera, const CameraRequest& request) override
    {
        asked.push_back(camera.id);
        return camera.id == "busy" ? nullptr : simulated_.connect(camera, request);
    }

    Lines asked;

private:
    sim::SimulatedCameras simulated_;
};

/// One back camera, which another program films with: it connects, and fails as it starts, or that much
/// later.
class CameraInUse : public CameraService {
public:
    explicit CameraInUse(Milliseconds failsAfter = 0ms) : failsAfter_(failsAfter) {}

    std::vector<CameraInfo> cameras() override { return {{"back"}}; }

    // Connecting succeeds here whatever is asked for, so the caller learns of the trouble only
    // through the failure callback.
    std::unique_ptr<Camera> connect(const CameraInfo& /*camera*/, const CameraRequest& /*request*/) override
    {
        return std::make_unique<Taken>(failsAfter_);
    }

private:
    class Taken final : public Camera, Owner {
    public:
        explicit Taken(Milliseconds failsAfter) : failsAfter_(failsAfter) {}

        // Asking for frames only starts the wait for the failure; no frame is ever delivered. The
        // callback is looked up when the time is up, so onFailure may be called after onFrame but
        // must have been called by then.
        void onFrame(Callback<const Picture&> /*callback*/) override
        {
            after(failsAfter_, [this] { failed_(); });
        }
        void onFailure(const Callback<>& callback) override { failed_ = callback; }
        bool hasTorch() override { return false; }
        void setTorch(bool /*on*/) override {}
        bool supports(FocusMode /*mode*/) override { return false; }
        void setFocusMode(FocusMode /*mode*/) override {}
        void setFocusPoint(Point /*point*/) override {}

    private:
        Milliseconds failsAfter_;
        Callback<> failed_;
    };

    Milliseconds failsAfter_;
};

class CameraTest : public AppTest {
protected:
    /// The camera sees 480 x 640 of blue, and a red square of 20 that has its top-left corner in the middle.
    void open(std::string_view tile)
    {
        Shape scene;
        scene.fill(Path::rectangle({240, 320, 20, 20}), {red});
        hardware().cameraView = snapshot(scene, {.size = {480, 640}, .background = blue});
        tapPhrase(tile);
        // The picture is set up only 500 ms after the tap. Emptying the log afterwards leaves the
        // test with nothing but its own events.
        wait(500ms);
        log();
    }

    void expectZoom(double zoom)
    {
        // The 640 rows of the frame fill the 746 pixels below the header, so at zoom 1 the
        // square's side is 20 x 746 / 640 = 23.3 pixels, and at zoom 2 it is 46.6. Points at 85%
        // and 115% of the diagonal bracket the far corner. The blue point by the left edge shows
        // that the picture reaches that far.
        const double side = 20 * zoom * 746 / 640;
        EXPECT_EQ(colorAt(viewCenter + Point{side, side} * 0.85), red);
        EXPECT_EQ(colorAt(viewCenter + Point{side, side} * 1.15), blue);
        EXPECT_EQ(colorAt({2, 700}), blue);
    }

    /// Of the missing device: one dialog, however many devices are missing.
    long messages() { return std::ranges::count(texts("Level5"), getLang("HardwareNotSupported")); }
};

TEST_F(CameraTest, TheMagnifierZoomsAboutTheMiddleWhenTheKnobIsLetGo)
{
    open("Magnifier");
    expectZoom(2);
    phone().down(boxOfNamed("knob").center());
    // Dragging alone must leave the zoom at 2; only the release applies the new value.
    phone().move({479, 760});
    expectZoom(2);
    phone().up({479, 760});
    expectZoom(8);
}

TEST_F(CameraTest, TheZoomLabelsStandOnALightGroundInAnyPicture)
{
    open("Magnifier");
    // The picture behind the label is pure blue, with no red in it, so a high red value can come
    // only from the label's own ground.
    EXPECT_GT(colorAt(boxOf("x 8").center()) >> 16, 0xA0);
}

TEST_F(CameraTest, TheCrossTurnsAgainstThePitch)
{
    open("PictureAlign");
    expectZoom(1);
    // A pitch beyond 90 is folded back before its sign is turned: 100 becomes 80 and so -80. The
    // point at the opposite angle must stay blue, or a cross turned the wrong way would pass.
    for (const auto& [pitch, rotation] : {std::pair{100, -80}, {-10, 10}}) {
        phone().tilt(pitch, 0);
        EXPECT_NE(colorAt(viewCenter + polar(200, rotation)), blue);
        EXPECT_EQ(colorAt(viewCenter + polar(200, -rotation)), blue);
    }
}

TEST_F(CameraTest, ATapFocusesOnThatSpotOfTheFrame)
{
    open("PictureAlign");
    // The picture is 559.5 x 746 on the screen, and the frame's top row is its right edge.
    phone().tap(viewCenter + Point{559.5 / 4, -746.0 * 3 / 8});
    phone().tap(viewCenter);
    // Matches one log entry: the event's name and two values, whose own names are ignored. The
    // first tap lies 3/8 of the height above the middle, so 1/8 from the top, and a quarter of the
    // width from the right edge. In the turned frame those become x = 0.125 and y = 0.25.
    const auto at = [](double x, double y) {
        const auto near = [](double value) { return Pair(_, VariantWith<double>(DoubleNear(value, 1e-6))); };
        return FieldsAre("focus", ElementsAre(near(x), near(y)));
    };
    EXPECT_THAT(phone().takeLog(), ElementsAre(at(0.125, 0.25), at(0.5, 0.5)));
}

TEST_F(CameraTest, TheFirstWillingBackCameraFillsTheViewWhateverSizeItSends)
{
    const auto& cameras = devices().cameras.install<AwkwardCameras>(hardware());
    open("PictureAlign");
    // The front camera is never asked, and the search ends at the first one that connects, so
    // spare is not tried.
    EXPECT_THAT(cameras.asked, ElementsAre("busy", "free"));
    expectZoom(1);
}

TEST_F(CameraTest, ACameraThatRefusesIsToldOfAndTheScreenCloses)
{
    for (const std::string_view tile : {"PictureAlign", "Magnifier"}) {
        for (const bool atOnce : {true, false}) {
            SCOPED_TRACE(std::string{tile} + (atOnce ? ", refused at once" : ", failed as it started"));
            restart();
            // Another program has it.
            std::unique_ptr<Camera> held;
            // Holding this connection is what makes the screen's own attempt fail, so it has to
            // live until the checks are done. It is taken after the restart, from the devices the
            // screen will use.
            if (atOnce) {
                held = devices().cameras->connect(devices().cameras->cameras().back(), {});
                ASSERT_TRUE(held);
            } else {
                devices().cameras.install<CameraInUse>();
            }
            tapPhrase(tile);
            wait(499ms);
            EXPECT_TRUE(showsNamed("back"));
            wait(1ms);
            EXPECT_FALSE(showsNamed("back"));
            EXPECT_TRUE(showsPhrase("HardwareNotSupported"));
            EXPECT_THAT(log(), Not(Contains(HasSubstr("notsupported")))) << "only the sensors are reported";
        }
    }
}

TEST_F(CameraTest, PictureAlignReportsAMissingMotionSensorHoweverItsCameraFares)
{
    // When the camera fails (never, at once for want of one, or as it starts that long after the screen
    // opened), whether there is a motion sensor, when the one message shows and when the screen closes.
    // The picture is set up, and the motion sensor looked for, at 500 ms.
    constexpr std::optional<Milliseconds> works, missing = 0ms;
    // The screen closes 500 ms after the message, whichever device caused it. With a camera
    // failing at 200 ms and no motion sensor, the message shows at 200 and the screen closes at
    // 700; the sensor found missing at 500 is logged but brings no second message.
    const struct {
        std::optional<Milliseconds> cameraFails;
        bool motion;
        Milliseconds says, closes;
    } cases[]{
        {works, false, 500ms, 1000ms}, {missing, false, 0ms, 500ms}, {200ms, false, 200ms, 700ms},
        {700ms, false, 500ms, 1000ms}, {missing, true, 0ms, 500ms},  {200ms, true, 200ms, 700ms},
        {700ms, true, 700ms, 1200ms},
    };
    for (const auto& [cameraFails, motion, says, closes] : cases) {
        SCOPED_TRACE(concat(!cameraFails             ? "a working camera"
                            : cameraFails == missing ? "no camera"
                                                     : std::to_string(cameraFails->count()) + " ms",
                            ", motion ", motion ? "present" : "missing"));
        sim::PhoneOptions options;
        if (!motion)
            options.without.emplace("motion");
        if (cameraFails == missing)
            options.without.emplace("camera");
        restart(options);
        // A failure time of 0 stands for having no camera at all, which the phone's options
        // already arrange. Other times need the failing service, installed after the restart.
        if (cameraFails && cameraFails != missing)
            devices().cameras.install<CameraInUse>(*cameraFails);

        tapPhrase("PictureAlign");
        if (says > 0ms) {
            wait(says - 1ms);
            EXPECT_EQ(messages(), 0);
            wait(1ms);
        }
        EXPECT_EQ(messages(), 1);
        // The waits before and after the message add up to the closing time, so this one ends a
        // millisecond short of it.
        wait(closes - says - 1ms);
        EXPECT_TRUE(showsNamed("back"));
        wait(1ms);
        EXPECT_FALSE(showsNamed("back"));
        wait(1s);
        EXPECT_EQ(messages(), 1);
        EXPECT_THAT(log(), Contains("event notsupported devicemotion").Times(motion ? 0 : 1));
        // One answer must clear everything; a second message hidden under the first would still be
        // counted.
        tapPhrase("OK");
        EXPECT_EQ(messages(), 0);
    }
}

TEST_F(CameraTest, PictureAlignClosedBeforeItsSetUpLooksForNoMotionSensor)
{
    for (const std::string_view camera : {"working", "missing", "failing"}) {
        SCOPED_TRACE(camera);
        sim::PhoneOptions options{.without = {"motion"}};
        if (camera == "missing")
            options.without.emplace("camera");
        restart(options);
        if (camera == "failing")
            devices().cameras.install<CameraInUse>(200ms);
        tapPhrase("PictureAlign");
        // At 300 ms the picture is not yet set up, while the cameras that are missing or fail at
        // 200 ms have already brought their message. The later wait runs past 500 ms, when a
        // forgotten step would look for the sensor.
        wait(300ms);
        // The first back answers the message, where there is one.
        for (int presses = 0; presses < 2 && showsNamed("back"); ++presses)
            phone().back();
        EXPECT_FALSE(showsNamed("back"));
        wait(1s);
        EXPECT_EQ(messages(), 0);
        EXPECT_THAT(log(), Not(Contains(HasSubstr("notsupported"))));
    }
}

TEST_F(CameraTest, TheFlashIconSwapsWithOrWithoutALight)
{
    // Without a torch the icon must still change, while the light stays off. The list of missing
    // devices is empty only in the first case, so it doubles as the expected state of the light.
    for (const auto& options : {sim::PhoneOptions{}, {.without = {"torch"}}}) {
        restart(options);
        open("Magnifier");
        tapNamed("noflash");
        EXPECT_EQ(hardware().torchLit, options.without.empty());
        tapNamed("flash");
        EXPECT_FALSE(hardware().torchLit);
        EXPECT_TRUE(showsNamed("noflash"));
    }
}

} // namespace
} // namespace tindrel
