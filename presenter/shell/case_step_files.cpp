// presenter/shell/case_step_files.cpp, namespace dynview
#include "presenter/shell/case_step_files.h"

#include <array>
#include <cstdio>
#include <span>
#include <tuple>

#include "display/mass_flags.h"
#include "presenter/shell/ground_motion.h"
#include "presenter/shell/result_files.h"
#include "presenter/shell/startup_load.h"
#include "structure/output/member_records.h"
#include "structure/output/node_forces.h"
#include "structure/output/node_records.h"

namespace dynview {

namespace {

// The result file of a progress kind.
int result_kind(int kind)
{
    // Kind 9 has no case of its own and takes the default, as does any kind not listed.
    switch (kind) {
    case 0: return dyn::RESULT_DISP_D;
    case 1: return dyn::RESULT_STSP_D;
    case 2: return dyn::RESULT_VEL_D;
    case 3: return dyn::RESULT_ACC_D;
    case 4: return dyn::RESULT_ABSA_D;
    case 5: return dyn::RESULT_NOFC_D;
    case 6: return dyn::RESULT_HING_D;
    case 10: return dyn::RESULT_AVE_D;
    case 11: return dyn::RESULT_STRA_D;
    default: return dyn::RESULT_SHAR_D;
    }
}

// Serves the step files of one case out of the startup's store. The open, read and close requests
// of a file go through one reader call, told apart by the status passed in: 0 opens, -1 closes,
// other values read a step. The fibre kinds 10 and 11 have their own codes, 2 for the header and
// 10 to close. What a read or an open finds wrong is kept in unshowable_ and misfit_ until the
// caller takes it.
class CaseStepFiles : public StepFiles {
public:
    explicit CaseStepFiles(DynStartup& s) : s_(s), c_(result_case_of(s.c.files)) {}

    bool open(int kind) override
    {
        // Cleared first, so that a misfit taken after this call belongs to this file and not to an
        // earlier one.
        misfit_.reset();
        // Nothing of a file written for another model is read.
        const ResultMisfit fit = RESULT_FILE_FIT(s_.c.session, result_kind(kind), layout_of(kind));
        if (!fit.fits()) {
            misfit_ = fit;
            return false;
        }
        int status = 0;
        read(kind, status, 0);
        // The node and member readers say 1, the spring reader -1, when the
        // file is not there.
        return status == 0;
    }

    StepReader reader(int kind) override
    {
        // The reader captures this object, not the file, so it must not be called after the object
        // is gone.
        return [this, kind](int& status, int step) { read(kind, status, step); };
    }

    int fibre_header(int kind) override
    {
        int status = 2;
        // A capacity of 1 with first and length 0 asks for no run of values; the status the reader
        // leaves is the answer.
        fibre(kind, status, 1, 0, 0);
        return status;
    }

    ChunkReader chunk_reader(int kind, int capacity) override
    {
        return [this, kind, capacity](int& status, int first, int length) {
            // The buffer is looked up in the store at each call, so the store may resize it
            // between chunks.
            fibre(kind, status, capacity, first, length);
        };
    }

    void close(int kind) override
    {
        // The fibre files are closed directly through fibre, because read would pass them first =
        // 1 instead of 0.
        int status = kind == 10 || kind == 11 ? 10 : -1;
        if (kind == 10 || kind == 11) fibre(kind, status, 0, 0, 0);
        else read(kind, status, 0);
    }

    int absolute_displacements() override
    {
        DynResultStore& st = s_.store;
        std::array<std::vector<float>, 3> values;
        std::array<GroundWave, 3> waves;
        int status = 0;
        LOAD_GROUND_WAVES(s_.c.files, st.wave_use, values, waves, status);
        // Whatever the loader's code, the caller gets 1, and the absolute displacements are not
        // computed.
        if (status != 0) return 1;
        const int n = st.node_count;
        // The displacement steps are the stored ones, an output interval
        // of analysis steps apart: the ground moves that far between two.
        ABSOLUTE_DISPLACEMENT_HISTORY(st.node_displacement, st.node_absolute_displacement, st.stored_step_interval, n,
                                      st.loaded_step_count, st.first_step_stored_steps, st.wave_max_acceleration,
                                      waves, st.low_cut, st.incidence_angle);
        return 0;
    }

    std::optional<ResultMisfit> take_misfit() override
    {
        // Taking the misfit clears it, so each one is reported once.
        std::optional<ResultMisfit> m = misfit_;
        misfit_.reset();
        return m;
    }

    std::optional<UnshowableValue> take_unshowable() override
    {
        std::optional<UnshowableValue> u = unshowable_;
        // Emptying the note also lets leave_out record the next value it finds; while one is
        // waiting, later ones are zeroed without a note.
        unshowable_.reset();
        return u;
    }

    int mass_flags(std::vector<std::int32_t>& flags) override
    {
        const int n = s_.store.node_count;
        // Two flags are needed per node, so 3 nodes need at least 6 elements. A shorter vector
        // gives -1 before the file is touched; a negative node count is taken as 0.
        if (flags.size() < 2 * std::size_t(n > 0 ? n : 0)) return -1;
        int status = 0;
        dyn::disp::READ_MASS_NODE_FLAGS(s_.c.files, n, Vec1<std::int32_t>(flags.data(), flags.size()), status);
        return status;
    }

private:
    void read(int kind, int& status, int step)
    {
        // Tested before the call, because read_file overwrites status. Opening and closing bring
        // no step values to check.
        const bool reading = status != 0 && status != -1;
        // Must be made before read_file runs, or it would miss what that read copies.
        const ShowableReads reads;
        read_file(kind, status, step);
        if (reading && status != -1) leave_out(kind, step, reads);
    }

    // The values of stored step `step` (from 0) a read put in the store:
    // those the pictures cannot show become 0, the first noted with its
    // file, record and item. `reads` saw what the read copied.
    void leave_out(int kind, int step, const ShowableReads& reads)
    {
        DynResultStore& st = s_.store;
        const std::size_t k = std::size_t(step);
        struct Part { std::span<float> values; std::size_t per_step; int per_item; const char* item; };
        // Called once a step: the parts are listed without a heap block.
        std::array<Part, std::tuple_size_v<decltype(st.spring_values)>> all{};
        std::size_t count = 1;
        const std::size_t nodes = st.node_step_size(), members = st.member_step_size(5);
        switch (kind) {
        case 0: all[0] = {st.node_displacement, nodes, 3, "node"}; break;
        case 2: all[0] = {st.node_velocity, nodes, 3, "node"}; break;
        case 3: all[0] = {st.node_relative_acceleration, nodes, 3, "node"}; break;
        case 4: all[0] = {st.node_absolute_acceleration, nodes, 3, "node"}; break;
        case 5: all[0] = {st.nodal_force, nodes, 3, "node"}; break;
        case 6: all[0] = {st.unbalanced_force, nodes, 3, "node"}; break;
        case 9: all[0] = {st.member_end_displacement, st.member_step_size(12), 12, "member"}; break;
        case 1:
            // The count starts at 1 for the single-part kinds, so it goes back to 0 before the
            // spring arrays are listed.
            count = 0;
            for (std::vector<float>& v : st.spring_values) all[count++] = {v, members, 5, "member"};
            break;
        // The fibre kinds end here, so their values are not tested in this class.
        default: return;
        }
        const std::span<const Part> parts(all.data(), count);
        for (const Part& part : parts) {
            const std::size_t first = k * part.per_step;
            // Skips an empty part and a step that does not lie wholly inside the buffer, which
            // keeps subspan in range. With 30 values a step, step 4 starts at 120 and needs 150
            // values.
            if (part.per_step == 0 || first + part.per_step > part.values.size()) continue;
            // A step read as one run was tested as it was copied.
            if (parts.size() == 1 && reads.shown(part.per_step)) continue;
            const std::optional<LeftOut> out =
                leave_out_unshowable(part.values.subspan(first, part.per_step));
            // Comes after the zeroing, so that values are still cleared in later parts when a note
            // is already waiting.
            if (!out || unshowable_) continue;
            char record[96];
            // Steps and items are shown counting from 1. With 3 values per node, index 7 gives 7 /
            // 3 = 2, shown as node 3.
            std::snprintf(record, sizeof record, "stored step %d (%.3f s), %s %d", step + 1,
                          double(stored_step_time(st, step + 1)), part.item, int(out->index) / part.per_item + 1);
            unshowable_ = UnshowableValue{c_.path(result_kind(kind)), record, {}, double(out->value)};
        }
    }

    void read_file(int kind, int& status, int step)
    {
        DynResultStore& st = s_.store;
        // A copy, so a reader cannot change the store's step count through this argument.
        int steps = st.stored_step_count;
        switch (kind) {
        case 0: dyn::READ_STEP_RECORD(c_, 1, st.node_displacement, status, step, st.node_count, steps); break;
        case 2: dyn::READ_STEP_RECORD(c_, 2, st.node_velocity, status, step, st.node_count, steps); break;
        case 3: dyn::READ_STEP_RECORD(c_, 3, st.node_relative_acceleration, status, step, st.node_count, steps); break;
        case 4: dyn::READ_STEP_RECORD(c_, 4, st.node_absolute_acceleration, status, step, st.node_count, steps); break;
        case 5: dyn::READ_STEP_RECORD2(c_, 5, st.nodal_force, status, step, st.node_count, st.nodal_force_largest); break;
        case 6:
            dyn::READ_STEP_RECORD2(c_, 6, st.unbalanced_force, status, step, st.node_count, st.unbalanced_force_largest);
            break;
        case 9: dyn::READ_SHAR_D(c_, st.member_end_displacement, status, step, st.member_count, steps); break;
        case 1: {
            const dyn::disp::DisplayModel& m = st.model;
            auto& v = st.spring_values;
            // The spring arrays are not passed in index order. They have one type, so the compiler
            // would not notice two of them exchanged.
            dyn::READ_SPRING_STRESS(c_, status, step, st.member_count, vec(m.element_layout_kind),
                                    vec(m.member_element), st.spring_state, v[3], v[0], v[1], v[2],
                                    vec(m.element_model_type), v[6], v[4], v[5]);
            break;
        }
        case 10:
        // The step is not used for the fibre kinds; their values come through chunk_reader.
        case 11: fibre(kind, status, 0, 1, 0); break;
        // An unknown kind answers 1 to an open, so open() reports false, and -1 to anything else.
        default: status = status == 0 ? 1 : -1; break;
        }
    }

    // The fibre readers over the store's buffer of `kind` (10 stresses, 11
    // strains).
    void fibre(int kind, int& status, int capacity, int first, int length)
    {
        // Anything but 10 means strain here, so callers must pass only 10 or 11.
        std::vector<float>& buffer = kind == 10 ? s_.store.fibre_stress : s_.store.fibre_strain;
        const Vec1<float> a(buffer.data(), buffer.size());
        if (kind == 10) dyn::READ_FIBRE_STRESS(c_, status, a, capacity, first, length);
        else dyn::READ_FIBRE_STRAIN(c_, status, a, capacity, first, length);
    }

    // A view without a copy, valid as long as the model's array is neither resized nor destroyed.
    static Vec1<const std::int32_t> vec(const Array1<std::int32_t>& a) { return {a.data(), a.size()}; }

    // The records a stored step of the file of `kind` holds for the model;
    // the fibre files only by their stamps.
    StepLayout layout_of(int kind) const
    {
        // Kinds 1 and 9 hold member records; those not listed are taken as node records.
        const dyn::disp::DisplayModel& m = s_.store.model;
        switch (kind) {
        case 1: return stsp_d_step_layout(m);
        case 9: return member_step_layout(m);
        case 10:
        case 11: return {};
        default: return node_step_layout(m);
        }
    }

    // A reference: reads write straight into the startup's store.
    DynStartup& s_;
    dyn::ResultCase c_;
    std::optional<UnshowableValue> unshowable_;
    std::optional<ResultMisfit> misfit_;
};

}  // namespace

// The result refers to s, so s must outlive it.
std::unique_ptr<StepFiles> case_step_files(DynStartup& s) { return std::make_unique<CaseStepFiles>(s); }

}  // namespace dynview
