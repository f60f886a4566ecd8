// statview/ui/dialogs/member_info_dialog.h, namespace statview
// CDIGmempik, dialog 149 "部材情報": the picked member's end nodes, type,
// group and element, its plastic capacities, its largest forces and plastic
// functions over the loaded steps and those of the current load step at
// the left end, centre and right end, read-only; "EXCEL出力" (1205) writes
// them as a CSV table and opens it in the spreadsheet program. The values
// are the dynamic presenter's member summary with the load number in place
// of the time.
#pragma once

#include "presenter/ui/output_info.h"
#include "statview/ui/dialogs/node_info_dialog.h"

namespace statview {

class CDIGmempik : public ui::Dialog {
public:
    CDIGmempik(const dynview::MemberInfo& info, InfoTableWriter write, dynview::CaseFileCheck case_file = {});
    const dynview::MemberInfo& info() const { return info_; }

private:
    dynview::MemberInfo info_;
};

}  // namespace statview
