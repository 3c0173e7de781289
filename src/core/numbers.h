#pragma once
// Numbers as users type them. A typed number is the leading decimal number of the text: blanks skipped,
// an optional sign, "." as decimal point, trailing characters ignored; 0 when the text does not begin with one.
// Whole numbers are rounded to the nearest integer, halves to the even neighbour.

#include <cstdint>
#include <optional>
#include <string_view>

// The leading decimal number, nullopt when the text does not begin with one.
std::optional<double> leadingNumber(std::string_view text);
// Whether the whole text is a decimal number as the boxes take it: an optional sign, digits and at most
// one "." ("12", "-3", "2.5", ".5"); no blanks, exponent, hexadecimal, "nan" or "inf".
bool isDecimalText(std::string_view text);
// The leading decimal number, 0 when there is none.
double readNumber(std::string_view text);
// Nearest whole number, halves to the even neighbour (2.5 -> 2, 3.5 -> 4), limited to the 64-bit range.
int64_t roundEven(double v);
// num / den as roundEven would round it, computed exactly in whole numbers (den > 0).
int64_t roundEvenDiv(int64_t num, int64_t den);
