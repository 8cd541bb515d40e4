/*
 * Lays out three bubble levels with their readings and moves them all from one motion feed.
 * placeTexts measures from the levels, so placeLevels has to run first, and fitAboveBanner follows
 * once everything has its place. The angles reach show already folded.
 */
#include "instruments/sensors/LevelerSimple.h"

#include "graphics/QVFonts/BOX.h"
#include "instruments/Artwork.h"
#include "instruments/Readings.h"
#include "shell/Utils/Utilities.h"
#include "shell/services/Analytics.h"

namespace tindrel {

LevelerSimple::LevelerSimple()
    : txtResH(panel_.add(readingField(G::SIZE(150), 48))),
      txtResV(panel_.add(readingField(G::SIZE(150), 48))),
      txtResC(panel_.add(BOX::classicTextMultiLine(
          {.txt = "0<br/>0", .w = G::SIZE(300), .Siz = G::SIZE(36), .Ali = Align::Center})))
{
    placeLevels();
    placeTexts();
    fitAboveBanner(panel_);
    Analytics::pageOpen("karvo leveler");
    followMotion(*this, [this](Tilt tilt) { show({fold(tilt.pitch), fold(tilt.roll)}); });
}

/// The vials run along the bottom and the right side of a square, which the circular level fills.
void LevelerSimple::placeLevels()
{
    // The dish and the thickness of the upright vial share the width. With 500 between the margins
    // and a vial of 900 x 100, the scale is 0.5, the side 450, and `toVial` (450 + 50) / 2 = 250.
    const double scale = (G::M.PROJW - 2 * G::formMargin) / (Libela0.width + Libela0.height);
    const double side = scale * Libela0.width;
    const double toVial = (side + scale * Libela0.height) / 2;
    // Measured back from 675, which is where the middle of the lower vial ends up.
    const Point center{G::formMargin + side / 2, G::SIZE(675) - toVial};

    cLevel.setScale(side / LibelaC0.width);
    cLevel.setPosition(center);
    hLevel.setScale(scale);
    hLevel.setPosition(center + Point{0, toVial});
    vLevel.setScale(scale);
    vLevel.setRotation(90);
    vLevel.setPosition(center + Point{toVial, 0});
}

void LevelerSimple::placeTexts()
{
    makePosition(txtResH, hLevel.x() - txtResH.width() / 2, hLevel.boundsInParent().bottom() + G::formMargin);
    makePosition(txtResC, cLevel.x() - txtResC.width() / 2,
                 cLevel.boundsInParent().y - G::formMargin - txtResC.height());
    placeTurned(txtResV, {vLevel.x(), vLevel.boundsInParent().y - txtResV.width() / 2}, 90);
}

/// A bubble runs to the high side.
void LevelerSimple::show(Tilt tilt)
{
    hLevel.setPos(-tilt.roll);
    // The vial's quarter turn points its x axis down the screen, so the minus sends the bubble up
    // for a positive pitch, as it does in the dish.
    vLevel.setPos(-tilt.pitch);
    cLevel.setPos(-tilt.roll, -tilt.pitch);

    const std::string roll = degreesText(tilt.roll);
    const std::string pitch = degreesText(tilt.pitch);
    txtResH.setText(roll);
    txtResV.setText(pitch);
    txtResC.setHtml(concat(getLang("Roll"), ": ", roll, "<br/>", getLang("Pitch"), ": ", pitch));
}

} // namespace tindrel
