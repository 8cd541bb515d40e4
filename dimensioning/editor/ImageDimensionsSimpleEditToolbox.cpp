/*
 * Ties the canvas, the tool bars and the option panels together. The canvas and the bars both
 * report by icon name to handleIcon(), which changes the mode, acts on the canvas or hands the
 * name to togglePanel(). A panel applies its choice through the canvas or callback it was given
 * and then raises CHOSEN, which marks the project as changed. Two flags govern cancelit():
 * changesMade makes it ask first, and saving_ makes it do nothing.
 */
#include "dimensioning/editor/ImageDimensionsSimpleEditToolbox.h"

#include "dimensioning/editor/PanelHolder.h"
#include "dimensioning/editor/StylePanels.h"
#include "dimensioning/editor/TextPanels.h"
#include "dimensioning/editor/ToolBars.h"
#include "shell/Main.h"
#include "shell/popups/Dialogs.h"

namespace tindrel {
namespace {

constexpr SizePanel::Range lineWidths{1, 60};
constexpr SizePanel::Range textSizes{10, 200};

/// Long enough for the busy overlay to be seen before the save holds everything up.
constexpr auto saveDelay = 500ms;

} // namespace

ImageDimensionsSimpleEditToolbox::ImageDimensionsSimpleEditToolbox()
    : ImageDimensionsSimpleEditToolbox(Projects::read(G::activeDimensionImage))
{
}

// The base class is initialised before the members, so the title is read from the project before
// the canvas takes it by move.
ImageDimensionsSimpleEditToolbox::ImageDimensionsSimpleEditToolbox(Project project)
    : ToolScreen(
          {.title = project.description, .dotmenu = {{"clearall", getLang("ClearAllElements")}, helpEntry()}},
          "karvo_dimensioningproject"),
      canvas_(CONTENTS.add<dimensionEditorToolbox>(std::move(project))), panels_(add<PanelHolder>()),
      bars_(add<ToolBars>())
{
    canvas_.setY(G::headerTopHeight);

    const auto onIcon = [this](const HeaderMenuEvents& event) { handleIcon(event.iconWhat); };
    listen(canvas_, HeaderMenuEvents::ICON_PRESSED, onIcon);
    listen(bars_, HeaderMenuEvents::ICON_PRESSED, onIcon);
    listen(panels_, PanelEvents::CHOSEN, [this] { changesMade = true; });
    listen(header, HeaderMenuEvents::THREEDOTS_SELECTED, [this] { askToClearAll(); });
}

void ImageDimensionsSimpleEditToolbox::cancelit()
{
    // saving_ is set at the tap, so a request to leave is also dropped during the delay before
    // saveProject() runs.
    if (saving_)
        return;
    if (changesMade)
        askYesNo(*this, getLang("DimensionsUnsaved"), "", [this](const std::string&) { leave(); });
    else
        leave();
}

bool ImageDimensionsSimpleEditToolbox::hasUnsavedWork() const
{
    return changesMade || saving_ || panels_.isOpen();
}

void ImageDimensionsSimpleEditToolbox::handleIcon(std::string_view icon)
{
    // Whole names come before the looser patterns. "lineToolCheck" equals none of the first four
    // names but ends with "ToolCheck", so it leads to Idle; "checkTool" lacks that ending and
    // saves. What matches nothing here, such as "titleTool", goes on to togglePanel().
    if (icon == "lineTool")
        switchTo(Mode::Line);
    else if (icon == "angleTool")
        switchTo(Mode::Angle);
    else if (icon == "textTool")
        switchTo(Mode::Text);
    else if (icon == "zoomTool")
        switchTo(Mode::Zoom);
    else if (icon.ends_with("ToolCheck"))
        switchTo(Mode::Idle);
    else if (icon == "rotate")
        canvas_.rotateImage();
    else if (icon == "checkTool")
        save();
    else if (icon.starts_with("trashcan"))
        askToDeleteElement();
    else if (icon == "CHANGE")
        changesMade = true;
    else if (icon == "CLOSE")
        leave();
    else
        togglePanel(icon);
}

/// The buttons that several bars have are named alike: "rainbowLine", "rainbowAngle", "rainbowText".
void ImageDimensionsSimpleEditToolbox::togglePanel(std::string_view icon)
{
    using Toggles = DimensionPanel::Toggles;
    // Both DimensionPanel branches use the name "textlineangle", so PanelHolder takes them for one
    // panel and closes it on a second tap. A name that fits no branch is ignored.
    if (icon.starts_with("rainbow"))
        panels_.toggle<ColorPanel>("colorbar", canvas_);
    else if (icon.starts_with("lineWidth"))
        panels_.toggle<SizePanel>("linewidthbar", lineWidths, canvas_.LASTlineWidth,
                                  [this](int width) { canvas_.setLineWidth(width); });
    else if (icon.starts_with("textSize"))
        panels_.toggle<SizePanel>("textsizebar", textSizes, canvas_.LASTtextSize,
                                  [this](int size) { canvas_.setTextSize(size); });
    else if (icon == "capStyle")
        panels_.toggle<LineStylePanel>("linestylebar", canvas_);
    else if (icon == "textMetricsLine")
        panels_.toggle<DimensionPanel>("textlineangle", canvas_, Toggles::With);
    else if (icon == "textMetricsAngle")
        panels_.toggle<DimensionPanel>("textlineangle", canvas_, Toggles::Without);
    else if (icon == "textToolText")
        panels_.toggle<CalloutPanel>("texttool", canvas_);
    else if (icon == "titleTool")
        panels_.toggle<TitlePanel>("texttitle", canvas_.title(),
                                   [this](std::string title) { retitle(std::move(title)); });
}

void ImageDimensionsSimpleEditToolbox::switchTo(Mode mode)
{
    bars_.show(mode);
    canvas_.setStatus(mode);
}

void ImageDimensionsSimpleEditToolbox::retitle(std::string title)
{
    // The header comes first, because the next line moves the text away.
    header.swapTitle(title);
    canvas_.setTitle(std::move(title));
}

void ImageDimensionsSimpleEditToolbox::askToDeleteElement()
{
    if (canvas_.activeElement < 0)
        return;
    // The index is copied when the question is put, so the answer removes that element even if
    // another has become active since.
    askYesNo(*this, getLang("del33"), "", [this, index = canvas_.activeElement](const std::string&) {
        changesMade = true;
        canvas_.removeElement(index);
        switchTo(Mode::Idle);
    });
}

void ImageDimensionsSimpleEditToolbox::askToClearAll()
{
    askYesNo(*this, getLang("del34"), "", [this](const std::string&) {
        changesMade = true;
        canvas_.removeAllElements();
        canvas_.setStatus(Mode::Idle);
    });
}

void ImageDimensionsSimpleEditToolbox::save()
{
    saving_ = true;
    Main::showHourGlass();
    after(saveDelay, [this] {
        const auto outcome = canvas_.saveProject();
        if (outcome == Projects::SaveOutcome::Saved) {
            // saving_ stays true, so cancelit() stays blocked; "CLOSE" still gets through, because
            // handleIcon() calls leave() directly.
            changesMade = false;
            return;
        }
        saving_ = false;
        // The first cause that applies is reported: with neither photo nor readable elements it is
        // the missing photo. The outcome is consulted when both are there.
        Projects::reportFailure(!canvas_.hasPhoto()              ? "ErrorSavingWithoutImage"
                                : !canvas_.hasReadableElements() ? "ErrorSavingWithoutElements"
                                : outcome == Projects::SaveOutcome::TooManyMarks ? "ErrorSavingTooManyMarks"
                                                                                 : "ErrorSavingProject");
    });
}

void ImageDimensionsSimpleEditToolbox::leave()
{
    // The base version is named outright, since a plain cancelit() would run this class's override
    // and could ask again.
    ToolScreen::cancelit();
    Main::openImageDimensions();
}

} // namespace tindrel
