#include "dynsolve/core/results/result_files.h"

#include <vector>

#include "structure/casefiles/case_files.h"
#include "structure/casefiles/message_log.h"
#include "structure/output/result_slots.h"
#include "platform/recio/recio.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

namespace dyn {


ResultSlotSpec result_slot_spec(int slot)
{
    static const ResultSlotSpec table[23] = {
        {0, 0, false},
        {36, 11, true}, {37, 12, true}, {38, 13, true}, {39, 14, true}, {40, 15, true},
        {41, 16, true}, {42, 17, false}, {43, 18, false}, {44, 19, true}, {45, 20, true},
        {46, 21, true}, {47, 22, false}, {48, 23, true}, {49, 24, false}, {50, 25, true},
        {51, 26, false}, {67, 27, true}, {69, 28, false}, {70, 29, false}, {79, 40, true},
        {80, 41, true}, {81, 42, true},
    };
    if (slot < 1 || slot > 22) return {0, 0, false};
    return table[slot];
}

void flcheck(Vec1<std::int32_t> opened, Vec1<std::int32_t> kinds, Vec1<std::int32_t> units, int& error,
             const int& analysis_code, const int& complex_flag, const BeforeOpening& before_opening)
{
    error = 0;
    for (std::size_t s = 1; s <= static_cast<std::size_t>(RESULT_SLOTS); ++s) {
        opened(s) = 0;
        kinds(s) = 0;
        units(s) = 0;
    }

    // Opens the slot's file; the slot stays 0 when the open fails, so that no
    // writer uses the unit and the end of the run stamps nothing for it.
    auto open_slot = [&](int slot) -> bool {
        const ResultSlotSpec spec = result_slot_spec(slot);
        std::string path;
        KIND_FILE_PATH(path, spec.kind);
        recio::OpenOptions options;
        options.status = recio::Status::Replace;
        options.access = recio::Access::Write;
        options.form = spec.unformatted ? recio::Form::Unformatted : recio::Form::Formatted;
        // An eigenvalue run writes its modes in one call: they replace the
        // old ones whole when the run keeps them, and a run that fails or
        // dies leaves the old ones. A time-history run, written over many
        // chunk calls and finished by its own driver, writes in place, but
        // for T_Eign, which waits for a mid-course analysis that may never
        // come: a run that wrote none into it leaves the old one.
        options.atomic = analysis_code == 6 || slot == SLOT_T_EIGN;
        const bool ok = !text::rtrim(path).empty() && recio::try_open(spec.unit, path, options).ok();
        if (!ok) {
            error = 1;
            log_format("(//3A)", " エラー：結果ファイル[ ", file_kind_text(spec.kind), " ]をオープンできません。");
            log_list(path);
            return false;
        }
        const std::size_t s = static_cast<std::size_t>(slot);
        opened(s) = 1;
        kinds(s) = spec.kind;
        units(s) = spec.unit;
        return true;
    };
    auto flag_of = [](int slot) -> std::int32_t& {
        return CaseFileTable.output_flag(result_slot_spec(slot).kind);
    };

    // Every file the run is to open is checked before the first is opened:
    // opening one empties it, and a refusal after that would leave an
    // earlier run's results emptied for nothing.
    auto can_open = [&](int slot) -> bool {
        const ResultSlotSpec spec = result_slot_spec(slot);
        std::string path;
        KIND_FILE_PATH(path, spec.kind);
        const std::string p(text::rtrim(path));
        bool ok = !p.empty();
        if (ok && recio::exists(p)) {
            const recio::OpenOptions probe{recio::Status::Old, recio::Form::Formatted, recio::Access::Write};
            ok = recio::try_open(spec.unit, p, probe).ok();
            (void)recio::try_close(spec.unit);
        } else if (ok) {
            const std::size_t slash = p.rfind('/');
            ok = sys::folder_writable(slash == std::string::npos ? std::string() : p.substr(0, slash + 1)) ==
                 sys::FolderWritable::Yes;
        }
        if (!ok) {
            error = 1;
            log_format("(//3A)", " エラー：結果ファイル[ ", file_kind_text(spec.kind), " ]をオープンできません。");
            log_list(path);
        }
        return ok;
    };
    std::vector<int> to_open;
    if (analysis_code == 6) {
        if (complex_flag == 0) {
            for (int slot : {7, 8})
                if (flag_of(slot) == 1) to_open.push_back(slot);
        } else if (flag_of(18) == 1) {
            to_open.push_back(18);
        }
    } else {
        for (int slot : {17, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22})
            if (flag_of(slot) == 1) to_open.push_back(slot);
        to_open.push_back(19);
    }
    bool all = true;
    for (int slot : to_open) all = can_open(slot) && all;
    if (!all) return;
    if (before_opening) {
        ResultSlotTables planned;
        for (int slot : to_open) {
            planned.opened(static_cast<std::size_t>(slot)) = 1;
            planned.kind(static_cast<std::size_t>(slot)) = result_slot_spec(slot).kind;
        }
        if (!before_opening(planned.opened.view(), planned.kind.view())) {
            error = 1;
            return;
        }
    }

    if (analysis_code == 6) {
        if (complex_flag == 0) {
            for (int slot : {7, 8}) {
                if (flag_of(slot) == 1)
                    open_slot(slot);
                else
                    flag_of(slot) = 0;
            }
        } else if (flag_of(18) == 1) {
            if (open_slot(18)) {
                std::string path;
                KIND_FILE_PATH(path, result_slot_spec(18).kind);
                log_format("(A,I4,A)", " ファイルオープン", 18, path);
            }
        } else {
            flag_of(18) = 0;
        }
        return;
    }

    for (int slot : {17, 1, 2, 3, 4, 5, 6, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22})
        if (flag_of(slot) == 1) open_slot(slot);
    open_slot(19);
}

}  // namespace dyn
