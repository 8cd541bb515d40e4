#pragma once

#include "dimensioning/elements/DimensionElement.h"
#include "runtime/display/Container.h"

namespace tindrel {

struct SelectionMarks;

/// Where the new pointers of a callout may end.
struct PointerRoom {
    /// The part of the photo that is on the screen, clear of the bars, in pixels of the photo: a pointer that
    /// ended outside could not be reached by a touch.
    Rect shown;
    /// Those on the same photo, whose points and boxes new pointers keep clear of.
    DimensionElements others;
    /// From how far away on the screen a touch takes hold of a point.
    double reach = 0;
};

/// An "image dimension object": one element on the display, in the coordinates of its photo. Every setter
/// draws it anew.
class ImDimObj : public Container {
public:
    /// `scale` is the screen's pixels to one of the photo's: selection marks are sized for the screen.
    ImDimObj(DimensionElement element, double scale);

    [[nodiscard]] const DimensionElement& getElement() const { return element_; }
    void setElement(DimensionElement element, bool selected);
    void setSelected(bool selected = true);

    void setColor(int index) { restyle(element_.colorStyle, index); }
    void setLineWidth(int width) { restyle(element_.lineWidth, width); }
    void setLineType(int type) { restyle(element_.lineType, type); }
    void setArrowStyle(int style) { restyle(element_.arrowStyle, style); }
    void setTextSize(int size) { restyle(element_.textSize, size); }

    void setDesc(std::string desc, std::string comm);
    /// Sets the background of a line's texts, and may make the line horizontal or else vertical.
    void setHorVer(bool back, bool horizontal, bool vertical);
    /// Sets a callout's text and its number of pointers. Those it has stay where they are; new ones end in a
    /// row near the top edge of what is shown of the photo, each at a place of its own with its ring on the
    /// photo and clear of what is there, or as near to that as a crowded photo allows (see
    /// `placeForPointer`).
    void setTextDesc(std::string text, int count, const PointerRoom& room);

private:
    void restyle(int& field, int value);
    void redraw();
    /// The rings on its points, sized for the screen.
    [[nodiscard]] SelectionMarks marks() const;

    DimensionElement element_;
    double scale_;
    bool selected_ = false;
};

} // namespace tindrel
