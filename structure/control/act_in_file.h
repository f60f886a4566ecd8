// structure/control/act_in_file.h, namespace dyn
// The one reader of the controller data files (kind 77 "Actmod", the
// controller a design has just produced; kind 78 "Act_in", the controllers
// the dynamic analysis applies): the model builder writes them, the dynamic
// solver reads them, and both go through this reader, so that what the
// builder accepts is what the solver can run.
//
// A file is a run of controller blocks closed by a management trailer
// (a heading, the count of blocks, the maxima of H6, H7, H8, H9 and H10 over
// the blocks). A block, all list-directed records (a read of n values
// starts on a new record and runs over as many as it needs; a read of none
// passes one record):
//   title, heading (one text each),
//   header: H1-H12 whole numbers, H13 delay time [s], H14 a real;
//   then, each after a heading record: the H6 adopted modes; H6 rows of H7
//   reals (the reduced-order matrix); 3 rows of H8 reals (force
//   directions); H8 rows of H10 reals (state gains); H8 rows of H7 reals
//   twice (displacement and velocity gains); 3 rows of H7 whole numbers
//   (sensors); 3 rows of H8 whole numbers (actuator ends and direction),
//   then six reads of H8 values: reals, whole numbers x3 (codes, groups,
//   serial numbers), reals (control order), whole numbers (same-layer
//   counts).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace dyn {

// The next record of the file, without its line end; false at the end.
using ActRecordSource = std::function<bool(std::string&)>;

// One block as read. Tables are row after row (row r, value j at
// r * width + j, from 0).
struct ActBlock {
    std::vector<std::string> records;        // the block's records as they stand
    std::size_t header_first = 0, header_end = 0;   // records[header_first, header_end) hold the header
    std::array<std::string, 14> header_words{};     // the header's 14 values as written
    std::string title, heading;               // the first value of each (100 bytes at most, trailing blanks cut)
    std::vector<std::string> section_headings;      // the eight before the sections, alike
    std::array<int32_t, 12> h{};              // H1-H12
    double delay = 0.0, real2 = 0.0;          // H13, H14
    std::vector<int32_t> modes;               // H6
    std::vector<double> reduced;              // H6 x H7
    std::vector<double> directions;           // 3 x H8
    std::vector<double> state_gain;           // H8 x H10
    std::vector<double> disp_gain, vel_gain;  // H8 x H7
    std::vector<int32_t> sensors;             // 3 x H7
    std::vector<int32_t> actuators;           // 3 x H8
    std::vector<double> values, order;        // H8 each
    std::vector<int32_t> codes, groups, serial, same;   // H8 each
    // H6-H10: modes, inputs, control forces, outputs, state dimension.
    std::array<int32_t, 5> dims() const { return {h[5], h[6], h[7], h[8], h[9]}; }
};

inline constexpr int ACT_BLOCK_READ = 0;
inline constexpr int ACT_BLOCK_SHORT = 1;   // a record missing or holding what does not read
inline constexpr int ACT_BLOCK_SIZES = 2;   // a size of the header negative or beyond the maxima

// READ_ACT_BLOCK  One block from `next`, which it asks for exactly the
// records the block takes (a unit read this way stands just past the block).
// maxima  in   the trailer's five maxima H6-H10 the block must keep to (H9
//              is not checked: nothing is sized by it), or null for none.
// block   out  on ACT_BLOCK_READ the whole block; otherwise what was read
//              before the failure (the title and heading, on
//              ACT_BLOCK_SIZES also the header).
// why     out  on failure: the record (counted from the block's first, 1..)
//              and what was expected there.
// returns ACT_BLOCK_READ, ACT_BLOCK_SHORT or ACT_BLOCK_SIZES.
int READ_ACT_BLOCK(const ActRecordSource& next, const std::array<int32_t, 5>* maxima, ActBlock& block,
                   std::string& why);

// READ_ACT_BLOCK over records[at, end): `at` goes past the block when it
// is read.
int READ_ACT_BLOCK(std::span<const std::string> records, std::size_t& at, std::size_t end,
                   const std::array<int32_t, 5>* maxima, ActBlock& block, std::string& why);

// The words of a record (or of records joined by line ends) as they
// stand, split at blanks and commas.
std::vector<std::string> act_record_words(const std::string& records);

// The counts of the trailer: NC from the second-to-last record, the five
// maxima from the last.
struct ActTrailerCounts {
    int32_t count = 0;
    std::array<int32_t, 5> maxima{};
};

// READ_ACT_TRAILER_COUNTS  0 read; 3 fewer than two records, or one that
// does not read (count set when its record read).
int READ_ACT_TRAILER_COUNTS(std::span<const std::string> lines, ActTrailerCounts& counts);

}  // namespace dyn
