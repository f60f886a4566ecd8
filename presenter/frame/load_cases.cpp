// presenter/frame/load_cases.cpp
#include "presenter/frame/load_cases.h"

#include <cstdint>
#include <vector>

#include "platform/num/array.h"
#include "structure/casefiles/case_files.h"
#include "structure/control/control_data.h"

namespace dynview {

namespace {

// The control-data readers read through the dynamic case's table: the
// flags and names come from the same table.
bool present(int kind)
{
    return dyn::CaseFileTable.input_flag(static_cast<std::size_t>(kind)) == 1;
}

std::string padded_name(int kind)
{
    // Cutting to 50 before padding fixes both the longest name and the field: a 12-character name
    // gets 48 blanks, a 55-character one loses its last 5 and gets 10.
    std::string name = dyn::CaseFileTable.file_name(static_cast<std::size_t>(kind)).substr(0, 50);
    name.resize(60, ' ');
    return name;
}

}  // namespace

void GET_LOAD_CASES(LoadCaseSummary& summary, int& status, std::string& message)
{
    status = 0;
    message.clear();

    // Starts as a failure, so a reader that returns without setting it is not taken for a success.
    int error = 1, I1 = 0, I32 = 0;
    double R1 = 0, R2 = 0, R63 = 0;
    std::vector<double> times(30), values(30);
    std::vector<std::int32_t> codes(30), switches(3);
    dyn::READ_DCONTL(error, I1, R1, R2, Vec1<double>(times), Vec1<double>(values), Vec1<std::int32_t>(codes),
                     Vec1<std::int32_t>(switches), I32, R63);
    const bool dcontl = error == 0;

    int n_steps = 0, method = 0, I5 = 0, I6 = 0, I7 = 0;
    double t2 = 0, dt = 0, beta = 0, R6 = 0, R7 = 0, R12 = 0;
    std::vector<std::int32_t> ground(3);
    std::vector<double> factors(3), filter(4);
    error = 1;
    dyn::READ_DCALCL(error, n_steps, t2, dt, Vec1<std::int32_t>(ground), method, beta, R6,
                     Vec1<double>(factors), I5, R7, I6, Vec1<double>(filter), I7, R12);
    const bool dcalcl = error == 0;

    // The static loads carry no coefficient, so their values are cleared whether the file is there
    // or not.
    for (int e = 0; e < 3; ++e) {
        summary.values[static_cast<std::size_t>(e)] = 0.0f;
        summary.flags[static_cast<std::size_t>(e)] = present(5 + e) ? 1 : 0;
    }
    for (int e = 0; e < 3; ++e) {
        const std::size_t x = static_cast<std::size_t>(3 + e);
        summary.flags[x] = present(57 + e) ? 1 : 0;
        // Entry, kind and factor run in step: e = 1 takes kind 58, entry 4 and factors[1]. A wave
        // stays flagged when dcalcl failed; just its value is left alone.
        if (summary.flags[x] == 1 && dcalcl) summary.values[x] = static_cast<float>(factors[static_cast<std::size_t>(e)]);
    }
    // The dcontl test comes first, so the switch I1 counts solely after a successful read.
    summary.flags[6] = dcontl && I1 == 1 && present(16) ? 1 : 0;
    if (summary.flags[6] == 1) summary.values[6] = static_cast<float>(R1);

    // Names: static loads 1..3, the initial displacement, the waves.
    const int name_kind[7] = {5, 6, 7, 16, 57, 58, 59};
    // Names and flags are ordered differently, so this table pairs with name_kind by position: k =
    // 3 tests flag 6 and takes kind 16, k = 4 tests flag 3 and takes kind 57. Change both tables
    // together.
    const int flag_of_name[7] = {0, 1, 2, 6, 3, 4, 5};
    for (std::size_t k = 0; k < 7; ++k)
        if (summary.flags[static_cast<std::size_t>(flag_of_name[k])] == 1) summary.names[k] = padded_name(name_kind[k]);

    if (!dcalcl) {
        // Bits and sentences add up: with both files unreadable the status is 3 and the message
        // names both.
        status |= LOAD_CASES_DCALCL_UNREADABLE;
        message += "dcalcl cannot be read: no maximum accelerations of the waves. ";
    }
    if (!dcontl) {
        status |= LOAD_CASES_DCONTL_UNREADABLE;
        message += "dcontl cannot be read: no initial displacement. ";
    }
}

}  // namespace dynview
