/*
 * Checks which callbacks still run, and when objects are destroyed, as display objects leave the
 * stage. Witnesses and the actions from note() write into one shared diary, which a test compares
 * whole, so a missing, extra or misplaced entry fails it. Time moves on through wait() and
 * sleep(), which lets the tests expect due times exact to the millisecond.
 */
#include "runtime/animation/Tween.h"
#include "runtime/display/Shape.h"
#include "runtime/files/PictureFiles.h"
#include "tests/support/PhoneTest.h"

namespace tindrel {
namespace {

using testing::ElementsAre;

class Lifetime : public PhoneTest {
protected:
    /// Writes down what happens to it.
    struct Witness : Container {
        Witness(Lines& diary, std::string label) : diary(diary), label(std::move(label)), self(this)
        {
            add<Shape>().fill(Path::rectangle({0, 0, 100, 100}), {});
        }
        ~Witness() override { diary.push_back(label + " destroyed"); }
        void addedToStage() override { diary.push_back(label + " added"); }
        void removedFromStage() override { diary.push_back(label + " removed"); }

        Lines& diary;
        std::string label;
        // Empty as soon as the object has been removed, though its destructor runs only later; the
        // first test depends on that gap.
        Weak<Witness> self;
    };

    // The diary is destroyed before the base class, and witnesses still on the stage write to it
    // as they die, so the phone is switched off while it still exists.
    void TearDown() override { switchOff(); }
    Action note(const char* entry)
    {
        return [this, entry] { diary.emplace_back(entry); };
    }

    Lines diary;
};

TEST_F(Lifetime, AHandlerGoesOnAfterRemovingItsOwnScreen)
{
    auto screen = std::make_unique<Witness>(diary, "screen");
    auto& button = screen->add<Witness>(diary, "button");
    button.onTap(button, [&] {
        // Both witnesses leave at once but are destroyed only after the handler returns, so button
        // may still be used below.
        stage().removeAll();
        EXPECT_FALSE(button.self);
        diary.push_back(button.label + " goes on");
        button.after(0ms, note("timer set after leaving"));
    });
    button.onTap(button, note("second listener"));
    stage().add(std::move(screen));

    phone().tap({50, 50});
    // The second listener and the late timer leave no entry. The screen is destroyed first because
    // ~Witness writes before its Container base lets the children go.
    EXPECT_THAT(diary, ElementsAre("screen added", "button added", "screen removed", "button removed",
                                   "button goes on", "screen destroyed", "button destroyed"));
}

TEST_F(Lifetime, EverythingThatCallsBackEndsWithItsOwner)
{
    auto& other = stage().add<Container>();
    auto& owner = stage().add<Container>().add<Container>();
    owner.after(10ms, note("timer"));
    owner.every(10ms, note("ticks"));
    owner.eachFrame(note("frames"));
    // The first argument owns the tween and the second is moved by it; the loss of either one ends
    // it.
    tween(owner, other, Property::X, 100, {.duration = 50ms, .then = note("own tween")});
    tween(other, owner, Property::X, 100, {.duration = 50ms, .then = note("tween of it")});
    loadPicture(owner, "app:/brand/logo.png", [this](const Decoded&) { diary.emplace_back("load"); });
    devices().motion->subscribe(owner, [this](const MotionUpdate&) { diary.emplace_back("motion"); });
    devices().sound->play(owner, "app:/brand/logo.png",
                          [this](const SoundEnd&) { diary.emplace_back("sound"); });
    const Callback<> answer{owner, note("answer")};
    ASSERT_TRUE(devices().motion->running());

    owner.parent()->removeFromParent();
    EXPECT_FALSE(devices().motion->running());
    EXPECT_EQ(hardware().soundsPlaying, 0);
    EXPECT_EQ(phone().runtime().nextDue(), std::nullopt);

    phone().tilt(1, 1);
    wait(5s);
    answer();
    EXPECT_THAT(diary, ElementsAre());
    EXPECT_EQ(other.x(), 0);
}

TEST_F(Lifetime, ANoticeMayRemoveOtherChildren)
{
    struct Saboteur : Container {
        // Runs in the middle of the outer removeAll() and empties the same layer; each notice must
        // still come once.
        void removedFromStage() override { layer->removeAll(); }
        Container* layer = nullptr;
    };
    auto& layer = stage().add<Container>();
    layer.add<Witness>(diary, "first");
    layer.add<Saboteur>().layer = &layer;

    layer.removeAll();
    wait(0ms);
    EXPECT_THAT(diary, ElementsAre("first added", "first removed", "first destroyed"));
}

TEST_F(Lifetime, TimersRunInOrderAndKeepToTheirGrid)
{
    Owner& owner = stage();
    std::vector<long> ticks;
    owner.after(20ms, note("second"));
    owner.after(10ms, note("first"));
    owner.after(20ms, note("third"));
    owner.after(15ms, note("cancelled")).cancel();
    owner.every(100ms, [&] { ticks.push_back(now().count()); });
    int frames = 0;
    const Connection counting = owner.eachFrame([&] { ++frames; });

    wait(250ms);
    EXPECT_EQ(frames, 15);
    counting.cancel();
    phone().sleep(1s);
    wait(50ms);
    EXPECT_THAT(diary, ElementsAre("first", "second", "third"));
    // The tick due at 300 comes late, at 1250, once for all those missed during the sleep; the
    // next is back on the grid at 1300, not at 1350.
    EXPECT_THAT(ticks, ElementsAre(100, 200, 1250, 1300));
}

TEST_F(Lifetime, ANewTweenOfAPropertyReplacesTheRunningOne)
{
    auto& box = stage().add<Container>();
    tween(box, box, Property::X, 100, {.duration = 200ms, .ease = Ease::Linear, .then = note("replaced")});
    tween(box, box, Property::Y, 80,
          {.duration = 200ms, .ease = Ease::Linear, .then = note("other property")});
    wait(100ms);
    EXPECT_EQ(box.position(), (Point{50, 40}));

    tween(box, box, Property::X, -50, {.duration = 205ms, .then = note("arrived")});
    wait(205ms);
    // X arrives 305 ms after the start, between two frames, and still exactly on its end value; Y
    // went on undisturbed and ended at 200 ms.
    EXPECT_EQ(box.position(), (Point{-50, 80}));
    EXPECT_THAT(diary, ElementsAre("other property", "arrived"));
    EXPECT_EQ(phone().runtime().nextDue(), std::nullopt);
}

} // namespace
} // namespace tindrel
