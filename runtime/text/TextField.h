#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/text/Markup.h"
#include "runtime/text/TextFormat.h"

#include <algorithm>
#include <limits>

namespace tindrel {

class TextLayout;

struct FocusEvent {
    using Type = EventType<FocusEvent>;
    static constexpr Type FOCUS_IN{"FOCUS_IN"};
    /// Also when the user puts the soft keyboard away.
    static constexpr Type FOCUS_OUT{"FOCUS_OUT"};

    Type type;
};

/// A box of text. The whole box takes touches, and what does not fit into it stays out of sight.
class TextField : public DisplayObject {
public:
    /// Between the edges of the box and its text.
    static constexpr double margin = 2;

    enum class Use { Display, Select, Edit };

    struct Options {
        double width = 100;
        double height = 100;
        /// Lines wrap at the box's width and line breaks count; otherwise all is one line.
        bool wrap = false;
        /// The box fits its text: in height and, unless it wraps, in width.
        bool autoSize = false;
        Use use = Use::Display;
        TextFormat format;
    };

    /// A range of the text, in bytes. The caret may be either of its ends.
    struct Selection {
        std::size_t anchor = 0;
        std::size_t caret = 0;

        [[nodiscard]] std::size_t begin() const { return std::min(anchor, caret); }
        [[nodiscard]] std::size_t end() const { return std::max(anchor, caret); }
        [[nodiscard]] bool empty() const { return anchor == caret; }
    };

    explicit TextField(const Options& options);
    ~TextField() override;

    /// Without markup.
    [[nodiscard]] std::string text() const;
    /// Shows the text as it stands.
    void setText(std::string_view text);
    /// Reads the text as markup (see `readMarkup`).
    void setHtml(std::string_view html);

    /// Colours the present text over any colours of its own, and later text that has none.
    void setTextColor(Color color);
    void setTextSize(double size);
    [[nodiscard]] const TextFormat& format() const { return options_.format; }

    /// The extent of the lines alone, without the margins.
    [[nodiscard]] double textWidth() const;
    [[nodiscard]] double textHeight() const;

    /// These size the box; the text is not stretched.
    void setWidth(double width) override;
    void setHeight(double height) override;

    [[nodiscard]] bool wraps() const { return options_.wrap; }
    /// What is typed or pasted goes in as far as the text stays within this many bytes, in characters whole
    /// as a reader sees them: a flag, emoji joined into one, a letter with its accents. A text that is set is
    /// kept whole.
    void setMostBytes(std::size_t bytes) { mostBytes_ = bytes; }
    [[nodiscard]] std::size_t mostBytes() const { return mostBytes_; }
    [[nodiscard]] bool isSelectable() const { return options_.use != Use::Display; }
    [[nodiscard]] bool isEditable() const { return options_.use == Use::Edit; }

    /// The selection shows while the field has the focus (see `Keyboard`).
    [[nodiscard]] Selection selection() const { return selection_; }
    [[nodiscard]] std::string selectedText() const;
    void setSelection(Selection selection);
    void selectAll();
    /// In the field's own coordinates.
    [[nodiscard]] Rect caretBox() const;

protected:
    [[nodiscard]] Rect measure() const override;
    [[nodiscard]] bool contains(Point point) const override { return bounds().contains(point); }
    void paint(const PaintContext& context) const override;

private:
    friend class Keyboard;

    enum class Focus { None, CaretDark, CaretLit };

    template <std::invocable Change>
    void relayOut(Change change);
    void setRuns(std::vector<TextRun> runs);
    void showFocus(Focus focus);
    [[nodiscard]] const TextLayout& layout() const;
    [[nodiscard]] Point textOrigin() const { return Point{margin, margin} - scroll_; }
    [[nodiscard]] std::size_t offsetAt(Point point) const;

    Options options_;
    std::vector<TextRun> runs_;
    Selection selection_;
    Focus focus_ = Focus::None;
    /// How far the text has moved in its box to keep the caret in sight.
    Point scroll_;
    std::size_t mostBytes_ = std::numeric_limits<std::size_t>::max();
    mutable std::unique_ptr<TextLayout> layout_;
};

} // namespace tindrel
