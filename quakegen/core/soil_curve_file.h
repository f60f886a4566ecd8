// quakegen/core/soil_curve_file.h, namespace qg
// One soil's curves as the soil curve dialog edits them: the four published
// reference curves (strains in percent, as the dialog shows them), the same
// curves as a layer of the soil column stores them (strains as exact
// base-10 logarithms), and the soil curve file (record unit 13):
//   1      comment, 80 bytes
//   2      n and the log flag (2I4); flag 1: the strains are log10 of percent
//   then   the n strains, the n G/Gmax values and the n dampings, each row
//          from a new record, five values to a record (F10.6).
// The reader is free-form; the interpolation coefficients are not stored.
#pragma once

#include <string>

#include "quakegen/core/soil_curves.h"

namespace qg {

inline constexpr int SOIL_CURVE_FILE_UNIT = 13;

// ReferenceCurve: 0 Seed–Idriss clay, 1 Seed–Idriss sand, 2 告示1457号 clay,
// 3 告示1457号 sand; 4 the points came from a file.
inline constexpr int REFERENCE_CURVE_FILE = 4;

// REFERENCE_SOIL_CURVE  The nine points of reference curve `curve` (0..3):
// strains in percent, G/Gmax and β. False (nothing written) for other
// curves.
bool REFERENCE_SOIL_CURVE(int curve, float (&strain)[9], float (&ratio)[9], float (&damping)[9]);

// PUBLISHED_SOIL_CURVE  The table of curve kind 1..4 of a layer: count 9,
// the abscissae as exact tenths of log10 of the strain in percent, the
// ordinate rows of reference curve kind − 1; the coefficients are left to
// the caller. False (the table unchanged) for other kinds.
bool PUBLISHED_SOIL_CURVE(int kind, SoilCurveTable& table);

// WRITE_SOIL_CURVE  Writes count, log flag and the first n values of x, g
// and h of `table` to name(1..nameLength), whole or not at all.
// status  out  0 written; −1 the file could not be written, or n is
//              outside 1..9.
void WRITE_SOIL_CURVE(const int& nameLength, const std::string& name, const int& logFlag, const std::string& comment,
                      const SoilCurveTable& table, int& status);

// READ_SOIL_CURVE  result 0 after a complete read (count, x, g, h of
// `table` and the log flag set; the coefficients untouched); 1 when the
// file does not open, its count is outside 1..9, or values are missing or
// not numbers: the log flag and the table then unchanged.
void READ_SOIL_CURVE(int& result, const int& nameLength, const std::string& name, int& logFlag,
                     SoilCurveTable& table);

}  // namespace qg
