// presenter/shell/step_files.h, namespace dynview
// The step result files of the case as the presenter loads them: opened
// once (the readers' status-0 call) before the progress dialog runs, then
// read step by step by the dialog, which closes them.
#pragma once

#include <cstdint>
#include <vector>

#include "presenter/shell/progress_load.h"
#include "presenter/shell/result_fit.h"
#include "presenter/shell/result_values.h"

namespace dynview {

class StepFiles {
public:
    virtual ~StepFiles() = default;
    // Opens the file of progress kind `kind` (0 displacements, 1 spring
    // stresses, 2 velocities, 3 relative and 4 absolute accelerations, 5
    // nodal and 6 unbalanced forces, 9 member end displacements, 10 fibre
    // stresses, 11 fibre strains) into the store's arrays; false when the
    // case has none, it cannot be opened, or it does not fit the model
    // (result_fit.h; take_misfit then says why).
    virtual bool open(int kind) = 0;
    // The reader of the open file of `kind` for the progress dialog.
    virtual StepReader reader(int kind) = 0;
    // The fibre files (kinds 10 and 11), opened: the header's parameter
    // code, -1 when the file holds no record (the strain file is then
    // closed); the chunk reader into the store's buffer of the kind, which
    // stores no value past `capacity`; and the close.
    virtual int fibre_header(int) { return -1; }
    virtual ChunkReader chunk_reader(int, int) { return {}; }
    virtual void close(int) {}
    // The absolute displacements of every stored step from the loaded
    // displacements and the input waves: 0 computed, 1 a wave could not be read.
    virtual int absolute_displacements() = 0;
    // The node mass flags (2 x node count: first mass, then second mass):
    // 0 read, -1 when the case has no mass file or it cannot be opened.
    virtual int mass_flags(std::vector<std::int32_t>& flags) = 0;
    // The first value of the loads since the last call that the pictures
    // cannot show (result_values.h; it is left out as 0), cleared.
    virtual std::optional<UnshowableValue> take_unshowable() { return {}; }
    // Why the last open refused its file as not fitting the model, cleared;
    // nothing when it did not.
    virtual std::optional<ResultMisfit> take_misfit() { return {}; }
};

}  // namespace dynview
