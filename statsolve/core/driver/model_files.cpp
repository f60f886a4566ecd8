// statsolve/core/driver/model_files.cpp
#include "statsolve/core/driver/model_files.h"

#include "structure/casefiles/message_log.h"
#include "structure/setup/element_families.h"
#include "statsolve/core/model/fibre_input.h"

namespace statsolve {

namespace {
// Checks whether the model needs the section file, runs its reader twice over that file and
// attaches the resulting tables to the element families. The variables sections and n_sections
// stand outside the loop, so what the first pass leaves in them reaches the second.
constexpr int KIND_FIBERM = 54;
}

int READ_SECTION_FILE_STATIC(dyn::ElementFamilyTables& families, dyn::ModelTypeTable& types,
                             dyn::ParameterC& parameter, Array1<dyn::MemberData>& members,
                             Array1<dyn::ElementData>& elements, Array1<dyn::NewElementEntry>& internal,
                             Vec1<const dyn::SCompModel> models, const SectionFileSwitches& switches)
{
    if (!dyn::needs_section_file(types, parameter, members, models)) {
        dyn::attach_section_tables(families, families.hinge.fibre, types, parameter, members);
        return SECTION_FILE_READ;
    }
    dyn::FibreSectionTables sections;
    int n_sections = 0;
    // Each pass opens and closes the file through with_kind_file, so pass 1 does not continue from
    // where pass 0 stopped reading.
    for (const int pass : {0, 1}) {
        int error = 0;
        const int open_error = with_kind_file(KIND_FIBERM, [&] {
            READ_FIBERM_STATIC(pass, error, parameter.memb, parameter.nelem, members.view(), elements.view(), types,
                               sections, internal.view(), parameter, switches.concrete_nanka, switches.steel_option,
                               switches.tension_off, n_sections, switches.rcc_sendan, switches.rcw_sendan,
                               switches.shear_bane);
        });
        // The pass number separates the two outcomes: read_family_files turns a failed first open
        // into SDRV_FIBERM and a failed second one into SDRV_FIBERM_REOPEN.
        if (open_error != 0 && pass == 0) {
            dyn::log_list(" Fiber_input err", open_error);
            return SECTION_FILE_OPEN;
        }
        if (open_error != 0) return SECTION_FILE_REOPEN;
        // A section file that could not be read leaves the members without sections.
        if (error != 0) return SECTION_FILE_DATA;
    }
    dyn::attach_section_tables(families, sections, types, parameter, members);
    return SECTION_FILE_READ;
}

}  // namespace statsolve
