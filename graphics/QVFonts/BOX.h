#pragma once

#include "runtime/text/TextField.h"

namespace tindrel::inline QVFonts {

using NewText = std::unique_ptr<TextField>;

struct boxObject {
    /// Markup: what a user typed or the system reported goes through `escapeHtml` first.
    std::string_view txt;
    double w = 2;
    double h = 2;
    bool WoWr = false; ///< word wrap, and with it line breaks
    bool AuSi = false; ///< autosize: the field fits its text and keeps its left edge
    bool Sel = false;  ///< selectable
    bool Inp = false;  ///< an input field
    double Siz = 12;
    /// The colour of all the text, over any colours in `txt`, and of text that is set later.
    std::optional<Color> Col;
    /// 2 is the bold face, 3 and 4 the face of the help pages, and any other the regular one.
    int Fnt = 1;
    double Lead = 0; ///< extra space between lines
    Align Ali = Align::Left;
};

/// The options of the classic presets.
struct classicText {
    /// Markup, as in `boxObject`.
    std::string_view txt;
    /// By default the view's width less both margins.
    std::optional<double> w;
    /// By default the regular size.
    std::optional<double> Siz;
    /// Of this text only, where it has no colours of its own. Text that is set later is black.
    Color Col = 0;
    Align Ali = Align::Left;
    int Fnt = 1;
    std::optional<double> Lead;
};

/// The text-field factory, and its presets for the recurring kinds of text.
namespace BOX {

NewText getBOX(const boxObject& box);

/// Both wrap at `w` and are as high as their text; only the second heeds `Lead`.
NewText classicTextSingleLine(const classicText& text);
NewText classicTextMultiLine(const classicText& text);
/// One line, as wide and as high as its text.
NewText classicTextDynamic(const classicText& text);

/// Despite its name the editable box of a text field, and the read-only box of a numeric one.
NewText inputTextBoxREADONLY(std::string_view txt, double height, bool multi, std::optional<double> w = {});
NewText inputTextBoxREALREADONLYsmall(std::string_view txt, double height, std::optional<double> w = {});

/// The message of a dialog.
NewText alertText(std::string_view txt, double w);
/// The caption of a tile.
NewText largeIconText(std::string_view txt, double w, double size);
/// The caption of a button in a set.
NewText menuText(std::string_view txt, double w, bool selected);
/// The chosen entry of a combo box, and of a small one.
NewText listingTextBordered(std::string_view txt, double w);
NewText listingTextBorderedSmall(std::string_view txt, double w);
/// A row of a choice list; `size` is a design size.
NewText listingTextFnt(std::string_view txt, double w, int Fnt = 1, double size = 32);

} // namespace BOX
} // namespace tindrel::inline QVFonts

/// The banner's factory, which knows the regular face only.
namespace tindrel::QVFontsSimple::BOX {

NewText classicTextMultiLine(classicText text);

} // namespace tindrel::QVFontsSimple::BOX
