// consolesolvers/common/setup.h, namespace con
// The set-up steps both programs take in the same way between reading the
// case and solving: reading the case control file, opening an input kind, the member geometry and unknown
// numbering, the skyline table, and the log of the result files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "consolesolvers/common/model.h"
#include "consolesolvers/common/skyline.h"
#include "platform/num/array.h"

namespace con {

// Reads the case control file `path` into CaseFiles; returns CODE_OK, or
// `code` (its message written when `with_message`) when it cannot be read.
[[nodiscard]] int read_case_control(const std::string& path, int code, bool with_message = true);

// Opens the file of `kind` on the input unit; returns CODE_OK, or `code`
// (its message written when `with_message`) when it cannot be opened.
[[nodiscard]] int open_input_file(int kind, int code, bool with_message = true);

// Member lengths (members refused as CHECK_MEMBERS_CON does return its
// code, its message written), member axes, node local systems, end
// transformations and the unknown numbering of Parameter. Returns
// CODE_NO_UNKNOWNS when every freedom is restrained, else CODE_OK.
[[nodiscard]] int set_up_geometry(Array1<NodeData>& nodes, const Array1<ElementData>& elements, Array1<MemberData>& members,
                     std::vector<double>& axes, std::vector<double>& local_systems, std::vector<double>& end_axes);

// The member unknown table, the kernel's order of the unknowns and the
// skyline table D (n_unknown + 2 entries) in that order, with n_skyline of
// Parameter; CODE_MODEL_TOO_LARGE when the profile does not fit, else
// CODE_OK.
[[nodiscard]] int size_skyline(std::vector<int32_t>& D, SkylineOrder& order, Array1<MemberData>& members,
                               const Array1<NodeData>& nodes);

// One log line per result-file slot of result_units: slot, open flag, unit,
// kind.
void log_result_units();

}  // namespace con
