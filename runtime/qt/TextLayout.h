#pragma once

#include "runtime/text/Markup.h"
#include "runtime/text/TextFormat.h"

#include <QTextLayout>

#include <span>
#include <utility>

namespace tindrel {

enum class EditKey;

/// A text, shaped and broken into lines. Places in the text are counted in bytes of its UTF-8.
class TextLayout {
public:
    /// Lines are aligned within `room`, and wrap at it if asked to.
    TextLayout(std::span<const TextRun> runs, const TextFormat& format, double room, bool wrap);

    [[nodiscard]] double width() const { return width_; }
    [[nodiscard]] double height() const { return height_; }

    void paint(QPainter& painter, Point origin, std::size_t selectionBegin, std::size_t selectionEnd) const;

    [[nodiscard]] Rect caretAt(std::size_t offset) const;
    [[nodiscard]] std::size_t offsetAt(Point point) const;
    /// Where an arrow key, Home or End takes the caret.
    [[nodiscard]] std::size_t step(std::size_t offset, EditKey key) const;

private:
    /// A run, and where it begins in Qt's text.
    struct PlacedRun {
        qsizetype start;
        const TextRun* run;
    };

    struct Bullet {
        QPointF center;
        QColor color;
    };

    std::vector<PlacedRun> setText(std::span<const TextRun> runs, bool wrap);
    void breakLines(std::span<const PlacedRun> runs, double room, bool wrap);
    /// Lays out a line that wraps at that width; `breaks` are the text's line breaks.
    void fill(QTextLine& line, double width, std::span<const qsizetype> breaks);
    void fillOnlyLine(QTextLine& line);
    void setWrapMode(QTextOption::WrapMode mode);
    void paintFromCache(QPainter& painter, Point origin, int first, int end) const;
    [[nodiscard]] std::pair<int, int> linesWithin(double top, double bottom) const;
    [[nodiscard]] QColor colorOf(const TextRun& run) const;
    [[nodiscard]] QTextLine lineAt(int index) const;
    [[nodiscard]] double topOf(const QTextLine& line) const { return line.y() + line.ascent() - ascent_; }
    [[nodiscard]] int toIndex(std::size_t offset) const;
    [[nodiscard]] std::size_t toOffset(int index) const;

    TextFormat format_;
    std::string text_;
    QTextLayout layout_;
    std::vector<Bullet> bullets_;
    bool underlined_ = false;
    double ascent_ = 0;
    double lineHeight_ = 0;
    double width_ = 0;
    double height_ = 0;
};

} // namespace tindrel
