/*
 * Builds one form from top to bottom and runs two lights from it. Rows are placed at `top_`, which
 * moves down for the next one, so the order of the calls in the constructor is the order on the
 * screen. A swatch opens a layer over the whole screen, while the buttons drive the camera's
 * torch. Each light reads its own blinking switch at the moment it is turned on, so a later change
 * of the switch waits for the next time.
 */
#include "instruments/light/TorchSimple.h"

#include "graphics/QVFonts/BOX.h"
#include "graphics/SimpleGraphics.h"
#include "instruments/NotSupported.h"
#include "instruments/Readings.h"
#include "instruments/light/colorButton.h"
#include "instruments/light/colorRandomizer.h"
#include "shell/QV.h"
#include "shell/Utils/Utilities.h"
#include "shell/services/Analytics.h"
#include "widgets/GraphicElements/Buttons.h"

namespace tindrel {
namespace {

// A swatch's id is an index into this list, so `swatchIds` must change with it. The order also
// decides which colours meet in the rainbow swatch.
constexpr std::array<Color, 7> colors{0xFFFFFF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0xFF0000, 0x00FF00, 0x0000FF};
/// The ids of the swatches: a colour's index, or this for all of them.
constexpr int allColors = -1;
constexpr std::array swatchIds{0, 1, 2, 3, 4, 5, 6, allColors};
constexpr int swatchesPerRow = 4;

constexpr auto colorChangeInterval = 200ms;
/// The turn-off button covers the turn-on button for this long, while the camera starts.
constexpr auto cameraStartTime = 500ms;

std::span<const Color> colorsOf(int id)
{
    const std::span<const Color> all = colors;
    // Id 3 gives a span of the single colour 0x00FFFF. The spans point into the static list, so
    // they stay valid however long a caller keeps them.
    return id == allColors ? all : all.subspan(static_cast<std::size_t>(id), 1);
}

} // namespace

TorchSimple::TorchSimple()
{
    addCaption("DisplayLight");
    addSwatches();
    onofsimple = &addBlinkingSwitch();
    addCaption("TorchLight");
    onofsimple2 = &addBlinkingSwitch();
    addTorchButtons();
    fitAboveBanner(form_);
    Analytics::pageOpen("karvo torch");
}

void TorchSimple::addCaption(std::string_view phrase)
{
    auto& caption = form_.add(
        BOX::classicTextSingleLine({.txt = getLang(phrase), .Siz = G::SIZE(36), .Ali = Align::Center}));
    top_ += makePosition(caption, G::formMargin, top_).height() + G::formMargin;
}

void TorchSimple::addSwatches()
{
    // Four swatches and five margins fill the width: 480 with margins of 16 gives a side of 100
    // and a pitch of 116.
    const double side = (G::M.PROJW - (swatchesPerRow + 1) * G::formMargin) / swatchesPerRow;
    const double pitch = side + G::formMargin;
    for (int index = 0; const int id : swatchIds) {
        const int row = index / swatchesPerRow;
        const int column = index++ % swatchesPerRow;
        auto& swatch = form_.add<colorButton>(side, colorsOf(id), id);
        swatch.setName("swatch " + std::to_string(id));
        makePosition(swatch, G::formMargin + column * pitch, top_ + row * pitch);
        listen(swatch, ListingsEvents::SELECT_PRESSED,
               [this](const ListingsEvents& event) { openDisplayLight(colorsOf(event.ID)); });
    }
    // Accounts for exactly two rows, the first by its pitch and the second by its side, which fits
    // eight swatches at four a row.
    top_ += pitch + side + G::SIZE(20);
}

yesNo& TorchSimple::addBlinkingSwitch()
{
    auto& blinking =
        form_.add<yesNo>(yesNo::Options{.titl = getLang("Blinking"), .yesValue = "Yes", .noValue = "No"});
    top_ += makePosition(blinking, G::formMargin, top_).height() + G::SIZE(30);
    return blinking;
}

void TorchSimple::addTorchButtons()
{
    const double width = G::M.PROJW - 2 * G::formMargin;
    b1 = &form_.add<BigButton>(getLang("TurnLightOn"), ButtonType::G, width);
    // Added after the first button and at the same place, so it lies on top until showTorchButton
    // hides one of the two.
    b2 = &form_.add<BigButton>(getLang("TurnLightOff"), ButtonType::R, width);
    onClick(makePosition(*b1, G::formMargin, top_), [this] { switchTorch(true); });
    onClick(makePosition(*b2, G::formMargin, top_), [this] { switchTorch(false); });
    after(cameraStartTime, [this] { showTorchButton(); });
}

void TorchSimple::openDisplayLight(std::span<const Color> shades)
{
    const bool blink = onofsimple->getState() == 1;
    if (blink || shades.size() > 1)
        displayLight_ = &QV::LevelK->add<colorRandomizer>(shades, colorChangeInterval, blink);
    else
        displayLight_ = &QV::LevelK->add(drawRectangle(0, 0, G::M.PROJW, G::M.PROJH, shades.front()));
    onTap(*displayLight_, [this] { closeDisplayLight(); });
}

void TorchSimple::closeDisplayLight()
{
    // The layer hangs in `QV::LevelK`, not in this screen, so it has to be taken away explicitly
    // when the screen goes.
    if (displayLight_)
        displayLight_->removeFromParent();
}

void TorchSimple::switchTorch(bool on)
{
    // The screen stays open, since its display light still works.
    if (on && !camera_.hasTorch()) {
        sayNotSupported();
        return;
    }
    using enum CameraConnection::Flash;
    const auto light = onofsimple2->getState() == 1 ? Blinking : On;
    camera_.setFlash(on ? light : Off);
    flashison = on;
    showTorchButton();
}

void TorchSimple::showTorchButton()
{
    b1->setVisible(!flashison);
    b2->setVisible(flashison);
}

} // namespace tindrel
