// modelwork/store/model_fingerprint.h, namespace mw
// A fingerprint of the model the store holds, for the question at exit
// whether edits were left unwritten: every record that the files carry
// goes into it, the windows' marks and coordinates that each drawing
// rewrites do not (a record counts only as live or deleted). Two stores that
// would write the same files have the same fingerprint; an edit changes it
// (but for a collision of the 64-bit hash).
#pragma once

#include <cstdint>

#include "modelwork/store/model_store.h"

namespace mw {

std::uint64_t model_fingerprint(const ModelStore& s);

}  // namespace mw
