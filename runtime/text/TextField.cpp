#include "runtime/text/TextField.h"

#include "runtime/qt/Conversions.h"
#include "runtime/qt/Renderer.h"
#include "runtime/qt/TextLayout.h"

#include <QPainter>

namespace tindrel {

TextField::TextField(const Options& options) : options_(options) {}

TextField::~TextField() = default;

template <std::invocable Change>
void TextField::relayOut(Change change)
{
    changeContent([&] {
        change();
        layout_.reset();
    });
}

std::string TextField::text() const
{
    std::string text;
    for (const TextRun& run : runs_)
        text += run.text;
    return text;
}

void TextField::setText(std::string_view text)
{
    // By way of Qt, which mends bytes that are no UTF-8: the caret counts on whole characters.
    setRuns({{toQt(text).toStdString()}});
}

void TextField::setHtml(std::string_view html)
{
    setRuns(readMarkup(html));
}

void TextField::setTextColor(Color color)
{
    relayOut([&] {
        options_.format.color = color;
        for (TextRun& run : runs_)
            run.color.reset();
    });
}

void TextField::setTextSize(double size)
{
    relayOut([&] { options_.format.size = size; });
}

double TextField::textWidth() const
{
    return layout().width();
}

double TextField::textHeight() const
{
    return layout().height();
}

void TextField::setWidth(double width)
{
    relayOut([&] { options_.width = width; });
}

void TextField::setHeight(double height)
{
    changeContent([&] { options_.height = height; });
}

std::string TextField::selectedText() const
{
    return text().substr(selection_.begin(), selection_.end() - selection_.begin());
}

void TextField::setSelection(Selection selection)
{
    const std::size_t length = text().size();
    selection_ = {std::min(selection.anchor, length), std::min(selection.caret, length)};

    // Never further than the text's end needs, or a text that has shrunk would stay out of sight.
    const auto keepInSight = [](double scroll, double from, double to, double room, double end) {
        return std::max(0.0, std::min({std::max(scroll, to - room), from, end - room}));
    };
    const Rect caret = layout().caretAt(selection_.caret);
    const Rect room = bounds().inflated(-margin);
    scroll_ = {keepInSight(scroll_.x, caret.x, caret.x, room.width, textWidth()),
               keepInSight(scroll_.y, caret.y, caret.bottom(), room.height, textHeight())};
    repaint(bounds(), 0);
}

void TextField::selectAll()
{
    setSelection({0, text().size()});
}

Rect TextField::caretBox() const
{
    return Matrix{}.translated(textOrigin()).map(layout().caretAt(selection_.caret));
}

Rect TextField::measure() const
{
    const bool fitsWidth = options_.autoSize && !options_.wrap;
    return {0, 0, fitsWidth ? textWidth() + 2 * margin : std::max(options_.width, 0.0),
            options_.autoSize ? textHeight() + 2 * margin : std::max(options_.height, 0.0)};
}

void TextField::paint(const PaintContext& context) const
{
    QPainter& painter = context.painter;
    painter.setTransform(toQt(context.matrix));
    if (!options_.autoSize)
        painter.setClipRect(toQt(bounds()), Qt::IntersectClip);

    const Selection shown = focus_ == Focus::None ? Selection{} : selection_;
    layout().paint(painter, textOrigin(), shown.begin(), shown.end());
    if (focus_ == Focus::CaretLit && selection_.empty())
        painter.fillRect(toQt(caretBox()), toQt(options_.format.color.value_or(0), 1));
}

void TextField::setRuns(std::vector<TextRun> runs)
{
    if (runs == runs_)
        return;
    relayOut([&] {
        runs_ = std::move(runs);
        const std::size_t length = text().size();
        selection_ = {length, length};
        if (focus_ == Focus::None)
            scroll_ = {};
    });
}

void TextField::showFocus(Focus focus)
{
    focus_ = focus;
    if (focus == Focus::None)
        scroll_ = {};
    repaint(bounds(), 0);
}

const TextLayout& TextField::layout() const
{
    if (!layout_) {
        const bool fitsWidth = options_.autoSize && !options_.wrap;
        const double room = fitsWidth ? 0 : std::max(options_.width - 2 * margin, 0.0);
        layout_ = std::make_unique<TextLayout>(runs_, options_.format, room, options_.wrap);
    }
    return *layout_;
}

std::size_t TextField::offsetAt(Point point) const
{
    return layout().offsetAt(point - textOrigin());
}

} // namespace tindrel
