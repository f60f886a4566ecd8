#include "statsolve/core/model/isolation_devices.h"

namespace statsolve {

IsolationDeviceSet Isolation_devices;

void READ_MENSIN_STATIC(IsolationDeviceSet& devices, int& err)
{
    dyn::READ_MENSIN(devices, err);
}

}  // namespace statsolve
