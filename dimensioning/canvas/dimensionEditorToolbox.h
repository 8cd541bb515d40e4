#pragma once

#include "dimensioning/canvas/ElementDrag.h"
#include "dimensioning/elements/ImDimObj.h"
#include "dimensioning/storage/Projects.h"

namespace tindrel {

class preview;
class Shape;

/// The editor's canvas: a project's photo with its elements, which it draws and changes by touch.
///
/// It reports with `HeaderMenuEvents::ICON_PRESSED`, whose `iconWhat` is:
///  - "lineTool", "angleTool" or "textTool": an idle touch has picked such an element. The listener sets
///    that mode, in which the same touch goes on to drag the element.
///  - one of these with "Check" at its end: a touch has missed the active element. The listener sets `Idle`.
///  - "textToolText": the box of a new callout has been drawn.
///  - "CHANGE": an element was made, or let go of.
///  - "CLOSE": a moment after a save.
class dimensionEditorToolbox : public Container {
public:
    enum class Mode { Idle, Line, Angle, Text, Zoom };

    explicit dimensionEditorToolbox(Project project);

    /// Leaving a drawing mode, even for the same one, deselects the active element.
    void setStatus(Mode mode);
    /// Turns the view a quarter clockwise and fits it again. The photo and its elements stay upright.
    void rotateImage();

    void removeElement(int index);
    void removeAllElements();

    // These style the active element, if there is one, and those that are drawn next.

    void setColor(int index);
    void setLineWidth(int width);
    void setTextSize(int size);
    void setLineStyle(int lineType);
    void setCaps(int arrowStyle);

    // Of the active element (see `ImDimObj`); without one they give nothing and do nothing.

    [[nodiscard]] std::string getText() const { return activeOrBlank().textDesc; }
    [[nodiscard]] std::string getComm() const { return activeOrBlank().textComm; }
    [[nodiscard]] bool getBack() const { return activeOrBlank().textBack; }
    [[nodiscard]] int getPointerNum() const { return static_cast<int>(activeOrBlank().attachments.size()); }
    void setDesc(std::string desc, std::string comm);
    void setHorVer(bool back, bool horizontal, bool vertical);
    void setTextDesc(std::string text, int count);

    [[nodiscard]] const std::string& title() const { return project_.description; }
    void setTitle(std::string text) { project_.description = std::move(text); }

    [[nodiscard]] bool hasPhoto() const { return static_cast<bool>(photo_); }
    [[nodiscard]] bool hasReadableElements() const { return project_.elementsReadable; }
    /// Fails without the photo, and when the stored elements could not be read. What the canvas shows stays
    /// as it is either way.
    [[nodiscard]] Projects::SaveOutcome saveProject();

    /// The index of the selected element, or -1.
    int activeElement = -1;

    static constexpr int defaultLineWidth = 3;
    static constexpr int defaultTextSize = 24;

    // The style of the next new element. The two sizes grow with the photo, once that has loaded.

    int LASTlineWidth = defaultLineWidth;
    int LASTtextSize = defaultTextSize;
    int LASTarrowStyle = 0;
    int LASTlineType = 0;
    int LASTcolorStyle = 2;

private:
    void addedToStage() override;
    void showPhoto(const Picture& photo);
    void fitPhoto();

    void addElement(DimensionElement element);
    [[nodiscard]] DimensionElements elements() const;
    [[nodiscard]] ImDimObj* active() const;
    [[nodiscard]] DimensionElement activeOrBlank() const;
    /// What of the photo is on the screen between the title band and the bars, in pixels of the photo.
    [[nodiscard]] Rect shownPart() const;
    void deselectElement();
    void report(std::string what);

    // Touch (CanvasTouches.cpp).

    void listenToTouches();
    void zoomAbout(Point onStage, double factor);
    void press(Point onStage);
    void pickElement(Point touch);
    void grabElement(Point touch);
    void startElement(Point touch);
    void dragTo(Point onStage);
    void letGo();
    void takeAShot(Point touch, double fingerX);
    [[nodiscard]] Tolerances tolerances() const;
    [[nodiscard]] double zoomed() const;

    /// Its elements are those that were read, or saved last.
    Project project_;
    Picture photo_;
    Mode STATUS = Mode::Idle;
    /// The screen's pixels to one of the photo's in the fitted view. A zoom does not change it.
    double ODN = 1;

    /// The photo, the elements and the mask, in pixels of the photo. Its transform is the view.
    Container* holderSprite = nullptr;
    Container* elementsSprite = nullptr;
    /// Lies unseen over the photo and takes its touches.
    Shape* maskSprite = nullptr;
    preview* prevSprite = nullptr;

    std::vector<ImDimObj*> shown_;
    std::optional<ElementDrag> drag_;
};

} // namespace tindrel
