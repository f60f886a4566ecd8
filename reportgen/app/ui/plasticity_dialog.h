// reportgen/app/ui/plasticity_dialog.h, namespace rg::app
// CDIg_sosei  Dialog 102 "最大塑性率・累積塑性率": the plasticity of the
// frame members from dibm_d, as a story table (every frame or one grid
// line), a member list (every frame or one grid line) or the time history
// of one member position, under one of seven evaluation functions. The
// print button fills the form's page (13 the story tables, 14 the member
// list, 15 the history) and ends with OK; the file buttons write the
// form's text or CSV table (the CSV opened in the desktop's
// spreadsheet program) with the dialog left open. The dialog keeps its
// choice and its last work between openings.
#pragma once

#include <string>

#include "platform/ui/dialog.h"
#include "reportgen/app/ui/report_pages.h"

namespace rg::app {

struct ReportCase;

class PlasticityDialog : public ui::Dialog {
public:
    PlasticityDialog(const ReportCase& c, int& report_page);
    bool on_init() override;
    void exchange(ui::DataExchange& dx) override;

    int m_nXGridCount = 0, m_nYGridCount = 0;
    float m_fLimit = 0.0f;
    int m_nDirection = -1;
    int m_nForm = 0;
    int m_nFunction = 0;
    int m_nGridLine = -1;
    int m_nMember = 1, m_nPosition = 1;
    std::string m_strComment;

    const PlasticityMembersPage& page() const { return page_; }
    // Computes the page as the print button does; false when that failed,
    // the message shown unless `quiet`.
    bool compute(bool quiet = false);

private:
    void apply_form(int form);
    void fill_list(int direction);
    // The choice of the controls, the grid line from the list; false when
    // a value was refused.
    bool take_choice(PlasticityChoice& ch);
    void on_file(bool csv);

    const ReportCase& case_;
    int& report_page_;
    PlasticityMembersPage page_;
};

// CDig_sosei_s  Dialog 148 "せん断型部材の最大塑性率・累積塑性率": the
// plasticity of the shear-type members in their Y or Z axis, as the story
// table (page 16), the member list (page 17) or one member's time history
// (page 18); the buttons as dialog 102's.
class ShearPlasticityDialog : public ui::Dialog {
public:
    ShearPlasticityDialog(const ReportCase& c, int& report_page);
    bool on_init() override;
    void exchange(ui::DataExchange& dx) override;

    int m_nMember = 0;
    float m_fLimit = 0.0f;
    std::string m_strComment;
    int m_nForm = 0;
    int m_nDirection = 0;

    const PlasticityMembersPage& page() const { return page_; }
    bool compute(bool quiet = false);

private:
    bool take_choice(PlasticityChoice& ch);

    const ReportCase& case_;
    int& report_page_;
    PlasticityMembersPage page_;
};

}  // namespace rg::app
