/*
 * Puts a half protractor against the right edge of the screen, with a bob at its centre and a
 * sideways text field for the pitch. After the constructor only the motion handler changes
 * anything, through references to two children that CONTENTS owns.
 */
#include "instruments/sensors/PlumblineSimple.h"

#include "instruments/Artwork.h"
#include "instruments/Readings.h"
#include "instruments/sensors/Protractor.h"
#include "instruments/sensors/SensorFeeds.h"
#include "shell/services/Analytics.h"

#include <algorithm>

namespace tindrel {
namespace {

/// Turns the bob, which is drawn hanging down, to point left along the horizontal.
constexpr double horizontal = 90;

} // namespace

PlumblineSimple::PlumblineSimple()
{
    const double TOTH = G::M.PROJH - G::header1Height;
    const double radius = std::min(G::M.PROJW - G::formMargin, TOTH / 2);
    const Point center{G::M.PROJW, G::header1Height + TOTH / 2};
    CONTENTS.add<Protractor>(radius, G::SIZE(128)).setPosition(center);

    auto& visakMovie = CONTENTS.add<Container>();
    visakMovie.setName("visak");
    visakMovie.add(drawArtwork(Visak0)).setX(-Visak0.width / 2);
    visakMovie.setScale(radius / Visak0.height);
    visakMovie.setRotation(horizontal);
    visakMovie.setPosition(center);

    auto& txtResV = CONTENTS.add(readingField(G::SIZE(150), 48));
    placeSideways(txtResV, {G::formMargin, G::header1Height + G::formMargin});

    Analytics::pageOpen("karvo plumb_bob");
    followMotion(*this, [&visakMovie, &txtResV](Tilt tilt) {
        // Pitch 0 leaves the bob at 90 and pitch 90 turns it to 0. Pitch 100 folds to 80, which
        // gives 10, so the bob swings back while the text gets the unfolded 100.
        visakMovie.setRotation(horizontal - fold(tilt.pitch));
        txtResV.setText(degreesText(tilt.pitch));
    });
}

} // namespace tindrel
