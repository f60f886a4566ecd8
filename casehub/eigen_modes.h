// casehub/eigen_modes.h, namespace casehub
// The mode count of the eigenvalue control data ("deigen") a model can
// give the frame solver's block iteration: the block iterates more vectors
// than the modes asked, and with node masses alone each vector needs an
// unknown that carries a mass. Modesolve stops a run beyond it; a builder
// that saves a model fits the case's count to it.
#pragma once

namespace casehub {

// The block's vectors for `nroot` modes of a model of `n_unknown` unknowns:
// min(2 nroot, nroot + 8), but all the unknowns where there are fewer, and
// never fewer than the modes. In 64 bits, so that a count read from a file
// far beyond any model compares without overflow.
long long block_vector_count(long long nroot, int n_unknown);

// The largest mode count whose block fits `with_mass` unknowns with a mass
// among `n_unknown` (0 when not even one mode does).
int modes_the_masses_allow(int with_mass, int n_unknown);

}  // namespace casehub
