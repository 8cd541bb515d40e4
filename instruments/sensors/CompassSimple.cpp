#include "instruments/sensors/CompassSimple.h"

#include "instruments/Readings.h"
#include "instruments/sensors/SensorFeeds.h"
#include "shell/services/Analytics.h"

namespace tindrel {

CompassSimple::CompassSimple()
{
    addCentred(Compass0).setName("mapa");
    auto& kazaljka = addCentred(Compass1);
    kazaljka.setName("kazaljka");

    auto& txtResH = CONTENTS.add(readingField(G::M.PROJW - 2 * G::formMargin, 48));
    txtResH.setPosition({G::formMargin, G::header1Height + G::formMargin});

    Analytics::pageOpen("karvo compass");
    followHeading(*this, [&kazaljka, &txtResH](double heading) {
        kazaljka.setRotation(-heading);
        txtResH.setText(degreesText(360 - heading));
    });
}

/// In the middle of the screen, at the scale at which the dial spans it.
Container& CompassSimple::addCentred(const Artwork& artwork)
{
    auto& part = CONTENTS.add<Container>();
    part.add(drawCentredArtwork(artwork));
    part.setScale((G::M.PROJW - 2 * G::formMargin) / Compass0.width);
    part.setPosition({G::M.CENTERX, G::M.CENTERY});
    return part;
}

} // namespace tindrel
