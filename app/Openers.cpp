/*
 * Puts one tool's screen at a time on Level3 and reports its view name to Analytics. Every opener
 * goes through the open template, so they share one order: clear the layer, build the new screen,
 * count the page. The openers differ only in the screen's class, the name reported and the value
 * handed to the screen's constructor. QV must have created Level3 before any of them runs.
 */
#include "calculator/forms/GeometrySimple.h"
#include "calculator/forms/UnitConverterSimple.h"
#include "calculator/keypad/CalculatorSimple.h"
#include "dimensioning/editor/ImageDimensionsSimpleEditToolbox.h"
#include "dimensioning/list/ImageDimensionsSimpleToolbox.h"
#include "instruments/caliper/ShublerSimple.h"
#include "instruments/camera/MagnifierSimple.h"
#include "instruments/camera/PictureAlignSimple.h"
#include "instruments/light/TorchSimple.h"
#include "instruments/sensors/CompassSimple.h"
#include "instruments/sensors/LevelerSimple.h"
#include "instruments/sensors/PlumblineSimple.h"
#include "instruments/time/StopwatchSimple.h"
#include "instruments/time/TimerSimple.h"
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
    // Comes last, so a screen whose constructor throws is not counted as opened.
    Analytics::pageOpen(screenView);
}

} // namespace

// The calculator.

void openCalcSimple(std::string_view startValue)
{
    // Only the view is copied on the way to the screen, not the characters, so the caller's text
    // must live at least until this call returns.
    open<CalculatorSimple>("calculator simple", startValue);
}

// The measuring instruments.

void openShubler()
{
    open<ShublerSimple>("karvo shubler");
}

void openLeveler()
{
    open<LevelerSimple>("karvo leveler");
}

void openPlumbline()
{
    open<PlumblineSimple>("karvo plumbline");
}

void openCompass()
{
    open<CompassSimple>("karvo compass");
}

void openPictureAlign()
{
    open<PictureAlignSimple>("karvo picturealign");
}

void openTorch()
{
    open<TorchSimple>("karvo torch");
}

void openMagnifier()
{
    open<MagnifierSimple>("karvo magnifier");
}

void openStopwatch()
{
    open<StopwatchSimple>("karvo stopwatch");
}

void openTimer()
{
    open<TimerSimple>("karvo timer");
}

// Image dimensioning.

void openImageDimensions()
{
    open<ImageDimensionsSimpleToolbox>("karvo imgdimensions");
}

void openImageDimensionsEdit()
{
    // The editor and the project list share Level3, so opening one removes the other; going back
    // to the list means building it again.
    open<ImageDimensionsSimpleEditToolbox>("karvo imgdimensions_edit");
}

// The converter and the geometry calculator.

void openUnits(int quantity)
{
    // The number reaches the screen's constructor as it is; nothing here gives it a default or a
    // range.
    open<UnitConverterSimple>("karvo unitconverter", quantity);
}

void openGeometry(int entry)
{
    open<GeometrySimple>("karvo geometry", entry);
}

} // namespace tindrel::Main
