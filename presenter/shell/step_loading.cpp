#include "presenter/shell/step_loading.h"

namespace dynview {

StepLoad drive_step_reader(const StepReader& read, int step_count, const std::function<bool(int)>& cancelled)
{
    StepLoad out;
    int status = 0;
    read(status, 0);
    out.opened = status;
    if (status != 0) return out;
    for (int k = 0; k < step_count; ++k) {
        if (cancelled && cancelled(k)) {
            out.cancelled = true;
            break;
        }
        status = 1;
        read(status, k);
        if (status == -1) {
            out.ended = true;
            break;
        }
        out.loaded = k + 1;
    }
    status = -1;
    read(status, 0);
    return out;
}

}  // namespace dynview
