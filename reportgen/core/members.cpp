/*
 * Passes the store decoder's grid numbers, end digit and story through unchanged and regroups only
 * its kind: −1 becomes 0, and anything above 10 becomes 8.
 */
#include "reportgen/core/members.h"

#include "structure/model/member_code.h"

namespace rg {

void SPLIT_PACKED_NUMBER_REPORT(const int32_t& code, int& x_grid, int& y_grid, int& end_digit, int& story,
                                int& kind)
{
    int store_kind = 0;
    dyn::DECODE_MEMBER_CODE(code, x_grid, y_grid, end_digit, story, store_kind);
    if (store_kind == -1) kind = 0;
    else if (store_kind > 10) kind = 8;
    else kind = store_kind;
}

}  // namespace rg
