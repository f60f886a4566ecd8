// modelwork/store/model_tables.h, namespace mw
// Two files the builder's dialogs write at once, apart from the file
// output: the arbitrary-type member models ("Scom_M", kind 65), chains of
// internal elements that the solvers condense to the member ends, and the
// isolation data ("mensin", kind 68), correction coefficients of each
// isolation element by shear strain range. Both are read back at start-up.
#pragma once

#include <array>
#include <string>

#include "modelwork/store/model_case.h"
#include "modelwork/store/model_store.h"
#include "modelwork/store/structure_data.h"

namespace mw {

inline constexpr int KIND_SCOM_M = 65;
inline constexpr int KIND_MENSIN = 68;
inline constexpr int MODEL_SLOTS = 20, MAX_INTERNAL = 50;

struct AnyModelSlot {
    int defined = 0;                 // 1: the slot holds a model to be written
    int number = 0;                  // 51..70
    int n = 0;                       // internal elements, at most 50
    std::string name;                // 40 bytes at most, trimmed
    std::array<int, MAX_INTERNAL> kind{};
    std::array<float, MAX_INTERNAL> length{};
    std::array<std::array<int, 6>, MAX_INTERNAL + 1> dof{};
    std::array<int, MAX_INTERNAL> stress_position{};
    int output_count = 0;
    std::array<int, 5> output_elements{};
    int serial = 0;
};
struct AnyModelTable {
    std::string title_1, title_2;    // 80 bytes at most, trimmed
    std::array<AnyModelSlot, MODEL_SLOTS> models{};
};

struct IsolationRow {
    int divisions = 0;
    float values[7] = {};            // upper shear strain, a0..a5
};
struct IsolationElement {
    int rows = 0;                    // at most 15
    int type = 0;
    std::string subtitle;            // 30 bytes at most
    std::array<IsolationRow, 15> row{};
};
struct IsolationTable {
    int n = 0;                       // elements, at most 20
    int mss_springs = 0;
    float strain = 0;                // evaluation shear strain of the second stiffness
    int divisions = 0;               // of the isolation layer
    std::string title;               // 50 bytes at most
    std::array<IsolationElement, 20> element{};
};

// READ_SCOM_M_MW: counts.n_scom_model the models read, -1 when the file is
// not listed or does not open (the table as it was). report.status -1 not
// opened; 0 read (an end of file keeps the models read); 3 refused: a model
// count, model number, element count or node code outside the table's
// bounds; the message names the file and record, and no model is kept.
// fibre_max  in/out  raised to the most fibre elements (kind 2) of a model.
void READ_SCOM_M_MW(const ModelCase& c, ModelCounts& counts, AnyModelTable& t, int& fibre_max, ReadReport& report);

// WRITE_SCOM_M: the models of the defined slots among 1..n_scom_model.
// status 0 written, stamped and recorded in the case control file; 1 the
// case does not mark the kind for writing; 2 it could not be written (the
// old file stays). message says why for 2.
void WRITE_SCOM_M(ModelCase& c, const ModelCounts& counts, const AnyModelTable& t, int& status, std::string& message);

// READ_MENSIN_MW: status -1 not listed or not opened (no elements); 0 read
// (a strain of 0 reads as 0.13, divisions 0 as 1); 3 refused: more than 20
// elements or 15 rows, or a malformed line: no elements, the message names
// the file and record.
void READ_MENSIN_MW(const ModelCase& c, IsolationTable& t, ReadReport& report);

// WRITE_MENSIN: as WRITE_SCOM_M; a table of more than 20 elements or 15 rows
// is refused with status 2 before anything is written.
void WRITE_MENSIN(ModelCase& c, const IsolationTable& t, int& status, std::string& message);

// The consecutive numbers of the arbitrary-type member models by model
// number: entry k (1..20) is model 50 + k's "連続番号" (its serial), 0 for a
// slot that holds no model or a model numbered outside 51..70; entry 0 is
// unused. Consecutive elements follow these numbers upwards or downwards.
using ConsecutiveNumbers = std::array<int, MODEL_SLOTS + 1>;
ConsecutiveNumbers consecutive_numbers(const AnyModelTable& t);

}  // namespace mw
