#include "calculator/forms/GeometrySimple.h"
#include "calculator/forms/UnitConverterSimple.h"
#include "calculator/keypad/CalculatorSimple.h"
#include "dimensioning/editor/ImageDimensionsSimpleEditToolbox.h"
#include "dimensioning/list/ImageDimensionsSimpleToolbox.h"
#include "shell/Main.h"
#include "shell/QV.h"
#include "shell/services/Analytics.h"

namespace tindrel::Main {
namespace {

/// The old screen goes first, so that the new one finds the camera and the sensors free.
template <typename Screen, typename... Arguments>
void open(std::string_view screenView, Arguments... arguments)
{
    cleanUp(QV::Level3);
    QV::Level3->add<Screen>(arguments...);
    Analytics::pageOpen(screenView);
}

} // namespace

// The calculator.

void openCalcSimple(std::string_view startValue)
{
    open<CalculatorSimple>("calculator simple", startValue);
}

// The measuring instruments.

void openShubler() {}

void openLeveler() {}

void openPlumbline() {}

void openCompass() {}

void openPictureAlign() {}

void openTorch() {}

void openMagnifier() {}

void openStopwatch() {}

void openTimer() {}

// Image dimensioning.

void openImageDimensions()
{
    open<ImageDimensionsSimpleToolbox>("karvo imgdimensions");
}

void openImageDimensionsEdit()
{
    open<ImageDimensionsSimpleEditToolbox>("karvo imgdimensions_edit");
}

// The converter and the geometry calculator.

void openUnits(int quantity)
{
    open<UnitConverterSimple>("karvo unitconverter", quantity);
}

void openGeometry(int entry)
{
    open<GeometrySimple>("karvo geometry", entry);
}

} // namespace tindrel::Main
