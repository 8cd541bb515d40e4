/*
 * Times single frames, the opening of tools and long lists, mostly against frameFloor, the cost of
 * drawing one full-screen picture. Each case brings an App into the wanted state untimed and then
 * repeats one movement through inTurns. The long lists are their own floor: the same steps with 20
 * laps and with 1000. Cases that share an App among their runs must leave it fit for the next run.
 */
#include "bench/Bench.h"

#include "runtime/core/Arithmetic.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <optional>

namespace tindrel::bench {
namespace {

void reportFrame(std::string_view name, const std::function<double()>& measure)
{
    report(name, inTurns(frameFloor, measure), 15);
}

/// A flick of the finger, and the frames that follow it.
double flick(App& app, Point from, Point to, int frames)
{
    app.phone().drag(from, to, 100ms);
    return app.meanFrame(frames);
}

void keypadSlide()
{
    App app;
    app.tap("Calculator");
    Point from{900, 1500};
    Point to{200, 1500};
    reportFrame("keypad slide", [&] {
        // Each run reverses the last one, so the keypad slides back and forth instead of stopping
        // at an end. As the points are passed in reverse, the first flick goes from x 900 to 200
        // and the second from 200 to 900.
        std::swap(from, to);
        return flick(app, to, from, 24);
    });
}

void listFling()
{
    App app;
    app.tap("Geometry");
    Point from{500, 1800};
    Point to{500, 1500};
    reportFrame("list fling", [&] {
        std::swap(from, to);
        return flick(app, to, from, 30);
    });
}

void tilting(std::string_view name, std::string_view tool)
{
    App app;
    app.tap(tool);
    reportFrame(name, [&] {
        // Every frame gets new angles, so none can pass without a change: from -20 and 15 in frame
        // 0 to 56.7 and -26.3 in frame 59.
        return app.meanFrame(60, [&](int i) { app.phone().tilt(i * 1.3 - 20, 15 - i * 0.7); });
    });
}

void runningStopwatch()
{
    App app;
    app.tap("Stopwatch");
    app.tap("play");
    reportFrame("running stopwatch", [&] { return app.meanFrame(60); });
}

void draggingALine()
{
    App app;
    app.openLibrary();
    app.pickPhoto();
    app.tap("lineTool");
    app.wait(400ms);
    // The finger stays down through all the runs. Each run jumps back to (400, 1500) and ends at
    // (990, 1264).
    app.phone().down({100, 900});
    reportFrame("dragging a line", [&] {
        return app.meanFrame(60, [&](int i) { app.phone().move({400.0 + 10 * i, 1500.0 - 4 * i}); });
    });
    // Ends the program if the magnifier window is not showing, as the frames would then not have
    // been those of a drag.
    app.boxOf("magnifierWindow");
}

void magnifier()
{
    App app;
    app.tap("Magnifier");
    app.wait(600ms);
    // The view between the header and the banner, which the frame covers twice over.
    const QRect view(0, 121, 1080, 2128);
    QImage picture(2592, 1944, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QImage screen(screenSize.width, screenSize.height, QImage::Format_RGB32);
    const auto turnAndScale = [&] {
        QPainter painter(&screen);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setClipRect(view);
        painter.translate(view.center());
        painter.rotate(90);
        // After the quarter turn the picture's width runs along the view's height, so both axes
        // are scaled by 2 * 2128 / 2592, about 1.64.
        painter.scale(2.0 * view.height() / picture.width(), 2.0 * view.height() / picture.width());
        painter.drawImage(-picture.rect().center(), picture);
    };
    report("magnifier frame",
           inTurns([&] { return millisecondsOf(turnAndScale); },
                   [&] { return millisecondsOf([&] { app.wait(33ms); }); }, 31),
           1.5);
}

struct ListCosts {
    double scrollFrame;
    double lap;
};

/// Records that many laps, timing the last, and then scrolls their list.
ListCosts withLaps(int laps)
{
    App app;
    app.tap("Stopwatch");
    app.tap("play");
    const Point button = app.boxOf("lap").center();
    // Taps the phone directly, without the search and the painting of App::tap. For 20 laps this
    // makes 19; the frame after the loop paints them, so that their cost does not fall on the
    // timed lap.
    for (int i = 1; i < laps; ++i)
        app.phone().tap(button);
    app.frame();
    const double lap = millisecondsOf([&] {
        app.phone().tap(button);
        app.frame();
    });

    app.tap("stop");
    app.phone().down({500, 1500});
    const double scrollFrame = app.meanFrame(60, [&](int i) {
        // The sine's absolute value keeps y between 1200 and 1400, so the list moves to and fro
        // under a finger that never lifts.
        app.phone().move({500, 1400 - 200 * std::abs(std::sin(i / 5.0))});
    });
    return {scrollFrame, lap};
}

} // namespace

void measureFrames()
{
    keypadSlide();
    listFling();
    tilting("level update", "Leveler");
    tilting("plumb update", "PlumbBob");
    runningStopwatch();
    draggingALine();
    magnifier();
}

void measureOpening()
{
    std::optional<std::pair<Pairs, std::string_view>> slowest;
    for (const std::string_view tool : tools) {
        const Pairs pairs = inTurns(frameFloor, [&] {
            // A new app for each run makes every opening a first one; its start lies outside the
            // timed part.
            App app;
            return millisecondsOf([&] { app.tap(tool); });
        });
        // The first tool is always taken, so slowest holds a value when it is reported.
        if (!slowest || pairs.ratio() > slowest->first.ratio())
            slowest.emplace(pairs, tool);
    }
    report(std::string{"opening the slowest tool ("}.append(slowest->second).append(")"), slowest->first,
           200);
}

void measureLongLists()
{
    Pairs scrollFrames;
    Pairs laps;
    for (int i = 0; i < leastPairs; ++i) {
        const ListCosts few = withLaps(20);
        const ListCosts many = withLaps(1000);
        // With the short list as the floor, the ratio tells how much the cost grows with the
        // number of rows.
        scrollFrames.add(few.scrollFrame, many.scrollFrame);
        laps.add(few.lap, many.lap);
    }
    report("scroll frame with 1000 rows", scrollFrames, 2);
    report("recording lap 1000", laps, 2);
}

} // namespace tindrel::bench
