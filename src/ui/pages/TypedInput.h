// What the engineer may type into the boxes of the pages, checked in one
// place when a box or a grid cell is left: a number box takes a number
// (full-width digits read as typed) or nothing, a bar box a bar of the
// table or nothing, a text box a text the data file can hold. A text that
// breaks the rule is refused with a message that names the box as the page
// names it and what was typed, and the box shows what it held before.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class TextBox;

namespace TypedInput {

// The box as its page names it: for a box over a grid cell (a load grid's
// cell editor, a bar box of the reinforcement page) the tab, the grid's
// caption and the cell's column and row titles; for any other box its frame
// (or, outside a frame, its tab) with the label of its row and the heading
// of its column. Blanks are run together.
QString BoxName(const TextBox* box);
// Captions joined into a name as the boxes are named: each with its blanks
// run together, the empty ones and repeats left out.
QString JoinedName(const QStringList& captions);

// Shows the message, puts back the text the box held and selects it;
// false, for a leave check to return.
bool Refuse(TextBox* box, const QString& message);

// The checks, each true when the box's text may stand. A typed or pasted
// number is shown in half width without the blanks around it (the leave's
// display form then applies as to typed half-width input). A refusal
// quotes the text as the box holds it.
bool NumberAccepted(TextBox* box);
bool BarKindAccepted(TextBox* box);
bool TextAccepted(TextBox* box);
// A steel grade, a code the report reads: shown in half width and upper
// case ("ｓｄ３４５" is "SD345"); a text with kana or kanji is refused.
bool GradeAccepted(TextBox* box);

// A number typed with more decimals than the box shows ("1.234" in a box
// of two decimals) is refused, naming the box's decimals: the box, the case
// and the file hold what the box shows, so a value it would round is never
// taken silently. Trailing zeros ("1.2300") and other forms of a value the
// box shows exactly ("1.5e-1") stand. A text the box was given by code and
// nobody changed stands (the box shows it through its mask when left).
bool WithinDecimals(TextBox* box, const std::string& mask);

// Makes the check the one the box runs when it is left.
void NumberRule(TextBox* box);
// Adds the check of the decimals the mask shows (mask() read when the box
// is left) after the box's check of what was typed.
void DecimalsRule(TextBox* box, std::function<std::string()> mask);
void BarKindRule(TextBox* box);
void TextRule(TextBox* box);
void GradeRule(TextBox* box);

// The characters of text that the data file's code page cannot hold, each
// once, in their order; empty when it can hold all.
QString Unwritable(const QString& text);
// The message for a text with such characters (the field's name and them).
QString UnwritableMessage(const QString& name, const QString& characters);

// The check of the box being edited (TextBox::Editing: the one that has
// the focus, or lent it to the menu bar, a popup or another window), which
// a command does not leave before it reads the pages; true when there is
// none or its text may stand. A refusal puts the cursor back in the box.
bool FocusedInputAccepted();

}  // namespace TypedInput
