// statsolve/core/driver/model_files.h, namespace statsolve
// The model files both static runs read beside the structure file (the
// incremental driver and the eigen-only run): a kind file on unit 5 around
// its reader, and the section file of the fibre, multi-spring, hinge and
// buckling families with its tables handed to the families.
#pragma once

#include "structure/model/model_records.h"
#include "platform/num/array.h"
#include "platform/recio/recio.h"
#include "structure/casefiles/static_case_files.h"

namespace dyn {
struct ElementFamilyTables;
}

namespace statsolve {

// A model file of a kind on unit 5 for its reader, closed after it, also
// when the reader throws; the open's error (0 opened).
template <class Reader> int with_kind_file(int kind, Reader&& read)
{
    int open_error = 0;
    OPEN_KIND_FILE_STATIC(kind, INPUT_UNIT, open_error);
    if (open_error != 0) return open_error;
    try {
        read();
    } catch (...) {
        (void)recio::try_close(INPUT_UNIT);
        throw;
    }
    (void)recio::try_close(INPUT_UNIT);
    return 0;
}

// Outcomes of READ_SECTION_FILE_STATIC; each caller turns them into its own code.
enum SectionFileOutcome : int {
    SECTION_FILE_READ = 0,       // read (or not needed): the tables are attached
    SECTION_FILE_OPEN = 1,       // needed and cannot be opened (log: " Fiber_input err" and the open's error)
    SECTION_FILE_REOPEN = 2,     // opened for counting, cannot be opened to be read (no log line)
    SECTION_FILE_DATA = 3,       // malformed, or does not fit the members (the reader's log lines)
};

// The switches of the static Control and of "soutcl" the section reader takes.
struct SectionFileSwitches {
    int concrete_nanka = 0, steel_option = 0, tension_off = 0, rcc_sendan = 0, rcw_sendan = 0, shear_bane = 0;
};

// READ_SECTION_FILE_STATIC  When a member of a section family or an
// arbitrary member model needs it (dyn::needs_section_file), the section
// file (kind 54) in its counting and its reading pass (READ_FIBERM_STATIC),
// its tables then attached to the families; without the need, the families
// get empty tables sized from the counts. Returns a SectionFileOutcome; on
// any but SECTION_FILE_READ nothing is attached.
int READ_SECTION_FILE_STATIC(dyn::ElementFamilyTables& families, dyn::ModelTypeTable& types,
                             dyn::ParameterC& parameter, Array1<dyn::MemberData>& members,
                             Array1<dyn::ElementData>& elements, Array1<dyn::NewElementEntry>& internal,
                             Vec1<const dyn::SCompModel> models, const SectionFileSwitches& switches);

}  // namespace statsolve
