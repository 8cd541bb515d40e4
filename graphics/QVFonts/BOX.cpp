/*
 * Builds text fields from one options struct. getBOX does the work: it turns the struct into field
 * options, sets the markup and then the colour, and hands the new field to the caller, who owns
 * it. The presets fill in the struct for one kind of text each and end in getBOX, some by way of
 * classic or centredCaption. Some presets scale a size with G::SIZE and others take it as given,
 * so a caller has to know which it is using.
 */
#include "graphics/QVFonts/BOX.h"

#include "graphics/QVFonts/FontClass.h"
#include "shell/G.h"
#include "shell/Utils/Texts.h"

namespace tindrel::inline QVFonts::BOX {
namespace {

/// In pixels at every screen size.
constexpr double captionLeading = -4;

Font fontNumbered(int number)
{
    if (number == 3 || number == 4)
        return FontClass::Font4;
    return number == 2 ? FontClass::Font2 : FontClass::Font1;
}

TextField::Use useOf(const boxObject& box)
{
    // Inp outranks Sel: inputTextBoxREADONLY sets both and gets an editable field.
    if (box.Inp)
        return TextField::Use::Edit;
    return box.Sel ? TextField::Use::Select : TextField::Use::Display;
}

NewText classic(const classicText& text, bool wrap, double leading)
{
    // The colour goes into the markup and not into Col, because Col would override the colours
    // that the text sets for itself.
    const Color color = text.Col == noColor ? 0 : text.Col;
    return getBOX({.txt = concat("<font color='#", intToHexColor(color), "'>", text.txt, "</font>"),
                   .w = text.w.value_or(G::MaxView - 2 * G::formMargin),
                   .WoWr = wrap,
                   .AuSi = true,
                   .Siz = text.Siz.value_or(G::RegularFontSize),
                   .Fnt = text.Fnt,
                   .Lead = leading,
                   .Ali = text.Ali});
}

NewText centredCaption(boxObject box)
{
    box.WoWr = box.AuSi = true;
    box.Ali = Align::Center;
    return getBOX(box);
}

} // namespace

NewText getBOX(const boxObject& box)
{
    auto field = std::make_unique<TextField>(TextField::Options{
        .width = box.w,
        .height = box.h,
        .wrap = box.WoWr,
        .autoSize = box.AuSi,
        .use = useOf(box),
        .format = {.font = fontNumbered(box.Fnt), .size = box.Siz, .leading = box.Lead, .align = box.Ali},
    });
    // A single space in an input field stands for no text, so the field is left empty rather than
    // starting with a blank to delete.
    if (!box.Inp || box.txt != " ")
        field->setHtml(box.txt);
    // Set after the markup so that it covers the colours in it. A Col of 0 is black and still
    // counts as set.
    if (box.Col)
        field->setTextColor(*box.Col);
    return field;
}

NewText classicTextSingleLine(const classicText& text)
{
    return classic(text, true, 0);
}

NewText classicTextMultiLine(const classicText& text)
{
    return classic(text, true, text.Lead.value_or(0));
}

NewText classicTextDynamic(const classicText& text)
{
    return classic(text, false, text.Lead.value_or(2));
}

NewText inputTextBoxREADONLY(std::string_view txt, double height, bool multi, std::optional<double> w)
{
    return getBOX({.txt = txt,
                   .w = w.value_or(G::M.PROJW),
                   .h = height,
                   .WoWr = multi,
                   .Sel = true,
                   .Inp = true,
                   .Siz = G::SIZE(multi ? 22 : 36),
                   .Col = 0});
}

NewText inputTextBoxREALREADONLYsmall(std::string_view txt, double height, std::optional<double> w)
{
    // An empty text becomes a space, which getBOX does set here, since Inp is off.
    return getBOX({.txt = txt.empty() ? " " : txt,
                   .w = w.value_or(G::M.PROJW),
                   .h = height,
                   .Sel = true,
                   .Siz = G::SIZE(30),
                   .Col = 0});
}

NewText alertText(std::string_view txt, double w)
{
    return centredCaption(
        {.txt = txt, .w = w, .Siz = G::SIZE(30), .Col = 0xFFFFFF, .Fnt = 2, .Lead = -G::SIZE(4)});
}

NewText largeIconText(std::string_view txt, double w, double size)
{
    return centredCaption({.txt = txt, .w = w, .Siz = size, .Col = 0, .Lead = captionLeading});
}

NewText menuText(std::string_view txt, double w, bool selected)
{
    const Color color = selected ? 0xFFFFFF : G::mainColorDark;
    return centredCaption({.txt = txt, .w = w, .Siz = G::SIZE(22), .Col = color, .Lead = captionLeading});
}

NewText listingTextBordered(std::string_view txt, double w)
{
    return getBOX({.txt = txt, .w = w, .h = G::SIZE(54), .Siz = G::SIZE(36)});
}

NewText listingTextBorderedSmall(std::string_view txt, double w)
{
    return getBOX({.txt = txt, .w = w, .h = G::SIZE(42), .Siz = G::SIZE(28)});
}

NewText listingTextFnt(std::string_view txt, double w, int Fnt, double size)
{
    // size is scaled here, so a caller must not pass it through G::SIZE beforehand.
    return getBOX({.txt = txt, .w = w, .WoWr = true, .AuSi = true, .Siz = G::SIZE(size), .Fnt = Fnt});
}

} // namespace tindrel::inline QVFonts::BOX

namespace tindrel::QVFontsSimple::BOX {

NewText classicTextMultiLine(classicText text)
{
    // The parameter is a copy, so the caller's own Fnt stays as it was.
    text.Fnt = 1;
    return QVFonts::BOX::classicTextMultiLine(text);
}

} // namespace tindrel::QVFontsSimple::BOX
