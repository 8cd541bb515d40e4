/*
 * Builds the root object QV with its stack of named layers, paints the splash on LevelB and, a
 * second after reaching the stage, passes control to Main::init. launch only adds a QV to the
 * current runtime's stage; the rest follows from its constructor and addedToStage. G is set up
 * before the layers, since the splash is laid out from G::M.
 */
#include "app/Launch.h"

#include "graphics/SimpleGraphics.h"
#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"
#include "runtime/files/PictureFiles.h"
#include "shell/G.h"
#include "shell/Main.h"
#include "shell/QV.h"
#include "shell/Utils/Utilities.h"
#include "shell/popups/HourGlass.h"

namespace tindrel {
namespace {

constexpr std::string_view NuvImage = "app:/brand/splash.png";

template <typename Layer = Container>
Layer* addLayer(Container& root, std::string name)
{
    auto& layer = root.add<Layer>();
    layer.setName(std::move(name));
    return &layer;
}

void paintSplash(Container& layer)
{
    layer.add(drawRectangle(0, 0, G::M.PROJW, G::M.PROJH, 0x060810));
    // The picture is twice as high as it is wide and must fit both ways. With PROJW 1080 and PROJH
    // 2400 the width is min(1200, 1080) = 1080 and the height 2160.
    const double width = std::min(G::M.PROJH / 2, G::M.PROJW);
    const double height = 2 * width;
    layer.add<Bitmap>(readPicture(NuvImage))
        .stretchTo({G::M.CENTERX - width / 2, G::M.CENTERY - height / 2, width, height});
}

} // namespace

QV::QV()
{
    G::init();
    G::stage = &Runtime::current().stage();
    G::stage->resize({toInt(G::M.PROJW), toInt(G::M.PROJH)});

    LevelB = addLayer(*this, "LevelB");
    Level0 = addLayer(*this, "Level0");
    Level1 = addLayer(*this, "Level1");
    Level2 = addLayer(*this, "Level2");
    Level3 = addLayer(*this, "Level3");
    Level4 = addLayer(*this, "Level4");
    Level5 = addLayer(*this, "Level5");
    LevelK = addLayer(*this, "LevelK");
    LevelKK = addLayer(*this, "LevelKK");
    LevelL = addLayer<HourGlass>(*this, "LevelL");
    LevelTop = addLayer(*this, "LevelTop");

    Main::showHourGlass(false);
    paintSplash(*LevelB);
}

void QV::addedToStage()
{
    after(1s, [] {
        // Must come before Main::init, whose later steps derive VISIBLEH and positions from PROJH.
        // The splash is already laid out by the full height.
        G::M.PROJH -= roundHalfUp(60 * G::M.FR); // the banner's band
        Main::init();
    });
}

void launch()
{
    Runtime::current().stage().add<QV>();
}

} // namespace tindrel
