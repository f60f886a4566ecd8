// structure/elements/hinge_tables.h, namespace dyn
// The section tables of one time-history run that the member families of
// element types 15 to 19 (plastic-hinge, buckling and fibre finite-element
// members) read and advance: the tables of the section file (fibre and
// hinge records, their state records, the ranges of every element record,
// the state record of every member), the three history arrays of the fibre
// rules, and the member-model words of every member (axial forces, chords,
// elongation and section states of its chain).
//
// The driver's set-up fills them (read_section_tables) before the element
// set-up; the element loops hand each member's records to its routines
// through hinge_member_records, which checks every index the section file
// gave before a record is reached. Nothing else writes them.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "structure/hysteresis/fibre_records.h"
#include "structure/members/member_words.h"
#include "structure/model/fibre_sections.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

struct HalfChainForm;

struct HingeSectionTables {
    FibreSectionTables fibre;
    std::vector<double> history_short, history_medium, history_long;
    Array1<MemberModelWords> words;   // one per member
    // The status of the last element loop over these members: 0, or the
    // output code that stops the step (CODE_MEMBER_SINGULAR).
    int32_t step_error = 0;
    // The run's own half-member chains (types 18, 19); null: the shared ones.
    const HalfChainForm* half_chains = nullptr;

    FibreHistories histories();
    void reset() { *this = HingeSectionTables{}; }
};
// The run's tables; only the driver and the element dispatchers reach it.
extern HingeSectionTables HINGE_SECTIONS;

// The records of one member of types 15 to 19, selected from the tables.
struct HingeMemberRecords {
    Vec1<const int32_t> entries;   // the element's (first record, count) pairs
    Vec1<double> fibres;           // the whole FIBRE_RECORD table
    Vec1<double> record;           // the member's state record of its type
    Vec1<double> states;           // the whole SPRING_STATE_RECORD table
    FibreHistories histories;
};

// True for the element types whose routines live here (15 to 19).
bool hinge_family_type(int32_t element_type);

// hinge_member_records  The records of member m (element record element):
// its element's range pairs (by model_ordinal), its state record (by
// n_model_type), and the two whole tables. Every pair must name records
// inside the fibre table (a hinge three of them: N, My, Mz) and every
// section block of the member a first state record whose count of state
// records lies inside the state table.
// status  out  0 selected; CODE_FIBERM_DATA with one log line naming the
//              member when an index is out of range (the section file does
//              not match the structure file): nothing is selected.
void hinge_member_records(HingeSectionTables& tables, const MemberData& member, const ElementData& element,
                          const int& m, HingeMemberRecords& out, int& status);

// read_section_tables  The section file (kind 54) read into the tables:
// counting pass, sizes, data pass, then the history arrays and memb
// member-model words, every entry 0. with_file runs one pass with the file
// open on unit 5, closes it and returns the open error (0 opened).
// second_stiffness 1: isolator springs of the section file enter with their
// post-yield stiffness (the eigenvalue runs' isolator switch); 0 otherwise.
// status  out  0 read; CODE_FIBERM_OPEN when the file does not open;
//              CODE_FIBERM_DATA when a pass reports an error (the reader
//              logs which).
void read_section_tables(HingeSectionTables& tables, ModelTypeTable& model_types, ParameterC& counts,
                         Array1<MemberData>& members, Array1<ElementData>& elements,
                         Array1<NewElementEntry>& new_elements, const int& IRC_NANKA,
                         const int& fibre_option_15, const int& fibre_option_16, const int& IRC_CONC_OUT_ST,
                         const int& IRC_RCC_OUT, const int& IRC_RCW_OUT, const int& IRC_SHEAR_BANE,
                         const int& second_stiffness,
                         const std::function<int(const std::function<void()>&)>& with_file, int& status);

// Sizes the history arrays from the counts of the data pass and the words
// from memb; every entry 0.
void size_hinge_run_arrays(HingeSectionTables& tables, const ModelTypeTable& model_types, const int& memb);

}  // namespace dyn
