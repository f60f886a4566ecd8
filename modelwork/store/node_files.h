// modelwork/store/node_files.h, namespace mw
// The per-node and per-member value files of a model: masses ("mass", kind
// 2), the two static and three dynamic load cases ("sload1", "sload2",
// "dload1".."dload3", kinds 3-7), initial displacements ("inidis", 16) and
// initial member stresses ("inistr", 52). Each is a count line and one
// record for every node or member whose values are not all zero; the
// solvers read them by number, list-directed.
#pragma once

#include <array>

#include "modelwork/store/model_case.h"
#include "modelwork/store/model_store.h"
#include "modelwork/store/structure_data.h"

namespace mw {

inline constexpr int KIND_MASS = 2;
inline constexpr int KIND_SLOAD1 = 3;      // load case 0; kinds 3..7 are cases 0..4
inline constexpr int KIND_INIDIS = 16;
inline constexpr int KIND_INISTR = 52;
inline constexpr int VALUE_UNIT = 20;

// READ_MASS_MW, READ_INIDIS_MW, READ_INISTR_MW: status -1 the case does not
// list the kind for reading or its file does not open (inidis and inistr
// values are cleared first in any case; masses keep theirs); 0 read; 3 the
// file ends early, holds a malformed value or names a node (member) outside
// the counts: refused, the message names the file and the record, and the
// fields the file fills are 0.
void READ_MASS_MW(const ModelCase& c, ModelStore& s, ReadReport& report);
void READ_INIDIS_MW(const ModelCase& c, ModelStore& s, ReadReport& report);
void READ_INISTR_MW(const ModelCase& c, ModelStore& s, ReadReport& report);

// READ_NODE_LOADS: load case 0..4 (kinds 3..7). The case's six values of
// every node are cleared; items naming a node outside the counts are
// dropped. largest  in: the preset (100); out with status 0: the largest
// absolute value read, 1 when all were 0. Status -1 not read, 3 refused (as
// above; the case's values stay 0).
void READ_NODE_LOADS(const ModelCase& c, const int& load_case, ModelStore& s, ReadReport& report, float& largest);

// The start-up reading of all of them; load_scale gets each case's largest
// value (100 for a case not read). The first refused file's report is
// returned; the others are read still.
void load_node_values(const ModelCase& c, ModelStore& s, std::array<float, 5>& load_scale, ReadReport& report);

// WRITE_NODAL_LOAD_DATA: load case selector 1..5 (sload1 .. dload3) on an
// open unit. WRITE_NODE_VALUE_FILE: any of the eight kinds. With no node
// (no member for inistr) nothing is written; else the count and the records.
void WRITE_NODAL_LOAD_DATA(const int& unit, const ModelStore& s, const int& selector);
void WRITE_NODE_VALUE_FILE(const int& unit, const ModelStore& s, const int& kind);

// True when a kind's file would hold anything (a node, or a member for
// inistr); the file output leaves the file of an empty one as it is.
bool node_value_file_has_records(const ModelStore& s, int kind);

}  // namespace mw
