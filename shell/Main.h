#pragma once

#include "runtime/display/Container.h"
#include "runtime/display/Picture.h"

#include <map>

/// The app's controller. Any screen may call it; each group of functions is defined in the layer that
/// knows what they show.
namespace tindrel::Main {

/// The thumbnails of the dimensioning projects, under "dim_" and the project's id. An entry is missing
/// while its file is still loading.
inline std::map<std::string, Picture, std::less<>> imageCache;

/// The name of the input field that took the focus last, or "".
inline std::string activeBox;

/// Empties a layer.
inline void cleanUp(Container* layer)
{
    layer->removeAll();
}

// Starting (app/Startup.cpp).

void init();
void RebuildLanguageCache();
void RebuildIconCache();
void fn_createHomeScene();

// Telling the user (shell/popups/). The texts are markup: pass foreign ones through `escapeHtml`.

/// Hides the busy overlay and shows a message with an OK button.
void alertt(std::string_view text);
/// When its time is up, a toast takes all other toasts with it.
void Toasting(std::string_view text, double seconds = 3);
void clearToast();
/// Shows or hides the busy overlay, which holds back touches but not the back key.
void showHourGlass(bool shown = true);

// Opening a tool (app/Openers.cpp). The screen that was open is removed without its `cancelit`.

void openCalcSimple(std::string_view startValue = "0");
/// The caliper and ruler.
void openShubler();
void openLeveler();
void openPlumbline();
void openCompass();
void openPictureAlign();
void openTorch();
void openMagnifier();
void openStopwatch();
void openTimer();
void openImageDimensions();
/// The editor, on the project `G::activeDimensionImage`.
void openImageDimensionsEdit();
/// These two count their entries from 1; 0 opens the list.
void openUnits(int quantity = 0);
void openGeometry(int entry = 0);

} // namespace tindrel::Main
