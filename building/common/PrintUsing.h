#pragma once
// Fixed-width number columns in the manner of a print-using statement: the
// writer of the program-folder catalogues (the joist type file Viguetas and
// the slab catalogues ForjArma.txt, ForjPret.txt, ForjAlve.txt). Its output
// is part of those files' layout, so the decimal point is always "."
// whatever the regional settings.
//
// A mask is fields and literal text. A field begins with "#" or "." and runs
// over every following "#", "." and "^"; its width is its length, its
// decimals the "#" after its first "."; "^^^^" inside it asks for an
// exponent. Everything else (blanks included) is copied as it stands.
//
//   PrintUsing("   ###  ###  ###  ##", {10, 60, 25, 5})  == "    10   60   25   5"
//   FormatUsing(0.5, "###.##")                           == ".50"   (no zero before the point)
//   FormatUsing(0, "######")                             == ""      (a blank column)
//
// A value wider than its field is written whole: the line grows and the
// later columns move right. Writers of files that are read back by splitting
// at blanks pass Blanco::Cero, so that a zero in a field without decimals is
// written "0" instead of leaving its column empty.
#include <QString>

#include <initializer_list>
#include <vector>

namespace building {

enum class Blanco {
    Vacio,   // zero in a field without decimals: a column of blanks
    Cero,    // the same zero written "0", right-aligned
};

// Up to thirteen values, one per field from the left; values without a
// field are ignored, fields without a value show 0.
QString PrintUsing(const QString& mask, const std::vector<double>& values, Blanco zero = Blanco::Vacio);
QString PrintUsing(const QString& mask, std::initializer_list<double> values, Blanco zero = Blanco::Vacio);

// One value in one field mask (its leading blanks ignored), not padded.
QString FormatUsing(double value, const QString& fieldMask);

} // namespace building
