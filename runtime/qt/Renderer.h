#pragma once

#include "runtime/display/DisplayObject.h"

#include <QImage>
#include <QRegion>

class QPainter;

namespace tindrel {

/// What an object paints itself with. The painter is clipped and has the opacity set; the object sets the
/// transform, to `matrix` or to whatever suits it better.
struct PaintContext {
    QPainter& painter;
    /// From the object's own coordinates to device pixels.
    Matrix matrix;
    QRect clip;
    bool onScreen = false;
    /// Set where an object could not get the memory to paint all of itself.
    bool* shortOfMemory = nullptr;

    /// Whether painting in that area of the object can change anything.
    [[nodiscard]] bool shows(const Rect& area) const;
    /// Tells the renderer that the picture lacks something, as it would otherwise never know.
    void fellShort() const;
};

/// The kept rendering of an object, with its mask and filter applied.
struct Layer {
    QImage image;
    /// The part of the object that the image holds, in device pixels from the object's origin.
    QRect area;
    /// The scale and turn that it was rendered for.
    Matrix matrix;
};

/// Paints a part of the display list. It first goes from front to back, to leave out all that is out of
/// sight or lies under something opaque, and then paints what remains from back to front.
class Renderer {
public:
    enum class Target { Screen, Snapshot };

    explicit Renderer(Target target) : target_(target) {}

    // Qt is not made to go on after an exception has passed through it: one that runs out of memory may
    // leave a lock of its own held. So no exception leaves these two, and one that would ends the app.

    /// `matrix` takes the place of the root's own. The background shows where nothing opaque lies.
    void render(const DisplayObject& root, const Matrix& matrix, QImage& image, const QRect& clip,
                const QColor& background) noexcept;
    /// Likewise, over what the image already holds.
    void renderOver(const DisplayObject& root, const Matrix& matrix, QImage& image,
                    const QRect& clip) noexcept;

    /// Every pixel that rendering the object with that matrix may change.
    static QRect reach(const DisplayObject& object, const Matrix& matrix);

    static bool keepsLayerOf(const DisplayObject& object);

    /// Whether every object got the memory to paint itself, since the renderer was made.
    [[nodiscard]] bool paintedAll() const { return !shortOfMemory_; }
    [[nodiscard]] int objectsPainted() const { return objectsPainted_; }
    [[nodiscard]] int layersRendered() const { return layersRendered_; }

private:
    /// An object as it lies on the device.
    struct Placed {
        const DisplayObject* object = nullptr;
        Matrix matrix;
        double alpha = 1;
        QRect clip;
        bool asLayer = false;
    };

    struct Plan {
        QRegion uncovered;
        std::vector<Placed> frontToBack;
    };

    struct Filtered {
        Filter filter;
        QImage before;
        QImage after;
    };

    void noteWhetherActive(const QPainter& painter);
    static void collect(Plan& plan, Placed placed);
    static void collectContent(Plan& plan, Placed placed);
    void paint(const Plan& plan, QPainter& painter);
    void paintLayer(const Placed& placed, QPainter& painter);
    Layer renderLayer(const DisplayObject& object, const Matrix& matrix, const QRect& area);
    QImage filtered(const QImage& image, const Filter& filter);

    Target target_;
    std::vector<Filtered> filtered_;
    bool shortOfMemory_ = false;
    int objectsPainted_ = 0;
    int layersRendered_ = 0;
};

} // namespace tindrel
