#pragma once

#include <QCache>
#include <QGlyphRun>
#include <QImage>

class QPainter;

namespace tindrel {

/// The pixels of large glyphs. Qt keeps those of small ones only, and fills a large one's outline anew each
/// time, twenty times as slowly; yet on a phone's screen most text is large.
class GlyphCache {
public:
    /// Whether text of that size in pixels is for this cache to paint.
    static bool serves(int pixelSize, const QPainter& painter);

    void paint(QPainter& painter, QPointF origin, const QGlyphRun& run, QRgb color);

private:
    struct Glyph {
        QImage image;
        /// From the glyph's origin to the image's top-left corner.
        QPoint offset;
    };

    /// A glyph in one face, size and colour, at one of four places within a pixel.
    struct Key {
        QString face;
        double size;
        quint32 index;
        QRgb color;
        int quarter;

        friend bool operator==(const Key&, const Key&) = default;
        friend std::size_t qHash(const Key& key, std::size_t seed)
        {
            return qHashMulti(seed, key.size, key.index, key.color, key.quarter);
        }
    };

    static Glyph render(const QRawFont& font, const Key& key);

    static constexpr qsizetype mostBytes = 8'000'000;
    QCache<Key, Glyph> glyphs_{mostBytes};
};

} // namespace tindrel
