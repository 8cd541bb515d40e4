#pragma once

#include "runtime/display/Container.h"

namespace tindrel {

/// A switch with a green face for yes and a red one for no. A click flips it; it raises no event.
class yesNoSceneBulb : public Container {
public:
    yesNoSceneBulb(int initState, std::string_view yesVal, std::string_view noVal);

    /// 1 for yes, 0 for no.
    [[nodiscard]] int getState() const { return yes_.visible() ? 1 : 0; }

private:
    void show(bool yes);

    Container& yes_ = add<Container>();
    Container& no_ = add<Container>();
};

/// The switch with a caption to its left.
class yesNo : public Container {
public:
    struct Options {
        std::string_view titl;
        int initState = 0;
        /// The phrases "Yes" and "No" when empty.
        std::string_view yesValue;
        std::string_view noValue;
        /// The switch ends two margins short of this; by default, of the view's width.
        std::optional<double> maxw;
    };

    explicit yesNo(const Options& options);

    [[nodiscard]] int getState() const { return bulb_.getState(); }

private:
    yesNoSceneBulb& bulb_;
};

} // namespace tindrel
