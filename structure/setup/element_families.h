// structure/setup/element_families.h, namespace dyn
// The element families of a model that builds its own records (the
// eigenvalue runs): the data their set-up reads beyond the structure file
// (the section file, the spring models, the isolation devices) and the set-up
// itself, by the same routines and in the same order as the time-history
// set-up, into tables the model owns. Nothing here touches the time-history
// run's tables, so an eigenvalue run leaves a stopped time history as it was.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "structure/control/control_record.h"
#include "structure/dampers/link_springs.h"
#include "structure/elements/chain_member.h"
#include "structure/elements/hinge_tables.h"
#include "structure/elements/spring_family.h"
#include "structure/model/isolation_file.h"
#include "structure/model/model_records.h"
#include "platform/num/array.h"

namespace dyn {

// The tables of one model's element families, empty until read.
struct ElementFamilyTables {
    ChainMemberTables chains;              // types 11 to 14
    HingeSectionTables hinge;              // types 15 to 19
    SpringFamilyStates springs;            // types 2 to 5, 7 and 9
    IsolationRecord devices;               // the isolation file, when read
    std::vector<double> ro_models;         // 27 reals per spring model
    std::vector<double> internal_states;   // 14 words per internal element of types 51 to 70
    Array1<LinkSpringState> links;         // types 7 and 8, by n_model_type
};

// One model file of a kind opened on unit 5 around read, closed after it;
// returns the open error (0 opened).
using KindFileRun = std::function<int(int kind, const std::function<void()>& read)>;

// The section output switches of the output control, handed on to the
// section reader unchanged.
struct SectionReadOptions {
    int IRC_NANKA = 0, fibre_option_15 = 0, fibre_option_16 = 0, IRC_CONC_OUT_ST = 0;
    int IRC_RCC_OUT = 0, IRC_RCW_OUT = 0, IRC_SHEAR_BANE = 0;
    int second_stiffness = 0;   // 1: isolator springs with their post-yield stiffness
};

// needs_section_file  True when a member of a section family (fibre,
// multi-spring, hinge or buckling members) is in the model, or an arbitrary
// member model (models) has an element whose records the section file holds:
// only then is the section file read.
bool needs_section_file(const ModelTypeTable& types, const ParameterC& counts, const Array1<MemberData>& members,
                        Vec1<const SCompModel> models = {});

// attach_section_tables  The tables of a section file already read (both
// passes) handed to the families that read them: the fibre and multi-spring
// members' chains, the hinge and buckling members' histories and words, and
// the internal states of the arbitrary members, all sized from the counts.
// The member words of the chains (kept for types 11 to 14 and 51 to 70)
// and of the hinges (types 15 to 19) are sized for every member when one
// of members 1..memb is of their types, and left empty otherwise.
void attach_section_tables(ElementFamilyTables& t, const FibreSectionTables& sections, const ModelTypeTable& types,
                           const ParameterC& counts, const Array1<MemberData>& members);

// READ_ELEMENT_FAMILY_FILES  The section file (both passes, when
// needs_section_file), the spring models (kind 53, when the structure file
// counted any) and the isolation devices (when the section file or a type-5
// member's law asks for them), into t; the internal states of the arbitrary
// members sized from the section file's count.
// Returns an output code with its log line: 0 read; CODE_FIBERM_OPEN,
// CODE_FIBERM_DATA, CODE_ROMODL_OPEN, CODE_ROMODL_DATA, CODE_MENSIN.
int32_t READ_ELEMENT_FAMILY_FILES(ElementFamilyTables& t, ModelTypeTable& types, ParameterC& counts,
                                  Array1<MemberData>& members, Array1<ElementData>& elements,
                                  Array1<NewElementEntry>& new_elements, const SectionReadOptions& options,
                                  const KindFileRun& with_file, Vec1<const SCompModel> models = {});

// SET_UP_ELEMENT_FAMILIES  Every active member's initial matrix in member
// axes (INIT_ELEMENTS with t's tables and the arbitrary models, then
// INIT_LINK_ELEMENTS) and the spring family's states (SETUP_SPRING_FAMILY).
// Returns 0, or the output code of the first routine that refused a member
// (the routine names the member on the log).
int32_t SET_UP_ELEMENT_FAMILIES(ElementFamilyTables& t, const ControlRecord& control, ModelTypeTable& types,
                                const Array1<ElementData>& elements, Array1<MemberData>& members,
                                const ParameterC& counts, Array1<MemberMatrix>& matrices,
                                Vec1<SCompModel> models, Vec1<const NewElementEntry> new_elements = {});

}  // namespace dyn
