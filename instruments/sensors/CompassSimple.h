#pragma once

#include "instruments/Artwork.h"
#include "shell/home/ToolScreen.h"

namespace tindrel {

/// The compass: a needle ("kazaljka") that points to magnetic north over a fixed dial ("mapa"). The reading
/// is the number that the needle points at.
class CompassSimple : public ToolScreen {
public:
    CompassSimple();

private:
    Container& addCentred(const Artwork& artwork, double scale);
};

} // namespace tindrel
