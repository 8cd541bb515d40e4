#pragma once

#include "runtime/display/Paint.h"
#include "runtime/display/Path.h"

#include <QColor>
#include <QPainterPath>
#include <QRect>
#include <QString>
#include <QTransform>

#include <string_view>

namespace tindrel {

inline QString toQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QPointF toQt(Point point)
{
    return {point.x, point.y};
}

inline QRectF toQt(const Rect& rect)
{
    return {rect.x, rect.y, rect.width, rect.height};
}

inline QTransform toQt(const Matrix& m)
{
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

inline Point fromQt(QPointF point)
{
    return {point.x(), point.y()};
}

inline Rect fromQt(const QRectF& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

QColor toQt(Color color, double alpha);
QPainterPath toQt(const Path& path);

/// The rectangle with each edge on the nearest pixel boundary.
QRect nearestPixels(const Rect& rect);

/// The pixels that lie wholly inside.
QRect coveredPixels(const Rect& rect);

/// Every pixel that painting in the rectangle may change, with a filter's overhang around it.
QRect touchedPixels(const Rect& rect, double overhang);

} // namespace tindrel
