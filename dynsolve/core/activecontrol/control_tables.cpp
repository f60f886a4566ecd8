/*
 * Defines the shared control counts and tables and sizes the tables from the counts. The main
 * allocation ends by calling the two helpers, which can also be called alone once their own counts
 * are known. Sizing a Table2 or Table3 zeroes its contents, so it has to come before the tables
 * are filled.
 */
#include "dynsolve/core/activecontrol/control_tables.h"

#include <algorithm>

namespace dyn {

ActiveControlCounts ACT_COUNTS;
ActiveControlTables ACT;

namespace {
// A count of 0 or below still gives one entry, so index 1 exists and a negative count cannot turn
// into a huge size_t.
std::size_t at_least_1(int32_t n) { return std::size_t(std::max(n, 1)); }
}  // namespace

void ActiveControlTables::allocate(const ActiveControlCounts& n)
{
    const std::size_t nc = at_least_1(n.NC), ns = at_least_1(n.nsens), na = at_least_1(n.nact);
    const std::size_t nr = at_least_1(n.nrdim), nst = at_least_1(n.nstate);
    controllers = Array1<ControllerRecord>(nc);
    SensorMap.allocate(3, ns, nc);
    ActuatorMap.allocate(8, na, nc);
    AdoptedModes.allocate(nr, nc);
    ReducedMatrix.allocate(nr, ns, nc);
    ActuatorDirection.allocate(3, na, nc);
    StateGain.allocate(na, nst, nc);
    DispGain.allocate(na, ns, nc);
    VelGain.allocate(na, ns, nc);
    SensorDef.allocate(3, ns, nc);
    ActuatorDef.allocate(3, na, nc);
    ActuatorValue.allocate(na, nc);
    ActuatorCode.allocate(na, nc);
    BraceGroups.allocate(5, na, nc);
    SemiActiveSetting.allocate(4, nc);
    SemiActiveParams.allocate(2, 4, nc);
    SemiActiveNodes.allocate(5, na, nc);
    ControlKindPresent.fill(0);
    ForceLimit.allocate(na, nc);
    ControlForce.allocate(na, nc);
    PowerLossTime.assign(nc, 0.0);
    SemiActiveType.assign(nc, 0);
    SemiActiveState.allocate(10, na, nc);
    SensorDisp.allocate(ns, nc);
    SensorVel.allocate(ns, nc);
    allocate_brace_lists(n);
    allocate_delay(n);
}

void ActiveControlTables::allocate_brace_lists(const ActiveControlCounts& n)
{
    BraceLayerList.allocate(at_least_1(n.nact), at_least_1(n.maxsame), at_least_1(n.NC));
    BraceTransferCoef.allocate(at_least_1(n.nact), at_least_1(n.maxsame), at_least_1(n.NC));
}

void ActiveControlTables::allocate_delay(const ActiveControlCounts& n)
{
    // The two extra slots are added after the clamp: 5 delay steps give 7 slots, 0 give 3.
    DelayBuffer.allocate(at_least_1(n.nact), at_least_1(n.NC), at_least_1(n.max_delay_steps) + 2);
}

}  // namespace dyn
