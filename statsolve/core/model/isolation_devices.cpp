#include "statsolve/core/model/isolation_devices.h"

#include "structure/casefiles/case_files.h"
#include "structure/casefiles/static_case_files.h"
#include "structure/model/model_io.h"

namespace statsolve {

IsolationDeviceSet Isolation_devices;

void READ_MENSIN_STATIC(IsolationDeviceSet& devices, int& err)
{
    devices.device_count = 0;
    if (err != 0) return;
    // The static run's own open, whose log lines are the static log's.
    OPEN_KIND_FILE_STATIC(dyn::KIND_MENSIN, dyn::model_io::kUnit, err);
    if (err != 0) return;
    dyn::READ_MENSIN_RECORDS(devices, err);
}

}  // namespace statsolve
