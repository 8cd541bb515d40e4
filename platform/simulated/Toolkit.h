#pragma once

#include <memory>

namespace tindrel::sim {

/// Qt, which fonts and pictures need. A program has one, for as long as it has simulated phones.
class Toolkit {
public:
    enum class Display { None, Real };

    explicit Toolkit(Display display = Display::None);
    ~Toolkit();

private:
    struct Application;

    std::unique_ptr<Application> application_;
};

} // namespace tindrel::sim
