// Numbers as text and text as numbers: mask formatting, fixed-width
// fields, reading a number from the front of a text, byte widths in the
// system code page, circled numbers and the sign between two printed loads.
//
// Display masks are made of "#" (a digit shown only when significant), "0"
// (a digit always shown), one "." (the decimal point) and literal
// characters (blanks, a leading "+") copied where they stand. A number is
// rounded half away from zero on its decimal form of 15 significant digits
// (1.0005 with three decimals gives 1.001, 2.675 with two gives 2.68), the
// integer part is shown whole even when the mask has fewer places, and a
// negative number gets "-" just before its first digit, also when it
// rounds to zero ("-0.000"). The sign and the digits always stand
// together: no literal of the mask stands between them. A leading "+"
// shows only before a positive number; for any other it counts as a "#"
// place. A number that shows no digit (zero under a mask without a "0"
// place) shows no sign either.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/NumberOrText.h"

// The number formatted with the mask. An empty mask gives the number in
// its general form (at most 15 significant digits). Throws
// std::domain_error for NaN or infinity: such a number is never shown.
std::string FormatNumber(double value, std::string_view mask);

// The number as a message shows it: FormatNumber, but a number that rounds
// to zero under the mask shows no sign ("0.000", never "-0.000": a length
// worked out as a difference of equal lengths is zero to the engineer).
// The report keeps FormatNumber's rule.
std::string MessageNumber(double value, std::string_view mask);

// A number, or a text that reads as a number, formatted with the mask; any
// other text unchanged.
std::string FormatText(const NumberOrText& value, std::string_view mask);

// True when the whole text, blanks around it aside (TextChars::IsBlank: a
// tab or line end too), is one number (sign,
// digits with at most one ".", an exponent "E" or "D", or "&H"/"&O"
// integers); the number goes to value.
bool ReadsAsNumber(std::string_view text, double& value);

// True when the whole text, blanks around it aside, has the form of a
// decimal number (as ReadsAsNumber reads it) whose magnitude is beyond any
// number the program holds ("1e999"): ReadsAsNumber refuses it as no
// number, and a message says it is too large.
bool ReadsAsTooLargeNumber(std::string_view text);

// As many characters as the mask, the number right-aligned in its places;
// digits beyond the places take the place of the mask's leading blanks,
// from the right, and trailing blanks stay where they are. A number or
// text wider than that is never cut but written whole, so its field
// widens. The no-value marker and an empty or blank text give blanks. A
// leading "+" or "0" of the mask counts as "#" (the "+" stays before a
// positive number); a leading blank stays a blank.
std::string FormatFixed(const NumberOrText& value, std::string_view mask);

// FormatNumber and FormatFixed of a number, appended to out: the same text
// without a string of its own (the lines of a report are built this way).
// Nothing is appended when they throw.
void AppendNumber(std::string& out, double value, std::string_view mask);
void AppendFixed(std::string& out, double value, std::string_view mask);

// The value formatted with the mask, no width rules, as a text value.
NumberOrText FormatVar(const NumberOrText& value, std::string_view mask);

// The value with 0 to 9 decimals (any other count gives 10) and at least one
// integer digit, blanks in front up to width characters; a longer text is
// not cut.
std::string FormatNumberWidth(std::int16_t width, std::int16_t decimals, const NumberOrText& value);

// Bytes of the text in code page 932 (2 for a full-width character).
std::int16_t LenAnsi(std::string_view text);

// The no-value marker for a text that is empty or all blanks
// (TextChars::IsBlank), else the number read from its front (ValText).
double ValOrNone(std::string_view text);

// The number read from the front of a text, 0 when there is none. Spaces,
// tabs and line feeds (the platform's rule, no other blank) are skipped
// wherever they stand; then an optional
// sign, digits, one ".", and an exponent "E" or "D" with optional sign;
// "&H" and "&O" read hexadecimal and octal integers. Reading stops at the
// first other character. The decimal point is always ".". A number beyond
// the range of a double gives 0.
double ValText(std::string_view text);

// "①" to "⑳" for 1 to 20, "○" for any other n.
std::string MaruNum(std::int16_t n);


// A number as the platform's print statement writes it: a blank for a
// positive sign or "-", the shortest decimal form of at most 15 significant
// digits without a 0 before the decimal point (0.5 gives ".5"), exponent
// form for very small or large magnitudes ("1E-10"), and one trailing blank:
// 7 gives " 7 ", 0.5 " .5 ". Throws std::domain_error for NaN or infinity.
std::string NumberItem(double value);

// The label followed by blanks up to 51 columns, counted in code page 932
// bytes (a full-width character takes two); the superscript markers "$U"
// and "$Z" take none. A longer label is returned as it is.
std::string LabelField(std::string_view label);
