/*
 * Defines process-wide model records and provides their default type table, their sizing and their
 * reset. INIT_MODEL_TYPE_TABLE is the one source of the slot layout: element_type_of_model
 * searches a private copy filled by it, so a row added there reaches both. The arrays start empty
 * and get their length from the counts record, which therefore has to be filled before
 * allocate_model_arrays runs.
 */
#include "structure/model/model_records.h"
#include "structure/model/model_globals.h"

namespace dyn {

ParameterC Parameter_C;
ModelTypeTable Model_type_table;
Array1<NodeData> Node_data;
Array1<ElementData> Element_data;
Array1<MemberData> Member_data;
Array1<MemberMatrix> Member_matrix;
Array1<NewElementEntry> NEW_ELEMENT_TABLE;
Array1<SCompModel> S_COMP_MODEL;
DynamicLoadRecord Dynamic_load;
Matrix1<double> WAVE_TABLE;
LoadPointTable LOAD_POINT_TABLE;
Matrix1<double> LOAD_HISTORY_TABLE;

double& ElementData::place(int k)
{
    // The places are picked by name because they do not lie side by side: integer words separate
    // places 1 to 10 from 11 to 13.
    switch (k) {
    case 1: return E;
    case 2: return G;
    case 3: return A;
    case 4: return RIX;
    case 5: return RIY;
    case 6: return RIZ;
    case 7: return ASY;
    case 8: return ASZ;
    case 9: return AM1;
    case 10: return AM2;
    case 11: return ANP;
    case 12: return AMPY;
    // k must be 1..13. The assert is the only check; in a build with NDEBUG any other k reaches
    // AMPZ.
    default: assert(k == 13); return AMPZ;
    }
}

// The cast only reuses the switch above; the value is returned as a copy and nothing is written.
double ElementData::place(int k) const { return const_cast<ElementData*>(this)->place(k); }

void INIT_MODEL_TYPE_TABLE(ModelTypeTable& t)
{
    t.n_slot = ModelTypeTable::kSlots;
    t.model_type.fill(0);
    t.segment_count.fill(0);
    t.element_count.fill(0);
    t.member_count.fill(0);
    t.coupled_damping.fill(0);
    t.n_damp_total = 0;
    t.n_fibre_state = 0;
    t.n_fibre = 0;
    t.n_hysteresis_1 = 0;
    t.n_hysteresis_2 = 0;
    t.other_words.fill(0);
    t.n_ro_spring = 0;

    // slot, model type, sub-records per member, coupled damping
    struct Row { int slot, type, segments, damping; };
    // Slot and type often differ: type 21 sits in slot 13 and type 1001 in slot 50. Slots without
    // a row, such as 10, stay 0 from the fill above.
    static constexpr Row rows[] = {
        {1, 1, 1, 0},   {2, 2, 1, 0},   {3, 3, 1, 0},   {4, 4, 1, 0},   {5, 5, 1, 0},
        {6, 6, 1, 1},   {7, 7, 1, 1},   {8, 8, 1, 0},   {9, 9, 1, 1},
        {11, 11, 6, 0}, {12, 12, 7, 0}, {13, 21, 6, 0}, {14, 22, 7, 0}, {15, 15, 1, 0},
        {16, 31, 6, 0}, {17, 32, 7, 0}, {18, 13, 3, 0}, {19, 33, 3, 0}, {21, 41, 1, 0},
        {50, 1001, 1, 0},
    };
    for (const Row& r : rows) {
        t.model_type(r.slot) = r.type;
        t.segment_count(r.slot) = r.segments;
        t.coupled_damping(r.slot) = r.damping;
    }
    // Slot 50 starts with one element and one member, while the other slots start at 0.
    t.element_count(50) = 1;
    t.member_count(50) = 1;
}

int element_type_of_model(int m_type)
{
    // Answered before the search because the built-in rows hold no type from 51 to 70. Of the
    // others, 21 gives 13, and 10 gives 0 because no row has it.
    if (m_type >= 51 && m_type <= 70) return m_type;
    // Free slots hold 0: no M_TYPE names them.
    if (m_type < 1) return 0;
    // Built on the first call and kept, so later changes to the process-wide table do not affect
    // the answer.
    static const ModelTypeTable table = [] {
        ModelTypeTable t;
        INIT_MODEL_TYPE_TABLE(t);
        return t;
    }();
    for (int s = 1; s <= ModelTypeTable::kSlots; ++s)
        if (table.model_type(static_cast<std::size_t>(s)) == m_type) return s;
    return 0;
}

void allocate_model_arrays(const ParameterC& counts, Array1<NodeData>& nodes,
                           Array1<ElementData>& elements, Array1<MemberData>& members,
                           Array1<MemberMatrix>& matrices)
{
    // Negative counts become 0 before the cast, since -1 as an unsigned size would be enormous.
    auto n = [](int32_t c) { return static_cast<std::size_t>(c > 0 ? c : 0); };
    nodes.assign(n(counts.node));
    elements.assign(n(counts.nelem));
    members.assign(n(counts.memb));
    // Sized by memb like the members, so member m and its matrix share the index m.
    matrices.assign(n(counts.memb));
}

void reset_model_records()
{
    // A record or array added to the definitions above needs its line here, or its values carry
    // over into the next run. The type table is left without its default slots, so
    // INIT_MODEL_TYPE_TABLE has to run again before it is used.
    Parameter_C.reset();
    Model_type_table.reset();
    Node_data.clear();
    Element_data.clear();
    Member_data.clear();
    Member_matrix.clear();
    NEW_ELEMENT_TABLE.clear();
    S_COMP_MODEL.clear();
    Dynamic_load.reset();
    WAVE_TABLE.clear();
    LOAD_POINT_TABLE.reset();
    LOAD_HISTORY_TABLE.clear();
}

}  // namespace dyn
