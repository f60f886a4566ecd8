/*
 * Takes a run from its control and input files to a numbered model with a sized skyline. The steps
 * share the global Parameter record and return CODE_OK or a stop code for the caller to pass up.
 * set_up_geometry must come before size_skyline, which sizes its array by the unknowns numbered
 * there.
 */
#include "consolesolvers/common/setup.h"

#include "consolesolvers/common/casefiles.h"
#include "consolesolvers/common/log.h"
#include "consolesolvers/common/records.h"
#include "consolesolvers/common/run.h"
#include "consolesolvers/common/skyline.h"
#include "consolesolvers/common/structure.h"

namespace con {

int read_case_control(const std::string& path, int code, bool with_message)
{
    // mode goes in as 0 to read and comes back as -1 on failure; title and flags are dropped on
    // return.
    int mode = 0;
    std::string title;
    std::vector<int> flags(KIND_COUNT);
    CTL_REGISTRY_IO_CON(mode, path, title, flags, KIND_COUNT);
    if (mode == -1) return error_stop(code, with_message);
    return CODE_OK;
}

int open_input_file(int kind, int code, bool with_message)
{
    int status = 0;
    OPEN_KIND_FILE_CON(kind, INPUT_UNIT, status);
    if (status != 0) return error_stop(code, with_message);
    return CODE_OK;
}

int set_up_geometry(Array1<NodeData>& nodes, const Array1<ElementData>& elements, Array1<MemberData>& members,
                     std::vector<double>& axes, std::vector<double>& local_systems, std::vector<double>& end_axes)
{
    int error = 0;
    MEMBER_LENGTHS_CON(members, nodes, Parameter);
    // Members are checked before any axes are built from them.
    CHECK_MEMBERS_CON(members, elements, Parameter, error);
    if (error != 0) return error_stop(error, true);
    MEMBER_AXES_CON(axes, Parameter, nodes, members);
    NODE_LOCAL_AXES_CON(local_systems, Parameter, nodes);
    // Needs both the member axes and the node systems made just above.
    COMBINE_END_AXES_CON(end_axes, axes, local_systems, Parameter, members);
    NUMBER_UNKNOWNS_CON(Parameter, nodes);
    if (Parameter.n_unknown == 0) {
        log_text(" err: 未知数がない（全自由度が拘束されている）。");
        return error_stop(CODE_NO_UNKNOWNS, true);
    }
    return CODE_OK;
}

int size_skyline(std::vector<int32_t>& D, SkylineOrder& order, Array1<MemberData>& members,
                 const Array1<NodeData>& nodes)
{
    // Two entries more than the unknowns, all zero: 10 unknowns give 12.
    D.assign(static_cast<std::size_t>(Parameter.n_unknown) + 2, 0);
    MEMBER_UNKNOWN_TABLE_CON(Parameter, members, nodes);
    SKYLINE_HEIGHTS_CON(D, Parameter, members, order);
    // A negative n_skyline signals a profile too large for 32-bit addresses.
    if (Parameter.n_skyline < 0) return error_stop(CODE_MODEL_TOO_LARGE, true);
    return CODE_OK;
}

void log_result_units()
{
    for (int s = 1; s <= 16; ++s) {
        // Slots print from 1 but are stored from 0: s = 3 is index 2, kind 38's slot.
        const std::size_t i = static_cast<std::size_t>(s - 1);
        log("(I4,3I6)", s, result_units.open[i], result_units.unit[i], result_units.kind[i]);
    }
}

}  // namespace con
