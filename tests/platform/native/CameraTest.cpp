/*
 * Tests the way of a webcam picture from video frame to JPEG, and an LED used as a torch. Frames
 * with one white quarter go into the feed, which hands on pictures lying on their side, and the
 * camera screen gives them upright to whoever asked. The torch tests work on a temporary folder
 * laid out like sysfs, and the screen tests on a webcam that they feed themselves.
 */
#include "platform/native/camera/CameraScreen.h"
#include "platform/native/camera/FrameFeed.h"
#include "platform/native/camera/SystemCameras.h"
#include "runtime/files/PictureFiles.h"
#include "tests/platform/native/support/Desktop.h"

#include <QGuiApplication>
#include <QTest>
#include <QWindow>

namespace tindrel::native {
namespace {

using enum PickAnswer::Outcome;

/// As a webcam sends it: upright, and here white in its top left quarter.
QVideoFrame webcamFrame(QSize size)
{
    QVideoFrame frame(QVideoFrameFormat(size, QVideoFrameFormat::Format_YUYV));
    frame.map(QVideoFrame::WriteOnly);
    for (int y = 0; y < size.height(); ++y) {
        // Rows may be padded, so each starts at a multiple of bytesPerLine. In YUYV a pixel is a
        // brightness byte and a colour byte: 235 is white, 16 is black and 128 is no colour.
        uchar* pixel = frame.bits(0) + y * frame.bytesPerLine(0);
        for (int x = 0; x < size.width(); ++x) {
            *pixel++ = x < size.width() / 2 && y < size.height() / 2 ? 235 : 16;
            *pixel++ = 128;
        }
    }
    frame.unmap();
    return frame;
}

bool isWhite(const Picture& picture, QPointF share)
{
    const QImage& image = picture.image();
    return qGray(image.pixel(QPointF(share.x() * image.width(), share.y() * image.height()).toPoint())) > 200;
}

void expectUpright(const Picture& picture, PixelSize size)
{
    ASSERT_EQ(picture.size(), size);
    // The white quarter lies in one corner, so these points tell the four turns apart, and a
    // mirrored picture too.
    EXPECT_TRUE(isWhite(picture, {0.25, 0.25}));
    EXPECT_FALSE(isWhite(picture, {0.75, 0.25}) || isWhite(picture, {0.25, 0.75}));
}

TEST(FrameFeed, GivesFramesThatAQuarterTurnClockwiseBringsUpright)
{
    Answers<Picture> frames;
    FrameFeed feed(frames.callback());
    feed.sink().setVideoFrame(webcamFrame({64, 48}));
    const Picture lying = frames.take();

    EXPECT_FALSE(lying.image().hasAlphaChannel());
    EXPECT_EQ(lying.size(), lyingSize({64, 48}));
    expectUpright(lying.turned(1), {64, 48});
    // The upright top left quarter is at the bottom left while lying. Turning clockwise takes (x,
    // y) to (1 - y, x), so (0.25, 0.875) comes to (0.125, 0.25).
    EXPECT_TRUE(isWhite(lying, {0.25, 0.875}));
    EXPECT_EQ(uprightPoint({0.25, 0.875}), QPointF(0.125, 0.25));

    QVideoFrame sideways = webcamFrame({64, 48});
    // The frame asks for a quarter turn clockwise and the feed lays it a quarter turn back, so the
    // pixels come out as they went in.
    sideways.setRotationAngle(QVideoFrame::Rotation90);
    feed.sink().setVideoFrame(sideways);
    expectUpright(frames.take(), {64, 48});
}

TEST(FrameFeed, SkipsToTheNewestFrameAndMayGoAtAnyTime)
{
    Answers<Picture> frames;
    std::optional<FrameFeed> feed(frames.callback());
    // 16 frames are pushed in one go, and two come through, the second being the newest. That one
    // is 40 high, which is its width when lying.
    for (int height = 10; height <= 40; height += 2)
        feed->sink().setVideoFrame(webcamFrame({64, height}));
    EXPECT_TRUE(eventually([&] { return !frames.empty() && frames.back().width() == 40; }));
    EXPECT_EQ(frames.size(), 2U);

    feed->sink().setVideoFrame(webcamFrame({64, 48}));
    feed.reset();
    idle(50ms);
    EXPECT_EQ(frames.size(), 2U);
}

class TorchTest : public testing::Test {
protected:
    QString addLed(const QString& name)
    {
        // The brightness file is not created here. A test that writes it gets an LED that is set
        // directly; without it the request goes to the login manager.
        writeTo(sysfs.filePath("class/leds/" + name + "/max_brightness"), "15\n");
        return sysfs.filePath("class/leds/" + name + "/brightness");
    }

    std::unique_ptr<Camera> connectLast()
    {
        const auto found = cameras.cameras();
        return found.empty() ? nullptr : cameras.connect(found.back(), {});
    }

    QTemporaryDir sysfs;
    SystemCameras cameras{sysfs.path()};
};

TEST_F(TorchTest, LightsTheFlashLedWithoutACameraAndLeavesItDark)
{
    const auto webcams = cameras.cameras().size();
    writeTo(addLed("input3::capslock"), "0");
    EXPECT_EQ(cameras.cameras().size(), webcams);
    EXPECT_EQ(cameras.connect({.id = "unplugged"}, {}), nullptr);

    const QString brightness = addLed("white:flash");
    writeTo(brightness, "0");
    auto camera = connectLast();
    ASSERT_TRUE(camera && camera->hasTorch());
    // An LED alone counts as a camera with a torch, but no picture can be taken with it.
    EXPECT_EQ(CameraScreen{cameras}.available(), webcams > 0);

    camera->setTorch(true);
    EXPECT_EQ(contentsOf(brightness), "15");
    camera.reset();
    EXPECT_EQ(contentsOf(brightness), "0");
}

TEST_F(TorchTest, AsksTheLoginManagerWhenItMayNotWrite)
{
    FakeService loginManager("org.freedesktop.login1");
    addLed("white:flash");
    addLed("white:torch");
    // The camera is a temporary and ends with this statement, which accounts for the second call,
    // with brightness 0. Of the two LEDs, the one named torch is used.
    connectLast()->setTorch(true);

    ASSERT_TRUE(eventually([&] { return loginManager.calls.size() == 2; }));
    EXPECT_EQ(loginManager.calls[0].signature(), "ssu");
    EXPECT_EQ(loginManager.calls[0].arguments(), (QVariantList{"leds", "white:torch", 15U}));
    EXPECT_EQ(loginManager.calls[1].arguments().last(), 0U);
}

/// One webcam, whose frames the test pushes.
struct Webcam final : CameraService {
    // The feed belongs to the webcam and exists from onFrame() until the camera is released, so
    // the tests read it as the sign that the camera is in use.
    struct Connected final : Camera {
        explicit Connected(std::optional<FrameFeed>& feed) : feed(feed) {}
        ~Connected() override { feed.reset(); }

        void onFrame(Callback<const Picture&> callback) override { feed.emplace(callback); }
        bool hasTorch() override { return false; }
        void setTorch(bool /*on*/) override {}
        bool supports(FocusMode /*mode*/) override { return false; }
        void setFocusMode(FocusMode /*mode*/) override {}
        void setFocusPoint(Point /*point*/) override {}

        std::optional<FrameFeed>& feed;
    };

    std::vector<CameraInfo> cameras() override
    {
        // The largest mode stands in the middle, so that simply taking the first or the last would
        // show.
        return {{.previewModes = {{"small", {48, 64}}, {"large", {240, 320}}, {"medium", {120, 160}}}}};
    }

    std::unique_ptr<Camera> connect(const CameraInfo& /*camera*/, const CameraRequest& request) override
    {
        mode = request.previewMode.name;
        return std::make_unique<Connected>(feed);
    }

    std::string mode;
    std::optional<FrameFeed> feed;
};

class CameraScreenTest : public testing::Test {
protected:
    static void tapBar(double shareOfWidth)
    {
        if (QWindow* const window = QGuiApplication::modalWindow())
            QTest::mouseClick(window, Qt::LeftButton, {},
                              QPointF(window->width() * shareOfWidth, window->height() * 0.92).toPoint());
    }

    Webcam webcam;
    Answers<PickAnswer> answers;
};

TEST_F(CameraScreenTest, TheShutterGivesAnUprightJpegOnceThereIsAPicture)
{
    CameraScreen screen(webcam, 1h);
    screen.pick(answers.callback());
    tapBar(0.5);
    ASSERT_TRUE(webcam.feed);
    EXPECT_EQ(webcam.mode, "large");

    webcam.feed->sink().setVideoFrame(webcamFrame({320, 240}));
    // The frame can reach the screen some time after it was pushed, so the shutter is tapped until
    // a tap takes and the camera is released.
    EXPECT_TRUE(eventually([&] {
        tapBar(0.5);
        return !webcam.feed;
    }));
    const PickAnswer answer = answers.take();
    EXPECT_EQ(answer.outcome, Picked);
    expectUpright(decodePicture(answer.bytes).picture, {320, 240});
}

TEST_F(CameraScreenTest, EveryWayOutAnswersOnceAndReleasesTheCamera)
{
    CameraScreen screen(webcam, 1h);
    for (const Action& leave : {Action{[] { tapBar(0.18); }}, Action{[] {
                                    QTest::keyClick(QGuiApplication::modalWindow(), Qt::Key_Escape);
                                }},
                                Action{[] { QGuiApplication::modalWindow()->close(); }}}) {
        screen.pick(answers.callback());
        leave();
        EXPECT_EQ(answers.take().outcome, Cancelled);
        EXPECT_FALSE(webcam.feed || QGuiApplication::modalWindow());
    }

    // The second argument limits the wait for a picture. The hour used above keeps that failure
    // out of the other cases.
    CameraScreen impatient(webcam, 10ms);
    impatient.pick(answers.callback());
    EXPECT_EQ(answers.take().outcome, Failed);
    EXPECT_FALSE(webcam.feed || QGuiApplication::modalWindow());
}

} // namespace
} // namespace tindrel::native
