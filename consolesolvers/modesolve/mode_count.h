// consolesolvers/modesolve/mode_count.h, namespace con
// How many modes a model can give the block iteration, and what a run
// asked for more says: the block iterates more vectors than the modes
// asked, and with node masses alone each vector needs an unknown that
// carries a mass.
#pragma once

#include <string>

namespace con {

// The block's vectors for `nroot` modes of a model of `n_unknown` unknowns:
// min(2 nroot, nroot + 8), but all the unknowns where there are fewer, and
// never fewer than the modes. In 64 bits, so that a count read from a file
// far beyond any model compares without overflow.
long long block_vector_count(long long nroot, int n_unknown);

// The largest mode count whose block fits `with_mass` unknowns with a mass
// (0 when not even one mode does).
int modes_the_masses_allow(int with_mass, int n_unknown);

// The stop of a run whose `nroot` modes need `vectors` block vectors where
// only `with_mass` unknowns carry a mass: the counts, and the field of the
// eigenvalue control data to change (down to `allowed` modes), or that
// the model needs more masses when no mode count fits; in Japanese or in
// English.
std::string mode_count_reason(int nroot, long long vectors, int with_mass, int allowed, bool japanese);

}  // namespace con
