#include "runtime/input/Keyboard.h"

#include "runtime/devices/Devices.h"
#include "runtime/input/Touches.h"
#include "runtime/qt/Conversions.h"
#include "runtime/qt/TextLayout.h"

#include <QTextBoundaryFinder>

#include <utility>

namespace tindrel {
namespace {

constexpr auto caretBlinkTime = 500ms;

/// Line breaks and tabs become what the field can hold, and other control characters are dropped.
std::string fitForField(std::string_view text, bool multiline)
{
    std::string fit;
    for (const char c : text) {
        if (c == '\n' || c == '\t')
            fit += c == '\n' && multiline ? '\n' : ' ';
        else if (static_cast<unsigned char>(c) >= ' ' && c != '\x7f')
            fit += c;
    }
    return fit;
}

bool beginsACharacter(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

/// The UTF-16 units of the character that begins with this byte: two beyond the basic plane.
long unitsOf(char lead)
{
    return static_cast<unsigned char>(lead) >= 0xF0 ? 2 : 1;
}

/// The place that many UTF-16 units after `offset`, or before it when negative, in whole characters.
std::size_t offsetBy(std::string_view text, std::size_t offset, long units)
{
    while (units < 0 && offset > 0) {
        do
            --offset;
        while (offset > 0 && !beginsACharacter(text[offset]));
        units += unitsOf(text[offset]);
    }
    while (units > 0 && offset < text.size()) {
        units -= unitsOf(text[offset]);
        do
            ++offset;
        while (offset < text.size() && !beginsACharacter(text[offset]));
    }
    return offset;
}

/// The UTF-16 units of whole characters of UTF-8.
qsizetype unitsIn(std::string_view text)
{
    qsizetype units = 0;
    for (const char byte : text)
        units += beginsACharacter(byte) ? unitsOf(byte) : 0;
    return units;
}

/// The bytes of the longest start of `added`, within `room`, that ends where a character as a reader sees it
/// ends: a flag, emoji joined into one, a letter with its accents. What comes `before` tells how the first
/// of them joins on. `room` is less than the size of `added`.
std::size_t wholeCharactersWithin(std::string_view before, std::string_view added, std::size_t room)
{
    while (room > 0 && !beginsACharacter(added[room]))
        --room;
    if (room == 0)
        return 0;
    // Whether a place ends one hangs on those before it and on the character after it alone.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme,
                               toQt(before) + toQt(added.substr(0, offsetBy(added, room, 1))));
    const qsizetype start = unitsIn(before);
    finder.setPosition(start + unitsIn(added.substr(0, room)));
    if (!finder.isAtBoundary())
        finder.toPreviousBoundary();
    return finder.position() > start ? offsetBy(added, 0, finder.position() - start) : 0;
}

} // namespace

Keyboard::Keyboard(Stage& stage) : stage_(stage)
{
    for (const auto type : {PointerEvent::PRESS, PointerEvent::MOVE, PointerEvent::RELEASE})
        listen(stage, type, [this](const PointerEvent& event) { follow(event); });
}

void Keyboard::focus(TextField* field)
{
    if (field == focused())
        return;

    const Weak<TextField> previous = std::exchange(focused_, field);
    blinking_.cancel();
    composedLength_ = 0;
    if (!edited())
        softKeyboard_.cancel();

    if (previous) {
        previous->showFocus(TextField::Focus::None);
        previous->dispatch(FocusEvent{FocusEvent::FOCUS_OUT});
    }
    if (field && field == focused()) {
        select(field->selection());
        field->dispatch(FocusEvent{FocusEvent::FOCUS_IN});
    }
}

void Keyboard::open(TextField& field)
{
    focus(&field);
    if (&field != edited())
        return;
    softKeyboard_.cancel();
    softKeyboard_ = field.connect([this] {
        if (!edited())
            devices().softKeyboard->hide();
    });
    devices().softKeyboard->show();
}

TextField* Keyboard::edited() const
{
    return focused_ && focused_->isEditable() ? focused() : nullptr;
}

void Keyboard::type(std::string_view text)
{
    compose(text);
    composedLength_ = 0;
}

void Keyboard::compose(std::string_view text)
{
    if (!edited())
        return;
    auto range = focused_->selection();
    if (isComposing())
        range.anchor = range.caret - std::min(range.caret, composedLength_);
    composedLength_ = replace(range, text);
}

void Keyboard::press(EditKey key, bool extendSelection)
{
    if (!focused_)
        return;
    composedLength_ = 0;

    switch (key) {
    case EditKey::Backspace:
        return erase(EditKey::Left);
    case EditKey::Delete:
        return erase(EditKey::Right);
    case EditKey::Enter:
        return focused_->wraps() ? type("\n") : close();
    case EditKey::SelectAll:
        return focused_->selectAll();
    case EditKey::Cut:
    case EditKey::Copy:
        if (const std::string text = focused_->selectedText(); !text.empty())
            devices().clipboard->setText(text);
        if (key == EditKey::Cut)
            type("");
        return;
    case EditKey::Paste:
        if (const std::string text = devices().clipboard->text(); !text.empty())
            type(text);
        return;
    default:
        return moveCaret(key, extendSelection);
    }
}

void Keyboard::eraseAroundCaret(long start, long length)
{
    if (!edited() || length <= 0)
        return;
    const std::string& text = focused_->text();
    const std::size_t begin = offsetBy(text, focused_->selection().caret, start);
    replace({begin, offsetBy(text, begin, length)}, "");
}

void Keyboard::pressBack()
{
    stage_.dispatch(KeyEvent{KeyEvent::KEY_DOWN, KeyEvent::backKey});
}

void Keyboard::follow(const PointerEvent& event)
{
    auto* const field = dynamic_cast<TextField*>(event.target);
    if (!field || !field->isSelectable()) {
        // Not at the press: the form would slide away from under the finger that is about to tap it.
        if (event.type == PointerEvent::RELEASE)
            focus(nullptr);
        return;
    }

    const std::size_t place = field->offsetAt(field->globalToLocal(event.position));
    if (event.type == PointerEvent::PRESS) {
        focus(field);
        composedLength_ = 0;
        select({place, place});
    } else if (event.type == PointerEvent::MOVE && field == focused()) {
        select({touches().isClaimed() ? place : field->selection().anchor, place});
    }
}

void Keyboard::select(TextField::Selection selection)
{
    if (!focused_)
        return;
    using Focus = TextField::Focus;
    focused_->setSelection(selection);
    focused_->showFocus(edited() ? Focus::CaretLit : Focus::CaretDark);

    blinking_.cancel();
    if (TextField* const field = edited()) {
        blinking_ = field->every(caretBlinkTime, [field, lit = true]() mutable {
            lit = !lit;
            field->showFocus(lit ? Focus::CaretLit : Focus::CaretDark);
        });
    }
}

void Keyboard::moveCaret(EditKey key, bool extendSelection)
{
    const auto selection = focused_->selection();
    std::size_t caret = focused_->layout().step(selection.caret, key);
    if (!extendSelection && !selection.empty() && (key == EditKey::Left || key == EditKey::Right))
        caret = key == EditKey::Left ? selection.begin() : selection.end();
    select({extendSelection ? selection.anchor : caret, caret});
}

void Keyboard::erase(EditKey direction)
{
    if (!edited())
        return;
    auto range = focused_->selection();
    if (range.empty())
        range.anchor = focused_->layout().step(range.caret, direction);
    replace(range, "");
}

/// Gives the number of bytes that went in.
std::size_t Keyboard::replace(TextField::Selection range, std::string_view text)
{
    std::string inserted = fitForField(text, focused_->wraps());
    std::string edited = focused_->text();
    const std::size_t kept = edited.size() - (range.end() - range.begin());
    const std::size_t room = focused_->mostBytes() - std::min(kept, focused_->mostBytes());
    if (inserted.size() > room)
        inserted.resize(
            wholeCharactersWithin(std::string_view{edited}.substr(0, range.begin()), inserted, room));
    focused_->setText(edited.replace(range.begin(), range.end() - range.begin(), inserted));
    const std::size_t caret = range.begin() + inserted.size();
    select({caret, caret});
    return inserted.size();
}

} // namespace tindrel
