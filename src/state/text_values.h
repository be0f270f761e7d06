#pragma once
// Conversions between the decimal texts the board is described in and numbers.

#include <string>
#include <string_view>
#include <vector>

using Text = std::string;
using TextList = std::vector<Text>;

// Leading decimal integer of a text: white space skipped, optional sign, digits up to
// the first other character. No digits (or an empty text) gives 0.
int TextToInt(std::string_view text);

// Leading decimal real number of a text (sign, digits, point, exponent); 0 when none.
double TextToReal(std::string_view text);

// Pieces between "," separators. The empty text gives none; a separator at the very
// end adds no empty piece.
TextList SplitText(std::string_view text);

// Whole-number comparison on reals, with the tolerance the search uses.
bool RealsEqual(double a, double b);
