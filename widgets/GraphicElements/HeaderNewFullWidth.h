#pragma once

#include "runtime/display/Container.h"
#include "shell/MyEvents/MyEvents.h"
#include "widgets/GraphicElements/headerObject.h"

namespace tindrel {

/// The frame of a screen: the top band with its signs, the title band, the menu and the bottom bar. It
/// raises `HeaderMenuEvents`: BACK_PRESSED, HELP_PRESSED, THREEDOTS_SELECTED with `threeDotsItemString`,
/// SAVE_PRESSED, and ICON_PRESSED with `iconWhat` "add". Each sign is named after its glyph.
class HeaderNewFullWidth : public Container {
public:
    explicit HeaderNewFullWidth(const headerObject& options);

    /// A header that had no title gets the band for it too.
    void swapTitle(std::string_view title);

private:
    void drawBands(std::string_view title);
    Container& addSign(std::string_view glyph, double x);
    void addMenu(const std::vector<headerObjectMenuItem>& entries);
    void addBar(const headerObject& options);
    void addBarButton(Container& bar, std::string_view label, Color color, Rect box, Action action);
    void goBack(BackStyle style);
    void choose(const std::string& id);

    Container& bands_ = add<Container>();
    bool hasTitleBand_ = false;
};

} // namespace tindrel
