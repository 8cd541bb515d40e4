#pragma once

#include "runtime/display/Container.h"

namespace tindrel {

/// Green confirms, red cancels.
enum class ButtonType { G, R };

/// A white caption on a touch area without a face. Its owner listens for the tap.
class EmptyButton : public Container {
public:
    EmptyButton(std::string_view txt, double w, double h);
};

/// A rounded push button, SIZE(200) wide by default. Its owner listens for the tap or the click.
class BigButton : public Container {
public:
    BigButton(std::string_view txt, ButtonType typ, std::optional<double> w = {});
};

/// A square-cornered push button that raises `ListingsEvents::SELECT_PRESSED` with its id in `ID`.
class SmallHollowButton : public Container {
public:
    SmallHollowButton(std::string_view txt, ButtonType typ, int id, std::optional<double> w = {});
};

} // namespace tindrel
