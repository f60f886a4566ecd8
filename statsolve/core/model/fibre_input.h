// statsolve/core/model/fibre_input.h, namespace statsolve
// The fibre section file (kind 54 "fiberm") of a static run, read into the
// section tables the member models share with the dynamic solver: fibre
// records decoded by material code, the fibre groups of every element end,
// the state records of every member section and their history numbers.
#pragma once

#include <array>
#include <cstdint>

#include "structure/model/fibre_sections.h"

namespace statsolve {

// READ_FIBERM_STATIC  One pass over the section file open on unit 5 (the
// caller opens and closes it): pass 0 counts and assigns, so that the
// caller can size the tables (dyn::FibreSectionTables); any other pass
// fills them and echoes each section's properties. The second value of
// the isolator codes 41 to 50 is always the one the decoding takes.
// error  out  0 read; 1 a malformed value, an early end of the file, an
//             index beyond the tables the caller sized, (counting pass) an
//             element or internal element naming a section number the file
//             does not hold or a section number the file holds twice, or
//             (data pass) a
//             concrete fibre (code 3) whose decoding divides by zero (one of
//             its two strengths' strains or its first extra value is 0) or
//             an isolator spring (codes 42, 43) whose third value is 0.
//             The log says which.
// The static form of the shared reader: no line with the number of sections;
// members of the hinge types 31 to 33 give history numbers only to their
// analogy components (codes 11 to 13); type 15 numbers the state records of
// both its section positions.
// The counting pass also keeps the section numbers in file order
// (tables.section_numbers), the order of the data pass's SECTION_OUTPUT_TABLE.
// The remaining arguments are those of dyn::READ_FIBERM: the counts, the
// records, the tables, and the switches concrete_nanka, rcc_sendan,
// rcw_sendan and shear_bane of the static Control.
void READ_FIBERM_STATIC(const int& pass, int& error, const int& n_member, const int& n_element,
                        Vec1<dyn::MemberData> Member_data, Vec1<dyn::ElementData> Element_data,
                        dyn::ModelTypeTable& Model_type_table, dyn::FibreSectionTables& tables,
                        Vec1<dyn::NewElementEntry> internal_elements, dyn::ParameterC& Parameter,
                        const int& concrete_nanka, const int& fibre_option_15, const int& fibre_option_16,
                        int& n_fibre_section, const int& rcc_sendan, const int& rcw_sendan,
                        const int& shear_bane);

// SECTION_ORDER_STATIC  The 1-based place in file order of section `number`
// (the entry of SECTION_OUTPUT_TABLE that belongs to it), 0 when the file
// read into `tables` holds no such section.
int SECTION_ORDER_STATIC(const dyn::FibreSectionTables& tables, const std::int32_t& number);

}  // namespace statsolve
