// quakegen/core/soil_file.h, namespace qg
// The soil column as the soil structure dialog keeps it and the soil
// structure file stores it, and the estimates a soil type gives (the
// S-wave velocity from the N value and depth, the unit weight). The file
// (record unit 14):
//   1       comment, 80 bytes
//   2       layer count and method (2I4)
//   3..n+2  one 58-column record per layer: bottom depth, N value, soil
//           type, Vs, unit weight, α, β, curve kind
//   then    for each layer of curve kind 5: its number (I3), γr and hmax
//           (F8.5,1X,F8.5); for each layer of kind 6: its number, the point
//           count (I3) and eleven groups of five values to a record
//           (F10.6): x, G/Gmax, gA..gD, h, hA..hD.
// The reader is free-form; a value too wide for its columns is written
// with fewer decimals in the same columns.
#pragma once

#include <array>
#include <string>

#include "quakegen/core/soil_curves.h"
#include "quakegen/core/soil_response.h"

namespace qg {

inline constexpr int SOIL_FILE_UNIT = 14;

// SoilCurveKind: −1 none chosen, 0 elastic, 1..4 published curves,
// 5 hyperbolic model, 6 the user's curve.
enum SoilCurveKind : int {
    CURVE_NONE = -1, CURVE_ELASTIC = 0, CURVE_HYPERBOLIC = 5, CURVE_USER = 6,
};

struct SoilLayerFileRecord {
    float depth = 0.0f;        // bottom depth [m]
    int N = 0;                 // N value
    int soilType = -1;         // 0..19, −1 none
    float unitWeight = 0.0f;   // kN/m³
    float Vs = 0.0f;           // m/s
    float alpha = 0.0f;        // 1/s
    float beta = 0.0f;
    int curveKind = CURVE_NONE;
    float gammaR = 0.0f;       // %
    float hmax = 0.0f;
    SoilCurveTable curve{};
    bool operator==(const SoilLayerFileRecord&) const = default;
};

using SoilLayerFile = std::array<SoilLayerFileRecord, SOIL_MAX_LAYERS>;

// SOIL_TYPE_CODE  A list index 0..19 becomes its SoilTypeCode; other
// values −1.
void SOIL_TYPE_CODE(int& value);
// VS_FROM_N_VALUE  The Vs estimate of a code from N and the depth H [m];
// unchanged for a code not in the list.
void VS_FROM_N_VALUE(const int& N, const float& H, const int& code, float& Vs);
// SOIL_UNIT_WEIGHT  The unit weight of a code; unchanged for one not listed.
void SOIL_UNIT_WEIGHT(const int& code, float& unitWeight);

// WRITE_SOIL_STRUCT  Writes layers 1..count to name(1..nameLength), whole or
// not at all (an earlier file stays when the write fails).
// status  out  0 written; −1 the file could not be written, or the count is
//              outside 1..15.
void WRITE_SOIL_STRUCT(const int& nameLength, const std::string& name, const std::string& comment,
                       const int& method, const int& count, const SoilLayerFile& records, int& status);

// READ_SOIL_STRUCT  result 0 after a complete read; 1 when the file does not
// open, does not follow the layout, its count is outside 1..15 or a user
// curve's outside 1..9: method, count and records then unchanged.
void READ_SOIL_STRUCT(int& result, const int& nameLength, const std::string& name, int& method, int& count,
                      SoilLayerFile& records);

}  // namespace qg
