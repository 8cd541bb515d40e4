/*
 * Draws glyph runs from kept images. Each glyph is looked up under its key, rendered from its
 * outline where the cache has none, then copied to the device at a whole pixel. Ask `serves`
 * first, for `paint` carries over only the place of each glyph, not a scale or turn.
 */
#include "runtime/qt/GlyphCache.h"

#include "runtime/core/Arithmetic.h"

#include <QPainter>
#include <QPainterPath>
#include <QRawFont>

namespace tindrel {

bool GlyphCache::serves(int pixelSize, const QPainter& painter)
{
    constexpr int largestKeptByQt = 63;
    // The marks that a save draws on a photo of 12 megapixels are some 340 pixels high, at the size that the
    // editor gives them; the cache's room in bytes bounds what the largest cost.
    constexpr int largestWorthKeeping = 512;
    return pixelSize > largestKeptByQt && pixelSize <= largestWorthKeeping &&
           painter.transform().type() <= QTransform::TxTranslate;
}

void GlyphCache::paint(QPainter& painter, QPointF origin, const QGlyphRun& run, QRgb color)
{
    const QRawFont font = run.rawFont();
    const QString face = font.familyName() + font.styleName();
    const QList<quint32> indexes = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();

    const QTransform toDevice = painter.transform();
    painter.resetTransform();
    for (qsizetype i = 0; i < indexes.size(); ++i) {
        const QPointF place = toDevice.map(origin + positions[i]);
        // The place in quarter pixels: x = 10.6 gives 42, so quarter 2 (42 & 3) at pixel 10 (42 >>
        // 2), which is 10.5. Both operations round down, so -1 gives quarter 3 at pixel -1.
        const int quarters = roundToInt(4 * place.x());
        const Key key{face, font.pixelSize(), indexes[i], color, quarters & 3};

        const Glyph* const kept = glyphs_.object(key);
        // A copy, as the cache may delete an entry at once if it costs too much. The pixels are
        // shared, not duplicated.
        const Glyph glyph = kept ? *kept : render(font, key);
        if (!kept)
            glyphs_.insert(key, std::make_unique<Glyph>(glyph).release(), glyph.image.sizeInBytes() + 1);
        painter.drawImage(QPointF(quarters >> 2, roundHalfUp(place.y())) + glyph.offset, glyph.image);
    }
    painter.setTransform(toDevice);
}

GlyphCache::Glyph GlyphCache::render(const QRawFont& font, const Key& key)
{
    QPainterPath outline = font.pathForGlyph(key.index).translated(key.quarter / 4.0, 0);
    // Contours that overlap stay filled, where the odd-even rule would leave holes.
    outline.setFillRule(Qt::WindingFill);
    const QRect box = outline.boundingRect().toAlignedRect();
    // A blank glyph, such as a space, is kept as a null image.
    if (box.isEmpty())
        return {};

    QImage image(box.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-box.topLeft());
    painter.fillPath(outline, QColor(key.color));
    painter.end();
    return {image, box.topLeft()};
}

} // namespace tindrel
