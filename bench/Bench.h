#pragma once

#include "platform/simulated/SimulatedPhone.h"
#include "platform/simulated/TemporaryFolder.h"

namespace tindrel::bench {

inline constexpr PixelSize screenSize{1080, 2400};
inline constexpr PixelSize photoSize{4000, 3000};

/// The phrases of the tiles.
inline constexpr std::string_view tools[]{"Calculator", "Dimensioning",  "Measure", "Leveler", "PlumbBob",
                                          "Compass",    "Stopwatch",     "Timer",   "Torch",   "PictureAlign",
                                          "Magnifier",  "UnitConverter", "Geometry"};

/// Timings of a case's floor and of its work, taken in turns, so that a burst of load on the machine falls
/// on both alike.
class Pairs {
public:
    void add(double floor, double work);

    /// The median of the pairs' ratios, by which the case is judged.
    [[nodiscard]] double ratio() const;
    [[nodiscard]] double floor() const;
    [[nodiscard]] double work() const;

private:
    std::vector<double> floors_;
    std::vector<double> works_;
    std::vector<double> ratios_;
};

/// So many pairs that one burst of load cannot move the median of their ratios far.
inline constexpr int leastPairs = 9;

/// Times the floor and the work in turns, the floor first.
Pairs inTurns(const std::function<double()>& floor, const std::function<double()>& work,
              int pairs = leastPairs);

/// Prints a case's name, its ratio to its floor and its target; the median timings go to standard error.
void report(std::string_view name, const Pairs& pairs, double target);
/// Likewise for a case that divides two figures of other kinds than time.
void report(std::string_view name, double measured, double floor, double target, std::string_view unit);

double millisecondsOf(const Action& work);
/// The median of the measurements.
double median(std::vector<double> measurements);
double median(int runs, const std::function<double()>& measure);

/// The milliseconds in which QPainter draws one full-screen picture.
double frameFloor();

/// A 12-megapixel JPEG with about the detail of a real photo.
const Bytes& photo();

/// The app on a phone of its own, on its home screen. Whatever is done to it is also painted.
class App {
public:
    App();

    sim::SimulatedPhone& phone() { return phone_; }
    /// Holds the phone's private storage and the user's documents.
    [[nodiscard]] std::string dataFolder() const { return data_.path(); }

    /// These end the program when what they look for is not there.
    Rect boxOf(std::string_view phraseOrName);
    void tap(std::string_view phraseOrName);

    void wait(Milliseconds time);
    /// Lets the time up to the next display frame pass.
    void frame();
    /// The mean milliseconds of that many frames, each after `step`, which gets the frame's number.
    double meanFrame(int frames, const std::function<void(int)>& step = {});

    /// From the home screen to the open photo library, and from there to the editor with `photo` in it.
    void openLibrary();
    void pickPhoto();
    void drawLine();

private:
    sim::TemporaryFolder data_;
    sim::SimulatedPhone phone_;
};

void measureFrames();
void measureOpening();
void measureLongLists();
void measurePhotos();
void measureLargestProject();
void measureLaunch();
void measureMemory();

} // namespace tindrel::bench
