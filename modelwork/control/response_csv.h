// modelwork/control/response_csv.h, namespace mw
// What the tuned mass damper design makes of a frequency response besides
// its numbers: the CSV file the spreadsheet opens, and the largest values
// its two graphs are scaled to.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "modelwork/control/tmd_design.h"

namespace mw {

// WRITE_RESPONSE_CSV  Writes the response as CSV text (CP932):
//   "TMD&MTMDの周波数応答関数"
//   "No.ステップ,ω,骨組|Hω|,TMD1|Hω|," and the row count (I5);
//   per point i = 1 .. n: i (I10), then ",", the period and ",", each
//   row's value at the point (F16.6), at most 150 such pairs a record, the
//   rest on further records without the point number.
// The column headed "ω" holds the periods. path: trailing blanks ignored.
// status out 0 written; 1 the file cannot be written (an old file stays).
void WRITE_RESPONSE_CSV(const std::string& path, const FrequencyResponse& response, int& status);

// MAX_ABS  The largest |value| of the first `count` values (0 for none).
void MAX_ABS(float& result, std::span<const double> values, const int& count);

// MAX_ABS_AFTER_FIRST_ROW  The largest |value| over rows 1 .. of the
// response (the dampers), 0 when there is no damper row.
void MAX_ABS_AFTER_FIRST_ROW(float& result, const std::vector<std::vector<double>>& rows);

}  // namespace mw
