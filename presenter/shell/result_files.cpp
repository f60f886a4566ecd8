/*
 * Copies a loaded case's input flags and paths into a ResultCase, moving kinds counted from 1 to
 * slots from 0.
 */
#include "presenter/shell/result_files.h"

#include "display/display_case.h"

namespace dynview {

dyn::ResultCase result_case_of(const dyn::disp::DisplayCase& c)
{
    dyn::ResultCase r;
    for (int kind = 1; kind <= dyn::ResultCase::KINDS; ++kind) {
        r.flag_a[std::size_t(kind - 1)] = c.input_flag(kind) == 1 ? 1 : 0;
        r.paths[std::size_t(kind - 1)] = c.path(kind);
    }
    return r;
}

}  // namespace dynview
