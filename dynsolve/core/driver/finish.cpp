// Mode 99 of SUBMAIN_DYNAMIC: the finishing work. It does not stop early:
// it writes, closes, stamps and releases what this run reached, also after a
// set-up that stopped half way; its failures go to the message log.
#include <string>

#include "dynsolve/core/activecontrol/control_tables.h"
#include "casehub/case_lock.h"
#include "structure/casefiles/case_files.h"
#include "dynsolve/core/driver/driver_modes.h"
#include "dynsolve/core/driver/run_record.h"
#include "structure/globals.h"
#include "structure/casefiles/message_log.h"
#include "structure/model/model_records.h"
#include "structure/output/maxima_files.h"
#include "structure/output/result_slots.h"
#include "dynsolve/core/results/result_files.h"
#include "platform/recio/recio.h"

namespace dyn {

void dynamic_finish(int32_t& finished)
{
    // 1-2. The extreme-value files, from tables this run allocated only.
    if (ALLOC_GROUP_DONE[1] == 1) {
        try {
            WRITE_MAX_D(Vec1<const double>(Run.NODE_MAXIMA), Parameter_C.node, RESULT_SLOT.opened(SLOT_MAX),
                        RESULT_SLOT.unit(SLOT_MAX));
            WRITE_BETA_D(Vec1<const double>(Run.MEMBER_MAXIMA), Parameter_C.memb,
                         RESULT_SLOT.opened(SLOT_BETA), RESULT_SLOT.unit(SLOT_BETA));
        } catch (const recio::Error& error) {
            log_list(" エラー：", error.what());
        }
    }
    // 3. Every result unit of the run. A file whose last records could not
    // be written out (a full disk shows only here) is logged and left
    // without a stamp: the stamp tells the presenters the file is complete.
    // T_Eign is open in every run, ready for a mid-course eigenvalue
    // analysis; a run that wrote none into it leaves no empty file of it,
    // asked for or not. Any other file the run wrote nothing to beyond its
    // header records (the section and fibre files of a model without
    // fibres or listed sections) holds no result of its kind: it is removed
    // and its kind not stamped, so that no empty file passes for results,
    // and the old file of the kind stays. A run that stored steps (its
    // displacements hold one) and left such a file does not produce that
    // kind; a run that stored none keeps its empty step files, which say so.
    const bool computed = Driver.SETUP_COMPLETE && Driver.LAST_STEP_DONE > 0 && RESULT_SLOT.opened(SLOT_DISP) == 1 &&
                          recio::record_of(RESULT_SLOT.unit(SLOT_DISP)) > 0;
    // A run stopped on a value its files cannot hold keeps none of them.
    const bool discarded = Driver.RESULTS_DISCARDED;
    for (int slot = 1; slot <= RUN_SLOTS; ++slot) {
        if (RESULT_SLOT.opened(slot) != 1) continue;
        if (discarded) {
            (void)recio::try_close(RESULT_SLOT.unit(slot), recio::Dispose::Delete);
            RESULT_SLOT.opened(slot) = 0;
            continue;
        }
        const bool unasked = slot == SLOT_T_EIGN
                                 ? !Driver.T_EIGN_WRITTEN
                                 : computed && recio::record_of(RESULT_SLOT.unit(slot)) <=
                                                   Driver.HEADER_RECORDS[std::size_t(slot)];
        if (unasked) {
            (void)recio::try_close(RESULT_SLOT.unit(slot), recio::Dispose::Delete);
            RESULT_SLOT.opened(slot) = 0;
            continue;
        }
        const recio::Result closed = recio::try_close(RESULT_SLOT.unit(slot));
        if (!closed.ok()) {
            log_list(" エラー：", closed.message);
            RESULT_SLOT.opened(slot) = 0;
        }
    }

    // A run stopped on a refused step keeps the steps before it on file,
    // viewable; the set-up cleared their kinds' stamps, and none is put
    // back: no stamp vouches for a part of a run as the whole.
    const bool stopped = Driver.STOPPED_CODE != 0;
    if (stopped && !discarded && Driver.LAST_STEP_DONE > 0) {
        try {
            log_format("(A,I8,A,I8,A)", " 解析はステップ", Driver.STOPPED_STEP, "で中止しました。結果ファイルには",
                       Driver.LAST_STEP_DONE, "ステップまでを書き、タイムスタンプは付けません。");
        } catch (const recio::Error&) {
            // The log itself failed: the caller has the code.
        }
    }
    // 4-6. The stamps of the result kinds written, in the case control file
    // as it stands now (reloaded, so that nothing changed meanwhile is lost).
    // Only a run that was set up and computed steps stamps its files: the
    // stamp tells the presenters a file holds results.
    if (!Driver.CONTROL_PATH.empty() && Driver.SETUP_COMPLETE && Driver.LAST_STEP_DONE > 0 && !discarded &&
        !stopped) {
        try {
            // Held from the load to the rewrite: another writer's rewrite in
            // between would be dropped by this one.
            const casehub::CaseControlHold hold(Driver.CONTROL_PATH);
            int mode = -1;
            if (hold) {
                mode = 0;
                CTL_REGISTRY_IO(mode, Driver.CONTROL_PATH, CaseFileTable.title, CaseFileTable.input_flag.view(),
                                KIND_COUNT);
            } else {
                log_list(" エラー：", hold.result().message);
            }
            int stamped = 0;
            const int complex_flag = 0;
            if (mode == 0)
                STAMP_OUTPUT_KINDS(RESULT_SLOT.opened.view(), RESULT_SLOT.kind.view(),
                                   Driver.SETUP_ANALYSIS_CODE, stamped, complex_flag);
            if (stamped != 0) {
                int rewrite = 1;
                CTL_REGISTRY_IO(rewrite, Driver.CONTROL_PATH, CaseFileTable.title,
                                CaseFileTable.input_flag.view(), KIND_COUNT);
            }
        } catch (const recio::Error& error) {
            log_list(" エラー：", error.what());
        }
    }
    // 7-9.
    release_run_arrays();
    ACT.reset();
    Driver.SETUP_COMPLETE = false;
    finished = 1;
    (void)recio::try_close(LOG_UNIT);
}

}  // namespace dyn
