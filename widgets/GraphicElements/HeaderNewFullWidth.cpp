/*
 * Draws a screen's header and optional bottom bar from a headerObject, and turns taps on them into
 * HeaderMenuEvents. The constructor draws the bands, then adds the left sign, the menu and the bar
 * as the options ask. The coloured bands live in a container of their own, so a new title can
 * replace them without touching the signs, the menu or the bar. Taps reach the outside through
 * goBack and choose, or, for Save and the add button, by a direct dispatch.
 */
#include "widgets/GraphicElements/HeaderNewFullWidth.h"

#include "graphics/QVFonts/BOX.h"
#include "graphics/Shadows.h"
#include "graphics/Signs.h"
#include "graphics/SimpleGraphics.h"
#include "runtime/Runtime.h"
#include "shell/Utils/Utilities.h"
#include "widgets/GraphicElements/Buttons.h"
#include "widgets/GraphicElements/ThreeDotsMovieNew.h"

namespace tindrel {
namespace {

constexpr Milliseconds menuTime = 4s;
constexpr Color barRed = 0x990000;
constexpr Color barGreen = 0x009900;

} // namespace

HeaderNewFullWidth::HeaderNewFullWidth(const headerObject& options)
{
    // The filter sits on the container and not on the shapes inside it, so it stays when swapTitle
    // removes them.
    bands_.setFilter(barShadow(downwards));
    drawBands(options.title);

    // With BackStyle::nothing no sign is made at all. The style is copied into the handler because
    // the options need not outlive the constructor.
    if (const BackStyle style = options.backStyle; style != BackStyle::nothing)
        onTap(addSign(style == BackStyle::quit ? "X" : "back", 0), [this, style] { goBack(style); });
    if (!options.dotmenu.empty())
        addMenu(options.dotmenu);
    if (options.haveSaveCancel || options.haveAddNew)
        addBar(options);
}

void HeaderNewFullWidth::swapTitle(std::string_view title)
{
    bands_.removeAll();
    drawBands(title);
}

void HeaderNewFullWidth::drawBands(std::string_view title)
{
    // Once there has been a title the band stays, even if a later title is empty, so the header
    // does not change its height back.
    hasTitleBand_ = hasTitleBand_ || !title.empty();
    if (hasTitleBand_)
        bands_.add(drawRectangle(0, 0, G::M.PROJW, G::headerTopHeight, G::mainColorDark));
    // This band is drawn second because the dark one also starts at the top edge. In the other
    // order the dark one would cover it.
    bands_.add(drawRectangle(0, 0, G::M.PROJW, G::header1Height, G::mainColor));
    if (title.empty())
        return;

    auto& text = bands_.add(BOX::classicTextSingleLine({.txt = escapeHtml(title),
                                                        .w = G::M.PROJW,
                                                        .Siz = G::headerFontSize,
                                                        .Col = 0xFFFFFF,
                                                        .Ali = Align::Center}));
    // Centres the text in the title band, below the top band. If the band is 40 high and the text
    // 30, the text starts 5 below the band's upper edge.
    text.setY(G::header1Height + (G::header2Height - text.height()) / 2);
    // A title of many lines reaches out of its band, over things that must stay within reach.
    text.setTouchable(false);
}

// Makes a white sign without line or background. Its radius is half the top band's height, so it
// fills that band from top to bottom, and x is its left edge.
Container& HeaderNewFullWidth::addSign(std::string_view glyph, double x)
{
    auto& sign = add(customSign({.r = G::header1Height / 2,
                                 .what = glyph,
                                 .linewidth = G::SIZE(2),
                                 .linecolor = noColor,
                                 .backcolor = noColor,
                                 .forecolor = 0xFFFFFF,
                                 .center = false}));
    sign.setName(std::string{glyph});
    return makePosition(sign, x, 0);
}

void HeaderNewFullWidth::addMenu(const std::vector<headerObjectMenuItem>& entries)
{
    // One sign's width from the right edge, so that the sign ends flush with the screen.
    const double x = G::M.PROJW - G::header1Height;
    // A lone "help" needs no menu: its sign goes straight to choose. An entry with any other id
    // gets the dots, even if it is the only one.
    if (entries.size() == 1 && entries.front().id == "help") {
        onTap(addSign("?", x), [this] { choose("help"); });
        return;
    }

    auto& dots = addSign("3dots", x);
    auto& menu = add<ThreeDotsMovieNew>(entries);
    // The menu's width follows its labels, so it is placed from its right edge, SIZE(5) short of
    // the screen's.
    makePosition(menu, G::M.PROJW - menu.width() - G::SIZE(5), G::header1Height + G::SIZE(2));
    onTap(dots, [&menu] { menu.showit(menuTime); });
    listen(menu, ThreeDotsEvents::DOTS_SELECTED,
           [this](const ThreeDotsEvents& event) { choose(event.dotString); });
}

// Save and Cancel win if both kinds of bar are asked for, since the add button is made only when
// haveSaveCancel is false.
void HeaderNewFullWidth::addBar(const headerObject& options)
{
    auto& bar = makePosition(add<Container>(), 0, G::M.PROJH - G::header3Height);
    bar.setFilter(barShadow(upwards));
    // Makes a handler that holds its own copies of the type and the icon name. The name is kept as
    // a bare pointer, so pass only string literals.
    const auto raise = [this](HeaderMenuEvents::Type type, const char* icon) {
        return [=, this] { dispatch(HeaderMenuEvents{.type = type, .iconWhat = icon}); };
    };

    if (!options.haveSaveCancel) {
        addBarButton(bar, options.addNewText.empty() ? getLang("AddNew") : options.addNewText, barGreen,
                     {0, 0, G::M.PROJW, G::header3Height}, raise(HeaderMenuEvents::ICON_PRESSED, "add"));
        return;
    }

    const double half = G::M.PROJW / 2;
    // Both options are copied, as the tap comes after the constructor has ended. Cancel then takes
    // the same path as the left sign, or reports "clear" as if it were a menu entry.
    addBarButton(bar, options.cancelText, barRed, {0, 0, half, G::header3Height},
                 [this, isBack = options.cancelIsBack, style = options.backStyle] {
                     isBack ? goBack(style) : choose("clear");
                 });
    addBarButton(bar, getLang(options.saveText), barGreen, {half, 0, half, G::header3Height},
                 raise(HeaderMenuEvents::SAVE_PRESSED, "save"));
}

// The rectangle gives the colour, and the EmptyButton over it the caption and the tap. The box is
// measured from the bar's corner, not the screen's.
void HeaderNewFullWidth::addBarButton(Container& bar, std::string_view label, Color color, Rect box,
                                      Action action)
{
    bar.add(drawRectangle(box.x, box.y, box.width, box.height, color));
    onTap(makePosition(bar.add<EmptyButton>(label, box.width, box.height), box.x, box.y), std::move(action));
}

// Shared by the left sign and Cancel. Both back and backsel raise the event, and nothing does
// nothing.
void HeaderNewFullWidth::goBack(BackStyle style)
{
    if (style == BackStyle::quit)
        host().quit();
    else if (style != BackStyle::nothing)
        dispatch(HeaderMenuEvents{HeaderMenuEvents::BACK_PRESSED});
}

// The question mark, the menu entries and a Cancel that clears all end here, so "help" raises the
// same event whether it stands alone or in a longer menu.
void HeaderNewFullWidth::choose(const std::string& id)
{
    if (id == "help")
        dispatch(HeaderMenuEvents{HeaderMenuEvents::HELP_PRESSED});
    else
        dispatch(HeaderMenuEvents{.type = HeaderMenuEvents::THREEDOTS_SELECTED, .threeDotsItemString = id});
}

} // namespace tindrel
