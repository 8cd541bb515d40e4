/*
 * Runs one QGuiApplication on a command line of its own until the Toolkit goes, on Qt's offscreen
 * platform unless a real display is asked for.
 */
#include "platform/simulated/Toolkit.h"

#include <QGuiApplication>

#include <array>

namespace tindrel::sim {

struct Toolkit::Application {
    explicit Application(Display display) : argc(display == Display::None ? 3 : 1) {}

    // Qt keeps these, and may change them.
    std::array<std::string, 3> words{"tindrel-sim", "-platform", "offscreen"};
    // Member order matters: these pointers need the words, and Qt needs both.
    std::array<char*, 4> argv{words[0].data(), words[1].data(), words[2].data(), nullptr};
    int argc;
    QGuiApplication qt{argc, argv.data()};
};

Toolkit::Toolkit(Display display) : application_(std::make_unique<Application>(display)) {}

Toolkit::~Toolkit() = default;

} // namespace tindrel::sim
