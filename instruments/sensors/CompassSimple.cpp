/*
 * Draws a dial and a needle on one centre, then turns the needle and rewrites the reading whenever
 * a heading arrives. The reading is placed first, since its lower edge limits the dial.
 */
#include "instruments/sensors/CompassSimple.h"

#include "instruments/Readings.h"
#include "instruments/sensors/SensorFeeds.h"
#include "shell/services/Analytics.h"

#include <algorithm>

namespace tindrel {

CompassSimple::CompassSimple()
{
    auto& txtResH = CONTENTS.add(readingField(G::M.PROJW - 2 * G::formMargin, 48));
    txtResH.setPosition({G::formMargin, G::header1Height + G::formMargin});

    // The dial spans the screen, unless that is so squat that it would run into the reading.
    const double radius =
        std::min(G::M.CENTERX - G::formMargin, G::M.CENTERY - txtResH.boundsInParent().bottom());
    const double scale = 2 * radius / Compass0.width;
    addCentred(Compass0, scale).setName("mapa");
    // Takes the dial's scale, not one from its own width, so that the two pictures keep their
    // proportions.
    auto& kazaljka = addCentred(Compass1, scale);
    kazaljka.setName("kazaljka");

    Analytics::pageOpen("karvo compass");
    followHeading(*this, [&kazaljka, &txtResH](double heading) {
        kazaljka.setRotation(-heading);
        // At a heading of 90 the needle stands at -90, which is 270 on the dial.
        txtResH.setText(degreesText(360 - heading));
    });
}

Container& CompassSimple::addCentred(const Artwork& artwork, double scale)
{
    auto& part = CONTENTS.add<Container>();
    part.add(drawCentredArtwork(artwork));
    part.setScale(scale);
    part.setPosition({G::M.CENTERX, G::M.CENTERY});
    return part;
}

} // namespace tindrel
