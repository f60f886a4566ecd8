// dynview/ui/dialogs/info_dialogs.h, namespace dynview
// CDIG_MEMPIK (151) and CDIG_nodpik (152): what the results say about a
// picked member or node, read-only, with "EXCEL出力" (1328, "Output to
// EXCEL" in English) writing the shown values as a CSV table and opening it
// in the spreadsheet program. Both languages show every field and button.
#pragma once

#include "platform/ui/dialog.h"
#include "presenter/ui/output_data.h"
#include "presenter/ui/output_info.h"

namespace dynview {

struct Program;

inline constexpr int IDC_EXCEL_OUTPUT = 1328;

// `case_file`: the case's files the table asks before replacing.
class CDIG_MEMPIK : public ui::Dialog {
public:
    explicit CDIG_MEMPIK(const MemberInfo& info, CaseFileCheck case_file = {});
    const MemberInfo& info() const { return info_; }

private:
    MemberInfo info_;
};

class CDIG_nodpik : public ui::Dialog {
public:
    explicit CDIG_nodpik(const NodeInfo& info, CaseFileCheck case_file = {});
    const NodeInfo& info() const { return info_; }

private:
    NodeInfo info_;
};

// A picked node's or member's dialog at stored step `step` (at `time`)
// over the loaded steps, by default the clock's. False, and nothing shown,
// when the results it needs (the displacements; for a member its
// member-end results) are not loaded: the pick then names the number only.
bool ShowNodeInfo(Program& p, int node);
bool ShowNodeInfo(Program& p, int node, int step, float time);
bool ShowMemberInfo(Program& p, int member, const MemberResultArrays& values);
bool ShowMemberInfo(Program& p, int member, const MemberResultArrays& values, int step, float time);

}  // namespace dynview
