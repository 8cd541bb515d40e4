#pragma once

#include "runtime/display/Picture.h"
#include "widgets/scrolling/VScroller.h"

namespace tindrel {

/// The stopwatch's laps, oldest first: the time of each, and how long after the one before it came.
class LapList : public VScroller {
public:
    LapList(double width, double height);

    void addLap(Milliseconds time);
    void clear();

private:
    void addRow(std::string_view label);

    std::vector<Milliseconds> lapTimes;
    /// The top of the next row.
    double scmy = 0;
    /// Takes the next rows. In groups, a long list is measured and skipped a group at a time.
    Container* group_ = nullptr;
    /// The glyph in front of each row, rendered once for all: it is too intricate to scroll as a drawing.
    Picture mark_;
    /// Across its ring, which is a little smaller than the picture.
    double markSize_ = 0;
};

} // namespace tindrel
