/*
 * Runs an input field from the tap that opens it to the event that reports its text. A tap takes
 * the focus, which ends the edit of the field used before, then waits, slides the layer up and
 * brings in the keypad or the system's keyboard. Both ways of typing end in lostFocus, which
 * reports the text and lets the layer slide back. Fields know of each other only through shared
 * state: the last field in G, the active name in Main, and the one apron.
 */
#include "widgets/input/addInputNative.h"

#include "graphics/QVFonts/BOX.h"
#include "graphics/SimpleGraphics.h"
#include "runtime/animation/Tween.h"
#include "runtime/input/Keyboard.h"
#include "shell/G.h"
#include "shell/Main.h"
#include "shell/MyEvents/MyEvents.h"
#include "shell/QV.h"
#include "shell/Utils/Utilities.h"
#include "widgets/GraphicElements/Backgrounds.h"
#include "widgets/input/numericKeypad.h"

#include <cmath>

namespace tindrel {
namespace {

// Numbers the fields, so that each gets a name of its own; endTyping relies on that when it
// compares names.
struct FieldCount {
    int made = 0;
};

/// Hangs below a layer that has slid up. Where no keyboard fills the gap, the home screen would show there,
/// and a tap on one of its tiles would throw the form away.
struct Apron : Weak<Shape> {};

void removeApron()
{
    if (const Apron& apron = resident<Apron>())
        apron->removeFromParent();
}

// The strip starts at the layer's lower edge and is one screen high, so it covers the gap however
// far up the layer slides within one screen. Only the newest strip is remembered, hence the
// removal first.
void hangApron(Container& layer)
{
    removeApron();
    resident<Apron>() = {&layer.add(drawRectangle(0, G::M.PROJH, G::M.PROJW, G::M.PROJH, 0xFFFFFF))};
}

// With a screen 1000 high and a share of 0.45 this is 550.
double keypadTop()
{
    return (1 - numericKeypad::heightShare) * G::M.PROJH;
}

} // namespace

addInputNative::addInputNative(Options options) : initObj(std::move(options))
{
    setName("input" + std::to_string(++resident<FieldCount>().made));
    initObj.titl = trim(initObj.titl);
    initObj.defval = trim(initObj.defval);
    addBoxAndCaption(initObj.w.value_or(G::MaxView - 2 * G::formMargin));

    // The plates are translucent; the upper one keeps most of the glow out of the box.
    for (int plates = 0; plates < 2; ++plates) {
        // Each plate goes in at the very bottom, so the pointer ends up on the second one, which
        // lies lowest.
        glowingPlate_ = &addAt(0, std::make_unique<inputBackgrnd>(InputValue->width(), InputValue->height()));
        glowingPlate_->setPosition(InputValue->position());
    }
    onTap(*InputValue, [this] { initObj.tajp == Kind::numeric ? createKbd() : createMe(); });
}

std::string addInputNative::getVal() const
{
    const std::string text = InputValue->text();
    return isEmptyString(text) || text == "NULL" ? "" : text;
}

void addInputNative::setVal(std::string text)
{
    // The box must get the text before the move empties it.
    InputValue->setText(text);
    initObj.defval = std::move(text);
}

// Cancelling the opening keeps a keypad or keyboard from appearing after the field has been left
// during the wait or the slide.
void addInputNative::lostFocus()
{
    opening_.cancel();
    editing_.cancel();
    initObj.tajp == Kind::numeric ? clearNumKeypad() : endTyping();
}

void addInputNative::removedFromStage()
{
    // The layers are shared with other content, so they are put back at once; a slide still
    // running would move them again.
    Main::cleanUp(QV::LevelK);
    removeApron();
    for (Container* const layer : {QV::Level0, QV::Level3, QV::Level4}) {
        stopTween(*layer, Property::Y);
        layer->setY(0);
    }
}

void addInputNative::addBoxAndCaption(double width)
{
    const std::string text = escapeHtml(initObj.defval);
    const std::string title = escapeHtml(initObj.titl);
    if (initObj.pos == Layout::small) {
        InputValue = &add(BOX::inputTextBoxREALREADONLYsmall(text, G::SIZE(42), width));
        auto& caption = add(BOX::classicTextDynamic({.txt = title, .Col = 0x808080}));
        caption.setX(width - caption.width());
        caption.setTouchable(false); // it lies on the box
    } else {
        const auto& caption = add(BOX::classicTextMultiLine({.txt = title}));
        InputValue =
            &add(BOX::inputTextBoxREADONLY(text, G::SIZE(54) * initObj.lines, initObj.lines > 1, width));
        InputValue->setY(caption.height());
    }
    InputValue->setMostBytes(initObj.mostBytes);
}

/// Tells whether the field is another than the one that took the focus last.
bool addInputNative::takeFocus()
{
    // The new name is set before the previous field is told, because that field's delayed check in
    // endTyping reads it to decide whether to slide the layer back.
    Main::activeBox = name();
    const Weak<addInputNative> previous = std::exchange(G::lastInputNative, this);
    if (previous && previous.get() != this)
        previous->lostFocus();
    return previous.get() != this;
}

// The 200 ms outlast the 100 ms in which a field just left sends its keypad down or reports.
void addInputNative::slideIntoView(Action then)
{
    opening_.cancel();
    opening_ = after(200ms, [this, then = std::move(then)] {
        Container& layer = QV::level(initObj.level);
        // Taking off the layer's own y gives the box's place in an unmoved layer, even if a slide
        // is under way. With the keypad's top at 550, a bottom at 700 gives a target of -150, and
        // a bottom at 400 gives 0. On a screen 1000 high, the way from 0 to -150 takes 100 + 60 =
        // 160 ms.
        const double bottom = InputValue->boundsOnStage().bottom() - layer.y();
        const double target = std::min(keypadTop() - bottom, 0.0);
        if (target < 0)
            hangApron(layer);
        const Milliseconds duration{roundToInt(100 + 400 * std::abs(layer.y() - target) / G::M.PROJH)};
        opening_ = tween(*this, layer, Property::Y, target, {.duration = duration, .then = then});
    });
}

// The apron goes only when the slide is over, since the gap is open until then.
void addInputNative::slideBack()
{
    tween(*this, QV::level(initObj.level), Property::Y, 0, {.duration = 300ms, .then = removeApron});
}

void addInputNative::fadeGlow(double alpha)
{
    glowing_.cancel();
    if (alpha == glow_)
        return;
    // Starts from the strength reached so far, so a fade that is turned round midway does not
    // jump.
    glowing_ = animate(*this, glow_, alpha, {.duration = 500ms}, [this](double value) {
        glow_ = value;
        const Glow glow{
            .color = G::mainColorDark, .alpha = value, .blur = G::formMargin, .strength = 1, .quality = 2};
        glowingPlate_->setFilter(value > 0 ? std::optional<Filter>{glow} : std::nullopt);
    });
}

void addInputNative::report(std::string text)
{
    fadeGlow(0);
    dispatch(TxtEvents{.type = TxtEvents::TEXT_CHANGED, .txt = std::move(text)});
}

// A numeric field.

void addInputNative::createKbd()
{
    takeFocus();
    slideIntoView([this] { showKeypad(); });
}

void addInputNative::showKeypad()
{
    // Every key press goes through initObj.defval, which setVal keeps equal to the box; the event
    // waits until the edit ends.
    Main::cleanUp(QV::LevelK);
    keypad_ = &makePosition(QV::LevelK->add<numericKeypad>(), 0, G::M.PROJH);
    editing_ = listen(*keypad_, NumKeyboardEvents::NUM_KEYBOARD_BUTTON_PRESSED,
                      [this](const NumKeyboardEvents& key) {
                          if (key.whatPressed == "OK")
                              lostFocus();
                          else if (std::string value = afterKey(initObj.defval, key); value != initObj.defval)
                              setVal(std::move(value));
                      });
    tween(*this, *keypad_, Property::Y, keypadTop(), {.duration = 200ms});
    fadeGlow(1);
}

void addInputNative::clearNumKeypad()
{
    // There is no keypad yet if the field is left during the wait; the report and the slide back
    // happen all the same.
    if (keypad_)
        tween(*this, *keypad_, Property::Y, G::M.PROJH,
              {.duration = 100ms, .then = [] { Main::cleanUp(QV::LevelK); }});
    report(InputValue->text());
    slideBack();
}

// A text field.

void addInputNative::createMe()
{
    // A second tap into the same field leaves the selection as it is.
    if (takeFocus())
        InputValue->selectAll();

    // From the tap on, so that a field that is left at once does not bring the keyboard up after all.
    editing_.cancel();
    editing_ = listen(*InputValue, FocusEvent::FOCUS_OUT, [this] { lostFocus(); });
    slideIntoView([this] {
        fadeGlow(1);
        keyboard().open(*InputValue);
    });
}

// The wait lets a tap on another field, or on this one again, come first. The text is reported
// either way, but the layer slides back only if this field is still the active one and is not
// being edited anew.
void addInputNative::endTyping()
{
    setVal(trim(InputValue->text()));
    after(100ms, [this] {
        report(initObj.defval);
        if (Main::activeBox == name() && !editing_.active()) {
            Main::activeBox.clear();
            slideBack();
        }
    });
}

} // namespace tindrel
