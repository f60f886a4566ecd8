// presenter/shell/result_values.cpp, namespace dynview
#include "presenter/shell/result_values.h"

namespace dynview {

std::optional<LeftOut> leave_out_unshowable(std::span<float> values)
{
    // Result files hold showable values all but never: the block is
    // scanned first, and walked value by value only when one fails.
    if (dyn::disp::all_showable(values)) return std::nullopt;
    std::optional<LeftOut> first;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (showable(values[i])) continue;
        if (!first) first = LeftOut{i, values[i]};
        values[i] = 0.0f;
    }
    return first;
}

bool UnshowableNotices::note(const UnshowableValue& u)
{
    if (!said_.insert(u.file).second) return false;
    pending_ = u;
    return true;
}

std::optional<UnshowableValue> UnshowableNotices::take()
{
    std::optional<UnshowableValue> u = pending_;
    pending_.reset();
    return u;
}

}  // namespace dynview
