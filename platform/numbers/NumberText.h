#pragma once
// Number text as the program's routines see it: reading a number from text
// the way the classic numeric reading does (point only, &H/&O, D exponents),
// the plain number-to-text form with its leading blank, the fixed formats
// "0", "0.0", "0.00" with the regional decimal separator, the general number
// format, and the 16- and 32-bit integer conversions.
//
// Reading a number from any text never fails and always gives a finite
// value. The checked conversions raise platform::RunError: 6 for an
// overflow, 13 for text that is no number where one is required.
// Non-finite values never become text: every formatter gives "" for them.
#include <QString>
#include <cstdint>
#include <optional>

namespace platform {

enum class Precision { Single, Double };   // 7 or 15 significant digits

// The leading number of a text; 0 when the text does not start with one.
// Blanks, tabs and line feeds anywhere are skipped; "E" or "D" introduce an
// exponent; "&H" and "&O" read hexadecimal and octal integers (16-bit when
// they fit, else 32-bit, as two's complement). Never raises, and the value
// is always finite: a number too large for a double ("1E400") reads as the
// largest double of its sign, as the largest numbers that fit behave; one
// too small for a double reads as 0; an &H/&O integer beyond 32 bits reads
// as 0, as a text without a number does.
double valText(QStringView text);
// valText for a field that must hold a finite number: a word for a value
// that is none ("nan", "inf", "infinity", in any case, with or without a
// sign) raises error 13, a number too large for a double error 6; any other
// text reads as valText reads it.
double valFinite(QStringView text);

// A version number as files and the update server write it: one to four
// digits, optionally a point or a comma and one to four digits, with blanks
// around it ("3.50", "3,01", "51"). Anything else, the empty text included,
// is no version: nullopt.
std::optional<double> versionNumber(QStringView text);

// The plain conversion: point as decimal separator, a blank before a value
// that is not negative, no zero before the point (" .5", "-.25"), exponent
// form outside the plain range (" 1.234568E+07", " 1E-05").
QString plainNumber(double value, Precision precision = Precision::Double);
// The same without the leading blank: the invariant form stored in files.
QString invariantNumber(double value, Precision precision = Precision::Double);

// Fixed number of decimals, halves away from zero, no thousands separator,
// the regional decimal separator unless one is given.
QString fixedNumber(double value, int decimals);
QString fixedNumber(double value, int decimals, QStringView separator);

// Shortest form with at most 15 significant digits, regional separator, a
// zero before the separator, no leading blank.
QString generalNumber(double value);

// The regional decimal separator: the system locale's, unless a test or the
// program set one (an empty text goes back to the locale's).
QString decimalSeparator();
void setDecimalSeparator(const QString& separator);

// Whether two texts show one number: each wholly a decimal number (blanks
// around it, a sign, one decimal mark that is a point, a comma or the
// regional separator, an exponent) and both of one value, as a box shows
// the number it holds in another format: "2,50" and "2.5" do; "2,50" and
// "2", "abc" and "abc", "" and "0", "1.000,5" and "1000.5" do not.
bool sameNumber(QStringView a, QStringView b);

// Round half to even into 16/32 bits; out of range or non-finite: error 6.
std::int16_t toInteger16(double value);
std::int32_t toInteger32(double value);
// Single precision; a finite value out of range: error 6.
float toSingle(double value);

// A text that must be a number as a whole (surrounding blanks allowed, point
// or regional separator, "&H"/"&O" integers): error 13 otherwise.
double textToNumber(QStringView text);
std::int16_t textToInteger16(QStringView text);
// "True"/"False" in any case, or a number (non-zero is true): error 13 otherwise.
bool textToBool(QStringView text);

} // namespace platform
