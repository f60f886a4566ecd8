// dynsolve/core/results/result_files.h, namespace dyn
// Opening the result files of a run. flcheck decides from the analysis code
// and the case's output flags which result kinds the run writes, opens each
// on the unit fixed for its slot and hands back three slot tables (opened
// flag, file kind, unit) that the writers and the end of the run read.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/num/array.h"

namespace dyn {

inline constexpr int RESULT_SLOTS = 29;   // slots 1..22 used, 23..29 always 0

// The slot tables of a run. The time-history driver's, RESULT_SLOT, are part
// of its run record (driver/run_record.h), filled by flcheck at set-up and
// cleared by the set-up before it; the eigenvalue drivers keep tables of
// their own of this type.
struct ResultSlotTables {
    Array1<std::int32_t> opened = Array1<std::int32_t>(RESULT_SLOTS, 0);  // 1 = open for this run
    Array1<std::int32_t> kind = Array1<std::int32_t>(RESULT_SLOTS, 0);    // file kind, 0 when not open
    Array1<std::int32_t> unit = Array1<std::int32_t>(RESULT_SLOTS, 0);    // unit, 0 when not open
    void reset() { *this = ResultSlotTables{}; }
    bool operator==(const ResultSlotTables&) const = default;
};

// The fixed slot table: kind, unit and form of each slot 1..22 (kind 0 for
// slots without a file).
struct ResultSlotSpec {
    int kind;
    int unit;
    bool unformatted;
};
ResultSlotSpec result_slot_spec(int slot);

// flcheck  Opens the result files of a run, each created when missing and
// written from its start, and fills the slot tables. The files of an
// eigenvalue run (code 6), and a time history's T_Eign, are written aside
// and replace the old ones only when their units are closed and kept;
// Dispose::Delete, or a run that dies, leaves the old files.
// opened, kinds, units  out  29 entries each, cleared first.
// error          out  0 every file that was to be opened is open; 1 a file
//                     cannot be opened: every file is checked (a name, a
//                     writable file or folder) before the first is opened,
//                     and when one fails none is opened, so that no earlier
//                     result is emptied; an open that still fails leaves its
//                     slot 0 and the other kinds opened. The log names the
//                     kind and path of each failure.
// analysis_code  in   6: eigenvalue run (mode_d and omeg_d, or C_Eign when
//                     complex_flag is not 0); any other: time-history run
//                     (every result kind whose output_flag is 1, and T_Eign
//                     always).
// complex_flag   in   see analysis_code.
// before_opening in  when given, called once every file has passed the
//                     check and before the first is opened (and so
//                     emptied), with the slot tables the opens are to fill
//                     (opened flag and kind); false opens nothing and gives
//                     error 1.
// For code 6 the output_flag of a kind not opened is set to 0.
using BeforeOpening = std::function<bool(Vec1<const std::int32_t> opened, Vec1<const std::int32_t> kinds)>;
void flcheck(Vec1<std::int32_t> opened, Vec1<std::int32_t> kinds, Vec1<std::int32_t> units, int& error,
             const int& analysis_code, const int& complex_flag, const BeforeOpening& before_opening = {});

}  // namespace dyn
