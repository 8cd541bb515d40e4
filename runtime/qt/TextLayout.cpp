#include "runtime/qt/TextLayout.h"

#include "runtime/core/Arithmetic.h"
#include "runtime/files/Files.h"
#include "runtime/input/Keyboard.h"
#include "runtime/qt/Conversions.h"
#include "runtime/qt/GlyphCache.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QResource>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <set>

namespace tindrel {
namespace {

/// Larger sizes and widths overflow the fixed-point numbers of Qt's text engine.
constexpr int largestFontSize = 8000;
constexpr double widestLine = 8e6;
/// A word at the start of a line that is longer than this, in UTF-16 units, is first broken anywhere (see
/// `TextLayout::fill`).
constexpr qsizetype longWord = 256;

// As shares of the font size.
constexpr double listIndent = 1.2;
constexpr double bulletRadius = 0.13;
constexpr double bulletRise = 0.3;
constexpr double caretWidth = 1.0 / 18;

const QColor selectionColor(0x90, 0xC4, 0xFF);

/// Gives Qt the font, straight from the app's embedded files: Qt would read a copy of it into memory of its
/// own, where running out would throw through its font database. False where it could not be added, as
/// where memory ran out: it is then tried again with the next text.
bool addFont(std::string_view locator)
{
    const QString path = toQt(nativePathOf(locator));
    const QResource file(path);
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression)
        return QFontDatabase::addApplicationFont(path) >= 0;
    // The embedded files stay where they are for as long as the app runs.
    const auto* const bytes = reinterpret_cast<const char*>(file.data());
    return QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(bytes, file.size())) >= 0;
}

QFont fontFor(const TextFormat& format)
{
    // Qt keeps a font for as long as the process runs, and so does this.
    static std::set<std::string, std::less<>> registered;
    if (!registered.contains(format.font.locator) && addFont(format.font.locator))
        registered.emplace(format.font.locator);

    QFont font(toQt(format.font.family));
    font.setPixelSize(std::clamp(roundToInt(format.size), 1, largestFontSize));
    font.setWeight(static_cast<QFont::Weight>(format.font.weight));
    // Unhinted, a text has the same proportions at every size and under every transform.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(
        static_cast<QFont::StyleStrategy>(QFont::NoFontMerging | QFont::NoSubpixelAntialias));
    return font;
}

/// The part of the painter's own coordinates that it can still paint into.
QRectF reachOf(const QPainter& painter)
{
    if (painter.hasClipping())
        return painter.clipBoundingRect();
    bool invertible = false;
    const QTransform back = painter.transform().inverted(&invertible);
    const QPaintDevice* const device = painter.device();
    if (!invertible || device == nullptr)
        return {};
    return back.mapRect(QRectF(0, 0, device->width(), device->height()));
}

double shareLeftOf(Align align)
{
    return align == Align::Left ? 0 : align == Align::Center ? 0.5 : 1;
}

/// The places before which a line may begin, in order, the end of the text last.
std::vector<qsizetype> lineBreaksOf(const QString& text)
{
    std::vector<qsizetype> places;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype place = finder.toNextBoundary(); place >= 0; place = finder.toNextBoundary())
        places.push_back(place);
    return places;
}

} // namespace

TextLayout::TextLayout(std::span<const TextRun> runs, const TextFormat& format, double room, bool wrap)
    : format_(format)
{
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setUseDesignMetrics(true);
    if (!wrap)
        option.setFlags(QTextOption::IncludeTrailingSpaces);

    layout_.setFont(fontFor(format));
    const QFontMetricsF metrics(layout_.font());
    ascent_ = roundHalfUp(metrics.ascent());
    lineHeight_ = roundHalfUp(metrics.ascent() + metrics.descent());

    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);
    breakLines(setText(runs, wrap), std::min(room, widestLine), wrap);
}

std::vector<TextLayout::PlacedRun> TextLayout::setText(std::span<const TextRun> runs, bool wrap)
{
    QString text;
    QList<QTextLayout::FormatRange> ranges;
    std::vector<PlacedRun> placed;
    for (const TextRun& run : runs) {
        const QString piece = toQt(run.text);
        QTextCharFormat style;
        style.setForeground(colorOf(run));
        if (run.underlined)
            style.setFontUnderline(true);
        underlined_ = underlined_ || run.underlined;
        ranges.append({static_cast<int>(text.size()), static_cast<int>(piece.size()), style});
        placed.push_back({text.size(), &run});
        text += piece;
        text_ += run.text;
    }

    layout_.setText(text.replace('\n', wrap ? QChar::LineSeparator : QChar::Space));
    layout_.setFormats(ranges);
    return placed;
}

void TextLayout::breakLines(std::span<const PlacedRun> runs, double room, bool wrap)
{
    const double advance = std::max(lineHeight_ + format_.leading, 1.0);
    const std::vector<qsizetype> breaks = wrap ? lineBreaksOf(layout_.text()) : std::vector<qsizetype>{};

    layout_.beginLayout();
    for (double y = 0;; y += advance) {
        QTextLine line = layout_.createLine();
        if (!line.isValid())
            break;
        while (runs.size() > 1 && runs[1].start <= line.textStart())
            runs = runs.subspan(1);

        const bool inList = !runs.empty() && runs[0].run->inList;
        const double indent = inList ? listIndent * format_.size : 0;
        if (wrap)
            fill(line, std::max(room - indent, 1.0), breaks);
        else
            fillOnlyLine(line);
        const double spare = std::max(room - indent - line.naturalTextWidth(), 0.0);
        line.setPosition({indent + spare * shareLeftOf(format_.align), y + ascent_ - line.ascent()});

        if (inList && runs[0].run->startsItem && runs[0].start == line.textStart())
            bullets_.push_back(
                {{indent / 2.5, y + ascent_ - bulletRise * format_.size}, colorOf(*runs[0].run)});
        width_ = std::max(width_, std::ceil(indent + line.naturalTextWidth()));
        height_ = y + lineHeight_;
        if (!wrap)
            break;
    }
    layout_.endLayout();
}

/// Qt seeks the end of the word at which a line is full before it breaks one too long for a line anywhere:
/// for each line of a long text without spaces, the rest of that text. So a line that begins with a long
/// word is broken anywhere, and broken at words only where that took in the word whole, as Qt would.
void TextLayout::fill(QTextLine& line, double width, std::span<const qsizetype> breaks)
{
    const auto wordEnd = std::ranges::upper_bound(breaks, line.textStart());
    if (wordEnd != breaks.end() && *wordEnd - line.textStart() > longWord) {
        setWrapMode(QTextOption::WrapAnywhere);
        line.setLineWidth(width);
        setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        if (line.textStart() + line.textLength() < *wordEnd)
            return;
    }
    line.setLineWidth(width);
}

/// The line of a text that does not wrap. Qt's numbers hold no wider one: a text that might be wider is
/// broken where the line is full, and what lies beyond that is not laid out, and not shown.
void TextLayout::fillOnlyLine(QTextLine& line)
{
    // No glyph is twice as wide as its font is high.
    if (2.0 * layout_.font().pixelSize() * static_cast<double>(layout_.text().size()) > widestLine)
        setWrapMode(QTextOption::WrapAnywhere);
    line.setLineWidth(widestLine);
}

/// Qt reads it for each line that it lays out.
void TextLayout::setWrapMode(QTextOption::WrapMode mode)
{
    QTextOption option = layout_.textOption();
    option.setWrapMode(mode);
    layout_.setTextOption(option);
}

void TextLayout::paint(QPainter& painter, Point origin, std::size_t selectionBegin,
                       std::size_t selectionEnd) const
{
    QList<QTextLayout::FormatRange> selections;
    if (selectionBegin < selectionEnd) {
        QTextCharFormat highlight;
        highlight.setBackground(selectionColor);
        selections.append(
            {toIndex(selectionBegin), toIndex(selectionEnd) - toIndex(selectionBegin), highlight});
    }
    // A long text reaches far beyond what shows of it, and only the lines that show are painted.
    const QRectF reach = reachOf(painter);
    if (reach.isEmpty())
        return;
    if (selections.empty() && !underlined_ && GlyphCache::serves(layout_.font().pixelSize(), painter)) {
        const auto [first, end] = linesWithin(reach.top() - origin.y, reach.bottom() - origin.y);
        paintFromCache(painter, origin, first, end);
    } else {
        painter.setPen(Qt::black);
        layout_.draw(&painter, toQt(origin), selections, reach.adjusted(0, -format_.size, 0, format_.size));
    }

    for (const auto& [center, color] : bullets_)
        painter.fillPath(toQt(Path::circle(origin + fromQt(center), bulletRadius * format_.size)), color);
}

/// Line by line, for the glyphs of a whole long text take Qt a time that grows with the square of its lines.
void TextLayout::paintFromCache(QPainter& painter, Point origin, int first, int end) const
{
    const QList<QTextLayout::FormatRange> formats = layout_.formats();
    for (int index = first; index < end; ++index) {
        const QTextLine line = layout_.lineAt(index);
        const int lineEnd = line.textStart() + line.textLength();
        for (const auto& [start, length, style] : formats) {
            const int from = std::max(start, line.textStart());
            const int to = std::min(start + length, lineEnd);
            if (from >= to)
                continue;
            for (const QGlyphRun& glyphs : line.glyphRuns(from, to - from))
                resident<GlyphCache>().paint(painter, toQt(origin), glyphs, style.foreground().color().rgb());
        }
    }
}

/// The lines whose glyphs may reach into the band from `top` to `bottom`, in the layout's coordinates, as
/// the index of the first and of the one after the last. A glyph may stand out of its line by up to the
/// font's size.
std::pair<int, int> TextLayout::linesWithin(double top, double bottom) const
{
    const auto below = [this](double y) {
        int low = 0;
        int high = layout_.lineCount();
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (layout_.lineAt(middle).y() <= y)
                low = middle + 1;
            else
                high = middle;
        }
        return low;
    };
    const double slack = format_.size + lineHeight_;
    return {std::max(below(top - slack) - 1, 0), below(bottom + slack)};
}

Rect TextLayout::caretAt(std::size_t offset) const
{
    const int index = toIndex(offset);
    const QTextLine line = lineAt(index);
    return {line.cursorToX(index), topOf(line), std::max(caretWidth * format_.size, 1.0), lineHeight_};
}

std::size_t TextLayout::offsetAt(Point point) const
{
    int line = 0;
    while (line + 1 < layout_.lineCount() && topOf(layout_.lineAt(line + 1)) <= point.y)
        ++line;
    return toOffset(layout_.lineAt(line).xToCursor(std::clamp(point.x, 0.0, widestLine / 2)));
}

std::size_t TextLayout::step(std::size_t offset, EditKey key) const
{
    const Rect caret = caretAt(offset);
    const auto [x, y] = Point{caret.x, caret.center().y};
    switch (key) {
    case EditKey::Left:
        return toOffset(layout_.previousCursorPosition(toIndex(offset)));
    case EditKey::Right:
        return toOffset(layout_.nextCursorPosition(toIndex(offset)));
    case EditKey::Up:
        return offsetAt({x, y - caret.height});
    case EditKey::Down:
        return offsetAt({x, y + caret.height});
    case EditKey::Home:
        return offsetAt({0, y});
    case EditKey::End:
        return offsetAt({widestLine, y});
    default:
        return offset;
    }
}

QColor TextLayout::colorOf(const TextRun& run) const
{
    return toQt(run.color.value_or(format_.color.value_or(0)), 1);
}

QTextLine TextLayout::lineAt(int index) const
{
    const QTextLine line = layout_.lineForTextPosition(index);
    return line.isValid() ? line : layout_.lineAt(layout_.lineCount() - 1);
}

int TextLayout::toIndex(std::size_t offset) const
{
    return static_cast<int>(toQt(std::string_view{text_}.substr(0, offset)).size());
}

std::size_t TextLayout::toOffset(int index) const
{
    return static_cast<std::size_t>(toQt(text_).left(index).toUtf8().size());
}

} // namespace tindrel
