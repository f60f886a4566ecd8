// Linked into every test program of the dynamic core: the fixtures' reset of
// the structure records also puts the driver's own records back to their
// state at program start.
#include "dynsolve/core/globals.h"
#include "structure/tests/casefiles/casefiles_fixture.h"

namespace {
const bool installed = (fixture::extra_reset() = &dyn::reset_globals, true);
}  // namespace
