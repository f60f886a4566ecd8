// casehub/control_data.h
// Control-data files: the switches and numbers of one analysis kind, in one
// layout shared by every kind.
//
//   record 1            NI in columns 1-10, NR in columns 11-20
//   ceil(NI/10) records the integers, ten to a record, 8 columns each
//   ceil(NR/5) records  the reals, five to a record, 16 columns each in the
//                       form 0.ddddddE+xx (1.5 is "    0.150000E+01")
//
// In memory the caller keeps integers I[0..NI] and single-precision reals
// R[0..NR]; slot 0 carries the count: I[0] = NI, R[0] = NR as a real
// (callers pass NR + 0.1, a read leaves NR + 0.5 there; both stand for NR).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/recio/recio.h"
#include "casehub/case_records.h"

namespace casehub {

// Counts of the control-data kinds as Casehub writes them.
struct ControlDataCounts { int kind; int ni; int nr; };
inline constexpr ControlDataCounts CONTROL_DATA_COUNTS[] = {
    {8, 53, 38},  {9, 2, 1},   {10, 27, 2}, {11, 32, 63}, {12, 7, 12},
    {13, 5, 10},  {14, 6, 2},  {15, 22, 2}, {17, 3, 17},
};

// The real count carried in R[0]: the nearest integer, a half rounding
// down, so that NR + 0.1 and NR + 0.5 both give NR (a read followed by a
// write of the same arrays keeps the count). -1 for a value that is not a
// number or no possible count, which the callers refuse.
int real_count(float r0);

struct ControlDataRead {
    recio::Result result;   // Ok, or Error with a message naming the file and record
    bool opened = false;    // false: the file could not be opened (missing or unreadable)
    int ni = 0, nr = 0;     // the counts of record 1 (also on a refusal for size)
};

// Reads a control-data file into I and R (slot 0 and the values). Refused,
// with I and R left exactly as they were, when record 1 holds no two counts
// (a count field of blanks included),
// a count is negative, NI > I.size() - 1 or NR > R.size() - 1, or a value
// record is missing, malformed or does not match the layout: bytes beyond
// the record's fields, a real field without a decimal point, or a record
// that is not blank after the last one the counts give. The counts are checked against the arrays
// before anything is stored, so a file never writes past them.
ControlDataRead read_control_data(const std::string& path, std::span<std::int32_t> integers,
                                  std::span<float> reals, int unit = CASE_FILE_UNIT);

// Writes NI = I[0] integers and NR = real_count(R[0]) reals, replacing the
// file atomically (the old file stays on any failure). Refused, nothing
// written, when a count is negative or larger than its array, or when an
// integer does not fit its 8 columns (-9999999 .. 99999999).
recio::Result write_control_data(const std::string& path, std::span<const std::int32_t> integers,
                                 std::span<const float> reals, int unit = CASE_FILE_UNIT);

// CTL_DATA_FILE_IO_CH  Reads or writes the control-data file of one kind of
// the open case (CaseFileTable of casehub/registry.h): the entry's name
// joined to the case folder, or the name itself when it is a full path.
//
// mode      in/out  in: 1 writes, any other value reads.
//                   out, read:  unchanged  read;
//                               -1  the file could not be opened: I[1..NI]
//                                   and R[1..NR] (the caller's counts, cut to
//                                   the arrays) are set to 0;
//                               -2  the kind has no entry (flag A -1) or its
//                                   name is blank;
//                               -3  flag A is 0 (not to be read);
//                               -4  the file is not a control-data file of
//                                   these arrays (malformed, or its counts
//                                   exceed them); I and R unchanged.
//                   out, write: unchanged  written, the entry's description
//                                   stamped with date_time_stamp();
//                               -1  refused: flag B is not 1;
//                               -2  refused: the kind has a blank name;
//                               -4  the file could not be written, or an
//                                   integer does not fit its 8 columns (the
//                                   old file unchanged, no stamp).
// kind      in      1..100 (any other kind reads as -2 and writes as -2).
// integers  in/out  I[0..NI], see above.
// reals     in/out  R[0..NR], see above.
void CTL_DATA_FILE_IO_CH(int& mode, const int& kind, std::span<std::int32_t> integers,
                         std::span<float> reals);

}  // namespace casehub
