// structure/model/model_records.h, namespace dyn
// The model records of the dynamic solver: the counts record Parameter_C,
// the model type table, one record per node, element record, member and
// member matrix, the static-condensation models and the index table of
// their internal elements. The structure, model and mass readers fill them;
// geometry, numbering and element set-up extend them. Every array is
// 1-based (node n is Node_data(n)), sized from the counts of Parameter_C.
//
// The time-history driver uses the process-wide instances declared at the
// end; the eigenvalue drivers hold instances of their own. Every routine
// receives the records through its arguments, never through the globals.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "platform/num/array.h"

namespace dyn {

// Fixed tables indexed from 1 (dof(1..6), N_SECTION(1..3),
// model_type(1..100)) are platform/num's Fixed1.
using ::Fixed1;

// A 32-bit integer kept in the first half of a 64-bit word, as the fibre,
// state and internal-element records keep their codes and indexes.
inline int32_t word_int(const double& w)
{
    int32_t i;
    std::memcpy(&i, &w, sizeof i);
    return i;
}
inline void set_word_int(double& w, int32_t i) { std::memcpy(&w, &i, sizeof i); }
// Two 32-bit integers packed in one 64-bit word (first, second).
inline void set_word_pair(double& w, int32_t a, int32_t b)
{
    int32_t p[2] = {a, b};
    std::memcpy(&w, p, sizeof p);
}
inline void get_word_pair(const double& w, int32_t& a, int32_t& b)
{
    int32_t p[2];
    std::memcpy(p, &w, sizeof p);
    a = p[0];
    b = p[1];
}

// ---- Parameter_C ------------------------------------------------------------
// Counts of the model. The structure pre-scan sets the file's counts; the
// static-condensation reader replaces n_S_comp_model; Get_structure, the
// rigid-floor set-up and the numbering add theirs.
struct ParameterC {
    int32_t n_unknown = 0;           // unknowns after numbering
    int32_t node = 0;                // nodes
    int32_t nelem = 0;               // element records
    int32_t n_element_over_1000 = 0; // element records with M_TYPE > 1000
    int32_t n_S_comp_model = 0;      // pre-scan: records of M_TYPE 51..70; then model records
    int32_t nE_New_Element = 0;      // entries of NEW_ELEMENT_TABLE
    int32_t n_internal_total = 0;    // internal elements over the members of types 51..70
    int32_t memb = 0;                // members
    int32_t njiku = 0;               // member rotation records
    int32_t locod = 0;               // node local coordinate systems
    int32_t nrbound = 0;             // boundary-condition records
    int32_t n_coupled_damp = 0;      // damper-numbered members
    int32_t cleared_word = 0;        // set to 0 by Get_structure
    int32_t n_free = 0;              // freedoms per node, 6
    int32_t spare_word = 0;
    int32_t n_skyline = 0;           // stored terms of the skyline matrix
    int32_t mean_half_band = 0;      // n_skyline / n_unknown
    int32_t rigid_floor_flag = 0;    // 1: at least one rigid-floor group
    Fixed1<int32_t, 4> spare_words;
    int32_t isolation_data_flag = 0; // 1: a spring of the section file needs the isolation file
    void reset() { *this = ParameterC{}; }
    bool operator==(const ParameterC&) const = default;
};

// ---- Model_type_table -------------------------------------------------------
// Slot s of the table holds a model type number; the slot of an element's
// M_TYPE is the element type code every element routine dispatches on.
struct ModelTypeTable {
    static constexpr int kSlots = 100;
    int32_t n_slot = 0;
    Fixed1<int32_t, kSlots> model_type;      // 0 = free slot
    Fixed1<int32_t, kSlots> segment_count;   // sub-records per member; internal elements for 51..70
    Fixed1<int32_t, kSlots> element_count;   // element records of the slot
    Fixed1<int32_t, kSlots> member_count;    // members of the slot
    Fixed1<int32_t, kSlots> coupled_damping; // 1: members are damper-numbered
    int32_t n_damp_total = 0;
    int32_t n_fibre_state = 0;   // SPRING_STATE_RECORDs of the section tables
    int32_t n_fibre = 0;         // FIBRE_RECORDs
    int32_t n_hysteresis_1 = 0;
    int32_t n_hysteresis_2 = 0;
    int32_t n_hysteresis_3 = 0;
    int32_t n_analogy = 0;
    Fixed1<int32_t, 2> other_words;
    int32_t n_ro_spring = 0;     // M_TYPE 2 records with NM_TYPE 11 or 12
    int32_t filter_ready = 0;    // 1: the damper filter was designed
    int32_t mss_spring_count = 0;
    int32_t n_internal_element_inelastic = 0;
    int32_t n_internal_member_inelastic = 0;
    int32_t n_isolator_spring = 0;
    // mss_spring_count pairs (cos, sin) and two more reals; 16 springs at most.
    Fixed1<double, 34> mss_directions;
    void reset() { *this = ModelTypeTable{}; }
    bool operator==(const ModelTypeTable&) const = default;
};

// INIT_MODEL_TYPE_TABLE  Sets the default slots before the structure file is
// read: n_slot 100, the built-in model types in their slots (free slots 0),
// the counters up to n_ro_spring cleared. Later fields keep their values.
//
// Model_type_table  out  the table.
void INIT_MODEL_TYPE_TABLE(ModelTypeTable& Model_type_table);

// element_type_of_model  The element type code of the solvers (the slot of
// the built-in model type table) of a structure-file M_TYPE; the arbitrary
// models 51..70 stand for themselves; 0 for a type the table does not hold.
// The readers of the result files size a member's records by it.
int element_type_of_model(int m_type);

// ---- Node_data -------------------------------------------------------------
struct NodeData {
    double x = 0.0, y = 0.0, z = 0.0;
    Fixed1<int32_t, 6> dof;            // boundary codes until numbering, then unknown numbers
    int32_t local_system = 0;          // local coordinate system number, 0 = none
    int32_t floor_group = 0;           // rigid-floor group
    Fixed1<double, 3> local_angle;     // degrees, as read
    Fixed1<double, 2> floor_offset;    // offsets of a rigid-floor slave node
    Fixed1<double, 3> imperfection;    // scaled initial-imperfection offsets
    Fixed1<double, 2> node_mass;       // masses of analysis segments 1 and 2
    void reset() { *this = NodeData{}; }
    bool operator==(const NodeData&) const = default;
};

// ---- Element_data ----------------------------------------------------------
// One section property set. The thirteen values of the element entry are
// named for the beam and member types; other types put their own parameters
// in the same places (place(k) reaches them by number).
struct ElementData {
    int32_t M_TYPE = 0;         // as read; its slot (ELEMENT_TYPE) after Get_structure
    int32_t model_ordinal = 0;  // ordinal among the records of its slot
    double E = 0.0, G = 0.0, A = 0.0, RIX = 0.0, RIY = 0.0, RIZ = 0.0;
    double ASY = 0.0, ASZ = 0.0, AM1 = 0.0, AM2 = 0.0;  // places 1..10
    int32_t coupled_damping = 0;
    int32_t NM_TYPE = 0;        // closing integer: hysteresis rule or damper direction
    // Section numbers at the i end, centre and j end. The first word also
    // holds spring_code (type 7), the closing integer (types 13, 33), ro_index
    // (M_TYPE 2 with NM_TYPE 11, 12) or, with the second, the start and count
    // of the element's NEW_ELEMENT_TABLE entries (types 51..70).
    Fixed1<int32_t, 3> N_SECTION;
    Fixed1<int32_t, 2> words_a;
    Fixed1<int32_t, 3> section_fibre_count;
    Fixed1<int32_t, 2> words_b;
    double ANP = 0.0, AMPY = 0.0, AMPZ = 0.0;           // places 11..13
    Fixed1<double, 3> reals_a;
    Fixed1<double, 4> extra_real;   // RDI, RDJ and two more

    double& place(int k);           // k = 1..13
    double place(int k) const;
    int32_t& spring_code() { return N_SECTION(1); }
    int32_t& ro_index() { return N_SECTION(1); }
    int32_t& new_element_start() { return N_SECTION(1); }
    int32_t& new_element_count() { return N_SECTION(2); }
    int32_t ro_index() const { return N_SECTION(1); }
    int32_t new_element_start() const { return N_SECTION(1); }
    int32_t new_element_count() const { return N_SECTION(2); }
    void reset() { *this = ElementData{}; }
    bool operator==(const ElementData&) const = default;
};

// ---- Member_data -----------------------------------------------------------
// The per-type element state of a member belongs to the element routines
// and is kept in their own arrays indexed by the member; the three state
// words that Get_structure clears are state_tail.
struct MemberData {
    int32_t nm_element = 0;       // element record number
    int32_t element_type = 0;     // slot of the element (ELEMENT_TYPE)
    int32_t n_model = 0;          // the same slot, from the member check
    int32_t n_model_type = 0;     // ordinal among the members of its slot (51..70: start position)
    int32_t n_element_type = 0;   // ordinal among the members of its element record
    int32_t plane_axis = 0;       // plane analyses: 1 local y, 2 local z; 0 in 3-D
    // Integers 5 to 8 of the member entry: member_code(8) 0 writes the
    // member's fibre results; member_code(5) -1 keeps its stiffness fixed.
    Fixed1<int32_t, 8> member_code;
    int32_t stiffness_changed = 0;
    int32_t inactive = 0;         // non-zero: skipped by every element dispatcher
    int32_t node_i = 0, node_j = 0;
    Fixed1<int32_t, 12> end_unknown;
    Fixed1<int32_t, 2> preset_word;
    int32_t end_system_i = 0, end_system_j = 0;
    int32_t nm_damp = 0;          // damper number, 0 = none
    double length = 0.0;
    double rigid_i = 0.0, rigid_j = 0.0;
    Fixed1<double, 4> member_real;  // (3) and (4) used: third and fourth real of the entry
    double rotation = 0.0;          // degrees
    Fixed1<double, 12> end_values;
    Fixed1<double, 18> state_block;
    Fixed1<double, 3> state_tail;
    void reset() { *this = MemberData{}; }
    bool operator==(const MemberData&) const = default;
};

// ---- Member_matrix -----------------------------------------------------------
// 12 x 12, column by column over the member's end freedoms.
struct MemberMatrix {
    std::array<double, 144> a{};
    double& operator()(int r, int c) { assert(r >= 1 && r <= 12 && c >= 1 && c <= 12); return a[(r - 1) + 12 * (c - 1)]; }
    double operator()(int r, int c) const { assert(r >= 1 && r <= 12 && c >= 1 && c <= 12); return a[(r - 1) + 12 * (c - 1)]; }
    void reset() { a.fill(0.0); }
    bool operator==(const MemberMatrix&) const = default;
};

// The terms of the member matrices of `m`, member by member, side by side:
// what a tangent is assembled from, for a solver that holds its factor
// while they stay bit for bit the same (numeric/factor_reuse.h).
inline std::span<const double> member_matrix_terms(const Array1<MemberMatrix>& m)
{
    static_assert(sizeof(MemberMatrix) == 144 * sizeof(double), "member matrices lie side by side");
    return {m.size() > 0 ? m.data()->a.data() : nullptr, 144 * m.size()};
}

// ---- NEW_ELEMENT_TABLE -------------------------------------------------------
struct NewElementEntry {
    int32_t section = 0;     // section number of the internal element, 0 = none
    int32_t arb_index = 0;   // its ARB_SECTION_RANGES entry, set by the section reader
    void reset() { *this = NewElementEntry{}; }
    bool operator==(const NewElementEntry&) const = default;
};

// ---- S_COMP_MODEL ----------------------------------------------------------
// One static-condensation model (model number 51..70, index number - 50).
struct SCompModel {
    static constexpr int kMaxInternal = 100;
    static constexpr int kKinds = 50;
    int32_t n_internal = 0;          // internal elements, 1..100
    int32_t model_switch = 0;
    int32_t model_code = 0;
    int32_t max_internal_number = 0;
    Fixed1<int32_t, 2> words;
    Fixed1<int32_t, kKinds> kind_count;
    Fixed1<int32_t, kMaxInternal> internal_number;
    Fixed1<int32_t, kMaxInternal> internal_kind;  // 1 elastic, 2 fibre, 3 multi-spring, ...
    std::array<int32_t, 6 * (kMaxInternal + 1)> dof_map_words{};
    Fixed1<double, kMaxInternal> fraction;
    Fixed1<int32_t, 5> model_param;
    int32_t last_word = 0;
    // Freedom f (1..6) of internal node j (0 = i end .. n_internal = j end).
    int32_t& dof_map(int f, int j)
    {
        assert(f >= 1 && f <= 6 && j >= 0 && j <= kMaxInternal);
        return dof_map_words[(f - 1) + 6 * j];
    }
    int32_t dof_map(int f, int j) const { return const_cast<SCompModel*>(this)->dof_map(f, j); }
    void reset() { *this = SCompModel{}; }
    bool operator==(const SCompModel&) const = default;
};

// ---- Dynamic_load -----------------------------------------------------------
// Switches, step widths and sample counts of the ground motions and nodal
// loads (direction i: 1 X, 2 Y, 3 up-down). The control-data echo fills the
// switches; the wave and load readers the widths and counts.
struct DynamicLoadRecord {
    Fixed1<int32_t, 3> load_s;          // 1: the direction has a static-load curve
    Fixed1<double, 3> dt_load_point;    // step of the nodal-load history [s]
    int32_t n_load_point = 0;           // steps of LOAD_HISTORY_TABLE
    Fixed1<int32_t, 3> load_d;          // non-zero: a wave is applied
    Fixed1<double, 3> amp_load_d;       // target peak ground acceleration [gal]
    Fixed1<double, 3> dt_load_dynamic;  // step of each direction's wave [s]
    int32_t n_load_dynamic = 0;         // samples of WAVE_TABLE (the longest wave)
    int32_t load_mass = 0;              // consistent member masses in the ground-motion loads
    void reset() { *this = DynamicLoadRecord{}; }
    bool operator==(const DynamicLoadRecord&) const = default;
};

// LOAD_POINT_TABLE: entry (i, f, n) is the load of freedom f (1..6) at node
// n in the distribution of direction i (1..3); direction fastest.
struct LoadPointTable {
    std::vector<double> v;
    int32_t nodes = 0;
    void assign(int32_t node_count)
    {
        nodes = node_count > 0 ? node_count : 0;
        v.assign(static_cast<std::size_t>(18) * nodes, 0.0);
    }
    double& operator()(int i, int f, int n)
    {
        assert(i >= 1 && i <= 3 && f >= 1 && f <= 6 && n >= 1 && n <= nodes);
        return v[(i - 1) + 3 * (f - 1) + 18 * static_cast<std::size_t>(n - 1)];
    }
    double operator()(int i, int f, int n) const { return const_cast<LoadPointTable*>(this)->operator()(i, f, n); }
    void reset() { v.clear(); nodes = 0; }
    bool operator==(const LoadPointTable&) const = default;
};

// The process-wide instances of the time-history driver are declared in
// structure/globals.h, which only drivers and tests include.

// Sizes the node, element, member and member-matrix arrays from the counts
// (node, nelem, memb, memb), every entry in its reset state. Counts below 0
// count as 0.
void allocate_model_arrays(const ParameterC& counts, Array1<NodeData>& nodes,
                           Array1<ElementData>& elements, Array1<MemberData>& members,
                           Array1<MemberMatrix>& matrices);

// Restores every process-wide model record and array above to its state at
// program start.
void reset_model_records();

}  // namespace dyn
