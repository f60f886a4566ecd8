#include "statsolve/core/case/case_access.h"

#include <algorithm>
#include <optional>

#include "casehub/case_lock.h"

#include "structure/casefiles/case_files.h"
#include "structure/casefiles/message_log.h"
#include "platform/recio/recio.h"
#include "platform/text/text.h"

namespace statsolve {

void READ_HANDOFF_FILE_STATIC(std::string& ctl_path, int& analysis_type)
{
    dyn::READ_HANDOFF_FILE(ctl_path, analysis_type);
    dyn::log_format("(A)", ctl_path);
}

void READ_SYSTEM_FILE_STATIC(Vec1<std::int32_t> input_flags, std::string& title, int& mode)
{
    const int m = mode;
    std::string ctl_path;
    int analysis_type = 0;
    try {
        dyn::READ_HANDOFF_FILE(ctl_path, analysis_type);
    } catch (const recio::Error&) {
        // Without a hand-off file there is no case: an empty registry, and no
        // write-back that could touch some other file.
        mode = 0;
        return;
    }
    mode = analysis_type;
    SET_PROJECT_FOLDER_STATIC(ctl_path);
    // A load that a rewrite follows is held to it.
    std::optional<casehub::CaseControlHold> hold;
    if (m != 0) {
        hold.emplace(ctl_path);
        if (!*hold) {
            dyn::log_list(" エラー：", hold->result().message);
            return;
        }
    }
    std::string case_title(dyn::NAME_WIDTH, ' ');
    int op = 0;
    CTL_REGISTRY_IO_STATIC(op, ctl_path, case_title, input_flags, dyn::KIND_COUNT);
    if (m == 0) {
        title = text::fixed(case_title, dyn::NAME_WIDTH) + std::string(6, '\0');
        return;
    }
    if (op == -1) return;   // nothing was read, so nothing is written back
    int back = (m == 2) ? 5 : 1;
    CTL_REGISTRY_IO_STATIC(back, ctl_path, case_title, input_flags, dyn::KIND_COUNT);
}

void SET_PROJECT_FOLDER_STATIC(const std::string& ctl_path)
{
    dyn::SET_PROJECT_FOLDER(ctl_path);
}

void CTL_REGISTRY_IO_STATIC(int& op, const std::string& ctl_path, std::string& title,
                            Vec1<std::int32_t> input_flags, const int& count)
{
    int mode = (op == 0) ? 0 : 1;
    if (mode == 0) title = std::string(std::max<std::size_t>(title.size(), dyn::NAME_WIDTH), ' ');
    dyn::CTL_REGISTRY_IO(mode, ctl_path, title, input_flags, count);
    if (mode == -1) op = -1;
}

}  // namespace statsolve
