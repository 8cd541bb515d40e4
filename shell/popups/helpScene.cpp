/*
 * Shows a help topic as a scrolling page. The scene reads the document, has `readHelpTopic` pick
 * out the items and passes them to `layOutHelp`, where a `HelpWriter` places them from top to
 * bottom, carrying the next free y along. List items are gathered as markup and drawn together
 * when the last one arrives. Going back empties the level 4 slot and sends BACK_PRESSED; the scene
 * does not remove itself.
 */
#include "shell/popups/helpScene.h"

#include "graphics/ImageAssets/ImagezNew.h"
#include "graphics/QVFonts/BOX.h"
#include "graphics/Signs.h"
#include "graphics/SimpleGraphics.h"
#include "runtime/files/Files.h"
#include "shell/G.h"
#include "shell/Lang/XMLClass.h"
#include "shell/Utils/Utilities.h"
#include "shell/services/Analytics.h"
#include "widgets/GraphicElements/Backgrounds.h"
#include "widgets/GraphicElements/HeaderNewFullWidth.h"
#include "widgets/scrolling/VScroller.h"

namespace tindrel {
namespace {

/// In design pixels.
struct TextStyle {
    double size;
    // The distance from the current y to the top of the text.
    double spaceAbove;
    // Added after the height of the text or icon to find where the next item begins. It is counted
    // from before `spaceAbove`, so it must cover that too: a title starts 20 down, and its gap of
    // 40 leaves 20 below it.
    double gap;
};

constexpr TextStyle titleStyle{36, 20, 40};
constexpr TextStyle subtitleStyle{26, 10, 20};
constexpr TextStyle bodyStyle{20, 0, 15};

double spaceOf(double designSize)
{
    // No space stays exactly 0, whatever `G::SIZE` makes of a zero.
    return designSize > 0 ? G::SIZE(designSize) : 0;
}

/// Writes items down a page.
class HelpWriter {
public:
    explicit HelpWriter(Container& page) : page_(page) {}

    void write(const HelpItem& item)
    {
        if (item.kind == "Image") {
            // The picture is placed at the old y, and its height as laid out then moves the page
            // on.
            y_ += addPicture(item.pictures.front(), item.size, {G::formMargin, y_}).height() + G::SIZE(10);
            return;
        }

        const double x = addIcons(item);
        if (item.kind == "Title" || item.kind == "Sub") {
            // A heading drops a list that never got its last item, so that its bullets cannot turn
            // up in later text.
            list_.clear();
            addText(item, item.text, x, item.kind == "Title" ? titleStyle : subtitleStyle);
        } else if (item.kind == "Para") {
            addText(item, item.text, x, bodyStyle);
        } else if (item.kind == "LItemF") {
            // Begins a new list and draws no text yet, so `y_` stays where it is until the list is
            // complete.
            list_ = concat("<ul><li>", item.text, "</li>");
        } else if (item.kind == "LItem") {
            list_ += concat("<li>", item.text, "</li>");
        } else if (item.kind == "LItemL") {
            // Closes the list and draws it as a single field. Items A, B and C arrive as
            // "<ul><li>A</li><li>B</li><li>C</li></ul>".
            addText(item, list_ += concat("<li>", item.text, "</li></ul>"), x, bodyStyle);
        }
    }

    [[nodiscard]] double bottom() const { return y_; }

private:
    ImagezNew& addPicture(std::string_view name, double designSize, Point place)
    {
        const pictureObject picture{
            .item = name, .size = roundHalfUp(designSize * G::M.FR), .back = false, .ram = false};
        return makePosition(page_.add<ImagezNew>(picture), place.x, place.y);
    }

    /// Gives the x at which the text begins.
    double addIcons(const HelpItem& item)
    {
        const double spaceAbove = item.kind == "Title"      ? titleStyle.spaceAbove
                                  : item.kind == "SubTitle" ? subtitleStyle.spaceAbove
                                                            : 0;
        // A Title's icons start as far down as `addText` will put its text, so that their tops
        // agree. `y_` itself is not moved here.
        const double top = y_ + spaceOf(spaceAbove);
        const double side = item.size * G::M.FR;

        // Without icons the text begins at the margin; a picture or a sign moves it right by its
        // side and a small space.
        double x = G::formMargin;
        for (const std::string& name : item.pictures) {
            addPicture(name, item.size, {x, top});
            x += side + G::SIZE(5);
        }
        if (!item.sign.empty()) {
            makePosition(page_.add(customSign({.r = side / 2,
                                               .what = item.sign,
                                               .linewidth = G::SIZE(2),
                                               .linecolor = noColor,
                                               .backcolor = noColor,
                                               .forecolor = item.signColor,
                                               .center = false})),
                         G::formMargin, top);
            x += side + G::SIZE(5);
        }
        return x;
    }

    void addText(const HelpItem& item, std::string_view text, double x, const TextStyle& style)
    {
        // The width leaves the same margin on the right: on a page 480 wide with a margin of 10,
        // text at x 60 gets 410 and ends at 470.
        auto& field = page_.add(BOX::classicTextMultiLine(
            {.txt = text, .w = G::M.PROJW - G::formMargin - x, .Siz = G::SIZE(style.size), .Fnt = 4}));
        makePosition(field, x, y_ + spaceOf(style.spaceAbove));
        // The taller of icon and text decides the step, so an icon of 64 beside text of 40 moves
        // the page by 64 and the gap.
        y_ += std::max(roundHalfUp(item.size * G::M.FR), field.textHeight()) + G::SIZE(style.gap);
    }

    // Held by reference, so the page must outlive the writer.
    Container& page_;
    double y_ = 0;
    /// The bullet list that is being gathered.
    std::string list_;
};

} // namespace

helpScene::helpScene(std::string_view topic)
{
    G::activeStageLevel4 = this;
    auto& panel = add<ContentsWithBackground>().add<VScroller>(G::M.PROJW, G::M.PROJH - G::header1Height);
    panel.setY(G::header1Height);
    listen(add<HeaderNewFullWidth>(headerObject{}), HeaderMenuEvents::BACK_PRESSED, [this] { cancelit(); });

    // A file that cannot be read counts as an empty document and gives an empty page that can
    // still be closed. The list of items is a temporary, which lives until this call returns, as
    // the span needs.
    layOutHelp(panel.CONTENTS, readHelpTopic(readFile(XMLClass::HelpXml).value_or(""), topic));
    // Follows the layout, so that the scroller works with the finished content.
    panel.doScroll();
    Analytics::pageOpen(concat("help ", topic));
}

void helpScene::cancelit()
{
    G::activeStageLevel4.reset();
    dispatch(HeaderMenuEvents{HeaderMenuEvents::BACK_PRESSED});
}

void layOutHelp(Container& page, std::span<const HelpItem> items)
{
    HelpWriter writer(page);
    for (const HelpItem& item : items)
        writer.write(item);
    // Keeps the last item's gap within the scroll range, so that its text ends clear of the banner.
    page.add(drawRectangle(0, 0, 1, writer.bottom(), 0, 0));
}

} // namespace tindrel
