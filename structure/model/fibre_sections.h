// structure/model/fibre_sections.h, namespace dyn
// The section file of the fibre member types and the arbitrary member models
// (kind 54 "fiberm"): numbered sections made of fibres (area, position,
// material code and parameters) or, inside arbitrary models, springs whose
// code selects their hysteresis rule. READ_FIBERM turns it into the fibre
// table, the state records of every fibre of every member end, and the index
// tables that lead from element records, members and internal elements to
// them. The tables are flat arrays of 64-bit (or 32-bit) words, as the
// driver allocates them; the accessors below give their records.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "structure/model/model_records.h"
#include "structure/casefiles/result_case.h"

namespace dyn {

// Record sizes in words.
inline constexpr int FIBRE_RECORD_WORDS = 24;          // slots 0..23, 64 bits each
inline constexpr int SPRING_STATE_RECORD_WORDS = 14;
inline constexpr int INTERNAL_ELEMENT_RECORD_WORDS = 14;
inline constexpr int ARB_SECTION_RECORD_WORDS = 24;

// The fibre member types in the order their arrays are handed over, with
// their slot, (first fibre, count) pairs per element record, 64-bit words
// per member record and words per section-end block.
struct FibreTypeLayout { int32_t m_type, slot, pairs, member_words, block_words; };
inline constexpr std::array<FibreTypeLayout, 9> FIBRE_TYPES = {{
    {11, 11, 2, 96, 12}, {12, 12, 3, 120, 12}, {13, 18, 1, 74, 74}, {15, 15, 2, 16, 12},
    {21, 13, 2, 96, 12}, {22, 14, 3, 120, 12}, {31, 16, 2, 94, 11}, {32, 17, 3, 117, 11},
    {33, 19, 1, 73, 73},
}};

// ELEMENT_SECTION_RANGES and MEMBER_SECTION_WORK of one fibre member type.
// ranges: `pairs` (first fibre, count) pairs of 32-bit words per element
// record of the type (record = model_ordinal); work: member_words 64-bit
// words per member of the type (record = n_model_type); the first word of
// the block of end k holds (first state record, state record count).
struct SectionTypeArrays {
    Vec1<int32_t> ranges;
    Vec1<double> work;
};

// The two solvers read one file with one reader; the static solver's form
// differs in three points, which the form below selects. The default is the
// dynamic solver's.
struct FibreReaderForm {
    bool section_count_line = true;      // data pass: " Number of sections:" line
    bool hinge_analogy_only = false;     // members of types 31 to 33 number only
                                         // codes 11 to 13 (analogy), no fibre class
    bool type15_both_ends = false;       // type 15 numbers the states of positions 1
                                         // and 2 (else position 1 only)
};

// READ_FIBERM  One pass over the section file on unit 5 (opened and closed
// by the caller).
//
// pass                    in   0 counting pass: n_fibre_section, the
//                              element and internal-element ranges, the
//                              state record ranges of every member end,
//                              n_fibre and n_fibre_state; any other value:
//                              data pass: the fibre records, the output
//                              pairs, the section summaries and the family
//                              numbers of the state records.
// error                   out  0 read; 1 a malformed value or an end of file
//                              inside the data, a line whose values no
//                              material or hinge has (casehub::
//                              fibre_line_refusal, refused in the counting
//                              pass, model_io::last_refusal naming the file,
//                              the record and the value), or an index beyond the array
//                              the driver allocated (a section naming more
//                              fibres than counted, an element or member
//                              beyond its type's records): output code 26.
//                              The log says which; what was stored stays.
// memb, nelem             in   counts of Parameter_C.
// Member_data, Element_data in/out  element records: section_fibre_count
//                              (counting pass).
// Model_type_table        in/out  element and member counts; out: n_fibre,
//                              n_fibre_state (counting pass), n_hysteresis_1
//                              .. 3, n_analogy, n_isolator_spring (data pass).
// FIBRE_TABLE             out  data pass: n_fibre records of 24 words.
// FIBRE_STATE_TABLE       out  data pass: n_fibre_state records of 14 words;
//                              first word: family number (32 bits).
// type_arrays             in/out  the nine types of FIBRE_TYPES, in order.
// INTERNAL_ELEMENT_RECORD out  counting pass: 14 words per internal element;
//                              first word (32 bits): its ARB_SECTION_RECORD.
// NEW_ELEMENT_TABLE       in/out  section numbers in; arb_index out. A section
//                              number repeated in the file leads element
//                              records and internal elements alike to its
//                              last occurrence; an entry keeps its one pair.
//                              The caller learns of it through
//                              repeated_section and decides whether to go on.
// ARB_SECTION_RANGES      out  counting pass: (first fibre, count) pairs.
// ARB_SECTION_RECORD      out  counting pass: 24 words each; first word
//                              (32 bits): first state record.
// Parameter_C             out  isolation_data_flag (0 after counting, 1 when
//                              the data pass met a spring of code 42 or 43).
// IRC_NANKA, fibre_option_15, fibre_option_16   in  code 3; codes 1, 3, 15.
// SECTION_OUTPUT_TABLE    out  data pass: (output flag, first output fibre)
//                              per section.
// n_fibre_section         out  counting pass: the section count.
// IRC_CONC_OUT_ST         in   not read.
// IRC_RCC_OUT, IRC_RCW_OUT, IRC_SHEAR_BANE   in  codes 31, 32, 34.
// second_stiffness_flag   in   codes 41 to 50.
// form                    in   the solver's form of the reader.
// repeated_section        out  when not null, counting pass: the first
//                              section number the file holds a second time,
//                              0 when every number occurs once. Not an error
//                              of the reader (error stays 0 for it).
// section_numbers         out  when not null, counting pass: the section
//                              numbers in file order, so that an entry of
//                              SECTION_OUTPUT_TABLE can be found by number.
void READ_FIBERM(const int& pass, int& error, const int& memb, const int& nelem,
                 Vec1<MemberData> Member_data, Vec1<ElementData> Element_data,
                 ModelTypeTable& Model_type_table, Vec1<double> FIBRE_TABLE, Vec1<double> FIBRE_STATE_TABLE,
                 const std::array<SectionTypeArrays, 9>& type_arrays, Vec1<double> INTERNAL_ELEMENT_RECORD,
                 Vec1<NewElementEntry> NEW_ELEMENT_TABLE, Vec1<int32_t> ARB_SECTION_RANGES,
                 Vec1<double> ARB_SECTION_RECORD, ParameterC& Parameter_C, const int& IRC_NANKA,
                 const int& fibre_option_15, const int& fibre_option_16, Vec1<int32_t> SECTION_OUTPUT_TABLE,
                 int& n_fibre_section, const int& IRC_CONC_OUT_ST, const int& IRC_RCC_OUT,
                 const int& IRC_RCW_OUT, const int& IRC_SHEAR_BANE, const int& second_stiffness_flag,
                 const FibreReaderForm& form = FibreReaderForm{}, int* repeated_section = nullptr,
                 std::vector<int32_t>* section_numbers = nullptr);

// ECHO_SECTION_PROPERTIES  Section summary of n fibre records starting at
// `records` (24 words each): when every code is up to 10 or 19, the sums A,
// Sy = sum A z, Sz = sum A y, Iy = sum A z^2, Iz = sum A y^2, Np = sum fy A,
// Myp = sum |z fy A|, Mzp = sum |y fy A| under their headings, with E of the
// first record (0 for an empty section); any other code writes nothing.
void ECHO_SECTION_PROPERTIES(Vec1<const double> records, const int& n);

// Code of fibre record f (1-based) of a FIBRE_TABLE.
inline int32_t fibre_code(Vec1<const double> table, int f)
{
    return word_int(table((f - 1) * FIBRE_RECORD_WORDS + 1));
}
// Slot s (0..23) of fibre record f.
inline double& fibre_slot(Vec1<double> table, int f, int s)
{
    return table((f - 1) * FIBRE_RECORD_WORDS + s + 1);
}

// The section tables of one run, owned: sized the way the driver sizes them
// (element and member counts of each fibre slot, the inelastic internal-
// element sums, n_internal_total; after the counting pass n_fibre,
// n_fibre_state and the section count), with the views READ_FIBERM takes.
struct FibreSectionTables {
    std::array<std::vector<int32_t>, 9> ranges;
    std::array<std::vector<double>, 9> work;
    std::vector<double> INTERNAL_ELEMENT_RECORD, ARB_SECTION_RECORD;
    std::vector<int32_t> ARB_SECTION_RANGES;
    std::vector<double> FIBRE_TABLE, FIBRE_STATE_TABLE;
    std::vector<int32_t> SECTION_OUTPUT_TABLE;
    std::vector<int32_t> section_numbers;   // file order; filled when the reader is asked to

    void allocate_index(const ModelTypeTable& t, const ParameterC& p);
    void allocate_tables(const ModelTypeTable& t, int n_fibre_section);
    std::array<SectionTypeArrays, 9> type_arrays();
    void reset() { *this = FibreSectionTables{}; }
};

// ---- The presenter's reading of the section file -------------------------
// READ_FIBRE_SECTION_MODEL  One fibre section model of "fiberm" (kind 54,
// unit 7, read list-directed, each read from a new line): its 20 header
// values, its fibres' positions (y, z) and their stress limits for positive
// and negative stresses (absolute values, from the fibre's material code and
// parameters, the extra material lines consumed by code), as the section
// window colours a section by stress.
// model      in   the model number wanted (the stbm_d header's C[T]).
// header     out  20 values.
// positions  out  [fibres][2]; limits out [fibres][2]; the fibres of models
//                 read before the wanted one pass through them too.
// indices    in/out [fibres] position indices: position mode 1 sets them
//                 from the fibres' third value (rounded) and puts the fibres
//                 on the position table; mode 2 takes the fibres there from
//                 the indices as they stand; any other mode leaves both.
//                 The table (y, z): 0 (0, 0); 1 (−20, 2.5); 2 (0, 2.5);
//                 3 (20, 2.5); 4 (−20, −2.5); 5 (0, −2.5); 6 (20, −2.5); an
//                 index outside it leaves the fibre where the file puts it.
// status     out  0 found; 2 no models or not this one; 1 the kind is not
//                 listed for reading; 3 the file did not open or is damaged;
//                 4 the wanted model has more fibres than the arrays hold.
//                 Fibres beyond the arrays are read and not stored.
void READ_FIBRE_SECTION_MODEL(const ResultCase& c, int& status, const int& model, std::span<float> header,
                              std::span<float> positions, std::span<float> limits, std::span<int32_t> indices,
                              const int& position_mode);

}  // namespace dyn
