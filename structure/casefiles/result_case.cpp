/*
 * Checks a kind's flag and path before opening its existing file read-only.
 */
#include "structure/casefiles/result_case.h"

#include "platform/recio/recio.h"

namespace dyn {

bool open_result_file(const ResultCase& c, int kind, int unit, bool unformatted)
{
    // An out-of-range kind, such as 101, reads as flag 0 and stops here.
    if (c.flag(kind) != 1 || c.path(kind).empty()) return false;
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.form = unformatted ? recio::Form::Unformatted : recio::Form::Formatted;
    o.access = recio::Access::Read;
    return recio::try_open(unit, c.path(kind), o).ok();
}

}  // namespace dyn
