/*
 * Gives the benchmark cases their shared tools: timing, medians, report lines, and App, which
 * drives the real app on a simulated phone. A case passes two measuring functions to inTurns and
 * the Pairs it gets back to report. App's waits advance the phone's clock while millisecondsOf
 * reads the machine's, so a timed wait costs only the work that it sets off.
 */
#include "bench/Bench.h"

#include "app/Launch.h"
#include "runtime/core/Scheduler.h"
#include "runtime/files/PictureFiles.h"
#include "shell/Lang/Lang.h"

#include <QImage>
#include <QPainter>

#include <iomanip>
#include <iostream>
#include <random>

namespace tindrel::bench {

namespace {

void print(std::string_view name, double ratio, double target, double measured, double floor,
           std::string_view unit)
{
    // The ratio gets two decimals, the target up to four significant digits, so 200 is not printed
    // as 200.00. endl flushes, which keeps the finished lines if a later case ends the program.
    std::cout << name << '\t' << std::fixed << std::setprecision(2) << ratio << '\t' << std::defaultfloat
              << std::setprecision(4) << target << std::endl;
    std::cerr << std::setprecision(4) << "    " << measured << ' ' << unit << " against " << floor << '\n';
}

} // namespace

void Pairs::add(double floor, double work)
{
    floors_.push_back(floor);
    works_.push_back(work);
    ratios_.push_back(work / floor);
}

double Pairs::ratio() const
{
    // Not the same as work() / floor(): the pairs (10, 20), (20, 40) and (10, 30) have the ratios
    // 2, 2 and 3 and so give 2, while the medians 30 and 10 would give 3.
    return median(ratios_);
}

double Pairs::floor() const
{
    return median(floors_);
}

double Pairs::work() const
{
    return median(works_);
}

Pairs inTurns(const std::function<double()>& floor, const std::function<double()>& work, int pairs)
{
    Pairs timings;
    for (int i = 0; i < pairs; ++i) {
        // Stored first, because C++ leaves open in which order two arguments of one call are
        // evaluated.
        const double floorTime = floor();
        timings.add(floorTime, work());
    }
    return timings;
}

void report(std::string_view name, const Pairs& pairs, double target)
{
    print(name, pairs.ratio(), target, pairs.work(), pairs.floor(), "ms");
}

void report(std::string_view name, double measured, double floor, double target, std::string_view unit)
{
    print(name, measured / floor, target, measured, floor, unit);
}

double millisecondsOf(const Action& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> measurements)
{
    std::ranges::sort(measurements);
    // Needs at least one measurement. An even count gives the upper of the two middle values: of
    // four, the third smallest.
    return measurements[measurements.size() / 2];
}

double median(int runs, const std::function<double()>& measure)
{
    std::vector<double> results(static_cast<std::size_t>(runs));
    std::ranges::generate(results, measure);
    return median(std::move(results));
}

double frameFloor()
{
    QImage picture(screenSize.width, screenSize.height, QImage::Format_RGB32);
    picture.fill(Qt::gray);
    QImage screen = picture.copy();
    // The temporary painter is destroyed within the timed statement, so its finishing work is
    // counted too.
    return median(101, [&] { return millisecondsOf([&] { QPainter(&screen).drawImage(0, 0, picture); }); });
}

const Bytes& photo()
{
    static const Bytes jpeg = [] {
        // Made at a sixth of the size, 666 by 500, and then enlarged, so that the noise forms soft
        // grains about six pixels wide. The fixed seed gives every run the same photo.
        QImage grain(photoSize.width / 6, photoSize.height / 6, QImage::Format_RGB32);
        std::mt19937 random(1);
        for (int y = 0; y < grain.height(); ++y) {
            // The noise adds at most 63 to a channel and the gradients reach 166, so no channel
            // exceeds 229 and carries into its neighbour.
            for (int x = 0; x < grain.width(); ++x)
                grain.setPixel(x, y, qRgb(x / 4, y / 3, 90) + (random() & 0x3F3F3FU));
        }
        return encodeJpeg(Picture{grain}.scaled(photoSize), 92).value();
    }();
    return jpeg;
}

// data_ is declared before phone_, so the folder exists before the phone starts and outlives it.
App::App() : phone_({.screen = screenSize, .dataFolder = data_.path()}, launch)
{
    wait(3200ms); // until the banner has come to rest
}

Rect App::boxOf(std::string_view phraseOrName)
{
    const sim::Look look = phone_.look();
    // An object's name wins over a text on the screen; the text is compared in the current
    // language, through getLang.
    for (const auto& sight :
         {sim::topmost(look.named, phraseOrName), sim::topmost(look.texts, getLang(phraseOrName))}) {
        if (sight)
            return sight->box;
    }
    qFatal("%s is not on the screen", std::string{phraseOrName}.c_str());
}

void App::tap(std::string_view phraseOrName)
{
    phone_.tap(boxOf(phraseOrName).center());
    phone_.paint();
}

void App::wait(Milliseconds time)
{
    phone_.wait(time);
    phone_.paint();
}

void App::frame()
{
    wait(Scheduler::frameAfter(phone_.now()) - phone_.now());
}

double App::meanFrame(int frames, const std::function<void(int)>& step)
{
    const double total = millisecondsOf([&] {
        for (int i = 0; i < frames; ++i) {
            if (step)
                step(i);
            frame();
        }
    });
    return total / frames;
}

void App::openLibrary()
{
    tap("Dimensioning");
    tap("AddNewDimensioningProject");
    wait(500ms);
    tap("library");
}

void App::pickPhoto()
{
    std::ignore = phone_.pick({PickAnswer::Outcome::Picked, photo()});
    wait(500ms);
}

void App::drawLine()
{
    tap("lineTool");
    wait(400ms);
    phone_.drag({200, 1000}, {900, 1400}, 100ms);
    tap("lineToolCheck");
    wait(400ms);
}

} // namespace tindrel::bench
