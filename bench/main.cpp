// Measures how fast the app is against the least that each job could cost, at 1080 x 2400. Each line holds
// a case's name, its ratio to that floor and its target. An argument picks one group of cases.

#include "bench/Bench.h"
#include "platform/simulated/Toolkit.h"

int main(int argc, char** argv)
{
    using namespace tindrel::bench;
    constexpr std::pair<std::string_view, void (*)()> groups[]{
        {"frames", measureFrames}, {"opening", measureOpening},         {"lists", measureLongLists},
        {"photos", measurePhotos}, {"projects", measureLargestProject}, {"launch", measureLaunch},
        {"memory", measureMemory},
    };

    const tindrel::sim::Toolkit toolkit;
    for (const auto& [name, measure] : groups) {
        if (argc < 2 || name == argv[1])
            measure();
    }
}
