// quakegen/app/logic/soil_curve_input.h, namespace qg::app
// The soil curve dialog's data and decisions, without windows: up to nine
// points (strain, G/Gmax, β) typed or taken from a reference curve or a
// soil curve file, the strain row in percent or as log10, and the step
// "データセット" that checks the points and builds the interpolation table
// the soil column takes on OK.
#pragma once
#include <string>

#include "quakegen/core/soil_curves.h"

namespace qg::app {

struct SoilCurveInput {
    int n = 0;                       // point count, 1..9
    float strain[9]{};               // percent, or log10 of it while logFlag is 1
    float ratio[9]{};                // G/Gmax
    float damping[9]{};              // β
    int referenceCurve = 0;          // 0..3 reference curves, 4 from a file
    int scale = 0;                   // the scale asked for: 0 linear, 1 log
    int dataSet = 0;                 // 1 once a data set has succeeded
    int logFlag = 0;                 // the scale the strain row holds
    SoilCurveTable table{};          // the last good data set, log10 abscissae
    std::string comment;             // first line of the files written
};

extern const char* const MSG_CURVE_POINT_COUNT;   // "エラー：試供点は1以上9以下の値をセットしてください"
extern const char* const MSG_CURVE_NOT_SET;       // "Error!：Please set cubic-spline-coefficient data."
extern const char* const MSG_CURVE_FILE_FORMAT;   // "Error! Please check the format, ..."

// The count field's check: MSG_CURVE_POINT_COUNT outside 1..9, else nullptr.
const char* curve_point_count_refusal(int n);

// Reference curve 0..3: nine points in percent, linear scale. A curve of
// a file (4) leaves the points.
void apply_reference_curve(SoilCurveInput& in);

// "データセット": the checks in their order (each ratio before its
// damping, then the strains rising), and those the table needs (1..9
// points, at least three for the cubics, strains above 0 in percent).
// Empty on success with the table built and dataSet 1; else the message
// with `in` unchanged.
std::string soil_curve_data_set(SoilCurveInput& in);

// The strain row to log10 (or back to percent) when it is not in that
// scale already.
void soil_curve_to_log(SoilCurveInput& in);
void soil_curve_to_linear(SoilCurveInput& in);

// The points of a soil curve file: count, scale and log flag, the rows.
void soil_curve_from_file(SoilCurveInput& in, const SoilCurveTable& read, int logFlag);
// The record a file is written from: the rows as the fields hold them.
SoilCurveTable soil_curve_file_record(const SoilCurveInput& in);

// The dialog pre-filled from a layer's table (log scale, "ファイルデータ参照"),
// as a soil structure file's user curve opens it.
void soil_curve_from_table(SoilCurveInput& in, const SoilCurveTable& table);

}  // namespace qg::app
