// consolesolvers/modesolve/mode_count.h, namespace con
// What a run that asked for more modes than its masses can give says
// (the rule is casehub/eigen_modes.h).
#pragma once

#include <string>

namespace con {

// The stop of a run whose `nroot` modes need `vectors` block vectors where
// only `with_mass` unknowns carry a mass: the counts, and the field of the
// eigenvalue control data to change (down to `allowed` modes), or that
// the model needs more masses when no mode count fits; in Japanese or in
// English.
std::string mode_count_reason(int nroot, long long vectors, int with_mass, int allowed, bool japanese);

}  // namespace con
