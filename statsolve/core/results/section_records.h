// statsolve/core/results/section_records.h, namespace statsolve
// The section step records of "stbm_s": for the members the output control
// lists, the stress of every fibre (the force of every spring) of each of
// their sections, then the section's accumulated deformation (axial, about
// y, about z) and the accumulated strain (deformation) of the same fibres.
// The header (WRITE_FIBRE_OUTPUT_HEADER_STATIC) lists the members, their
// sections and the fibre counts; each written step adds two records per
// section, in the header's order, read from the members' own section state.
//
// Sections of a listed member, in record order: type 11 and 13 the i end
// and the j end (the element's sections 1 and 2), 12 and 14 the i end, the
// centre and the j end (sections 1, 3, 2); 18 its one fibre section; an
// arbitrary member (51 to 70) the internal elements its model names for
// section output (the model's closing line: their number u, at most five,
// then their positions in the model), in that order.
#pragma once

#include <cstdint>

#include "structure/model/model_records.h"
#include "platform/num/array.h"
#include "statsolve/core/results/fibre_records.h"
#include "structure/output/result_layout.h"

namespace statsolve {

// Fibres or springs one section record may hold: a record is gathered in
// a buffer of this many single-precision values and written in one transfer.
inline constexpr int SECTION_RECORD_VALUES = 1000;

// BUILD_SECTION_OUTPUT_TABLE_STATIC  The header of "stbm_s" from the output
// control's member list (list(1) the count, list(2..) the members): every
// listed member of types 11 to 14, 18 and 51 to 70 with its sections and
// their fibre counts, in list order. A listed member of any other type,
// inactive, outside 1..memb, or with a section whose records the tables do
// not hold (an arbitrary model that names no sectioned internal element,
// more than five, or one it does not have) is left out and named on the
// log (" 断面出力の対象外の部材："), so that the header never promises
// records a step cannot write.
// status  out  0 built; 1 a kept section holds more than
//              SECTION_RECORD_VALUES fibres or springs (log:
//              " エラー：断面出力の繊維数が多すぎます。部材：" with the member,
//              the section and its count); the header then lists nothing.
void BUILD_SECTION_OUTPUT_TABLE_STATIC(Vec1<const std::int32_t> list, const FibreOutputModel& model,
                                       FibreOutputHeader& header, int& status);

// WRITE_MEMBER_RESULTS_STATIC  Unless skip, with "stbm_s" (entry 6) open
// and members in the header: per listed member and section, in the
// header's order, the stress record (word 4 of each fibre's state record)
// and the strain record (the section's three accumulated deformations,
// then word 1 of each fibre's state record), all in single precision.
// A member whose records the tables no longer hold writes its sections'
// fibre counts of zeros, so that every step keeps the header's layout.
void WRITE_MEMBER_RESULTS_STATIC(const FibreOutputHeader& header, const FibreOutputModel& model,
                                 Vec1<const std::int32_t> flags, Vec1<const std::int32_t> units, const int& skip);

}  // namespace statsolve
