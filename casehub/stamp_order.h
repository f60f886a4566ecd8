// casehub/stamp_order.h, namespace casehub
// The order of the date-time stamps in the descriptions of a case control
// file: which of two files of a case was written later. A result written
// before the model it was computed from changed (its stamp older than the
// structure's) is a result of an older model.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace casehub {

// STAMP_MOMENT  The moment a description's stamp names, as the number
// YYYYMMDDhhmmss, which orders stamps as their moments do. Either form the
// suite writes, at the description's start: "YYYYMMDD /hh:mm:ss" (the window
// programs, Casehub, the model builders) and "DD-MON-YY/hh:mm:ss" (the
// console solvers; YY is read as 20YY). nullopt for a description that holds
// no stamp (blanks, a note) or a stamp of no real date or time.
std::optional<long long> STAMP_MOMENT(std::string_view description);

// Whether the file stamped `earlier` was written before the one stamped
// `later`: both descriptions hold stamps, and the first names an earlier
// second. Two files written in one second are not told apart.
bool STAMPED_BEFORE(std::string_view earlier, std::string_view later);

// OLDER_RESULT_NOTICE  The line a run writes before it takes a result of an
// earlier run that is older than an input it was computed from (natural
// frequencies older than the structure): " 注意：" followed by both files
// and their stamps (the 18 bytes the case control file keeps); "" when the
// result is not older (or either holds no stamp). Names are trimmed.
std::string OLDER_RESULT_NOTICE(std::string_view result_name, std::string_view result_description,
                                std::string_view input_name, std::string_view input_description);

}  // namespace casehub
