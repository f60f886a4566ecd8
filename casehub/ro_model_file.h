// casehub/ro_model_file.h, namespace casehub
// The spring model file (kind 53 "romodl"): the hysteresis parameters of the
// shear springs whose rule is modified bilinear or modified Ramberg-Osgood,
// one model of 27 values per spring. The file's one reader and its record
// writer, so that the builder that writes it, the solvers that take their
// springs' stiffness from it and the reporter that lists it agree on its
// layout: a count, then each model list-directed over as many lines as it
// needs (the writer puts 3 values on the first line and 6 on each of four
// more).
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace casehub {

inline constexpr int RO_MODEL_VALUES = 27;
using RoModelValues = std::array<double, RO_MODEL_VALUES>;

// READ_RO_MODEL_COUNT  The model count, the first entry of the file open on
// `unit` at its start (list-directed).
// status  out  0 read; 1 a malformed entry or the unit is not open; 2 the
//              file ends before it. The count is the file's, of any sign:
//              what a count of 0 or less means is the caller's.
void READ_RO_MODEL_COUNT(const int& unit, std::int32_t& count, int& status);

// READ_RO_MODEL  The next model's 27 values (one list-directed entry).
// status  out  0 read; 1 a malformed value or the unit is not open; 2 the
//              file ends inside or before the model; 3 a value that is not
//              a finite real (no datum: nothing of the entry is kept).
//              `values` is set only on 0.
void READ_RO_MODEL(const int& unit, RoModelValues& values, int& status);

// WRITE_RO_MODEL_COUNT, WRITE_RO_MODEL  The count line "(I8)" and one model
// "(3F15.5,4(/,6F15.5))" on `unit`; a failed write throws recio::Error.
void WRITE_RO_MODEL_COUNT(const int& unit, const std::int32_t& count);
void WRITE_RO_MODEL(const int& unit, std::span<const float, RO_MODEL_VALUES> values);

}  // namespace casehub
