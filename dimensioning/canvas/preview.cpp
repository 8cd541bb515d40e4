/*
 * Shows a square picture with a rounded border and builds it up in layers: drawit() lays each new
 * picture over the current one and stores the two flattened into one.
 */
#include "dimensioning/canvas/preview.h"

#include "graphics/SimpleGraphics.h"
#include "runtime/core/Arithmetic.h"
#include "runtime/display/Snapshot.h"
#include "shell/G.h"

namespace tindrel {

preview::preview(double w) : size_{roundToInt(w), roundToInt(w)}
{
    const double corners = w / 20;
    content_.setMask(Path::roundedRectangle({0, 0, w, w}, corners / 2));
    add(drawRoundedRectangleBorderedEmpty(0, 0, w, w, corners, 0xFF0000, G::SIZE(2)));
    setTouchable(false);
}

void preview::drawit(const Picture& picture)
{
    Container layers;
    layers.add<Bitmap>(content_.picture());
    layers.add<Bitmap>(picture);
    // Flattening keeps a single bitmap here, however often this is called.
    content_.setPicture(snapshot(layers, {.size = size_, .background = 0xFFFFFF}));
}

} // namespace tindrel
