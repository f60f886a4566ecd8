// reportgen/app/ui/story_dialogs.h, namespace rg::app
// The story drift table dialog (134) and the story shear table dialog
// (133) of the report menu. Each takes the direction, the whole direction
// or one grid line of it, the member kinds (fixed for the drift table) and
// a comment; its print button computes the story maxima of the case's
// results and ends with OK for the page, its file buttons compute them,
// write the text or CSV table to a file the user names (the CSV opened in
// the desktop's spreadsheet program) and end with cancel, so the menu stays.
// A failed computation shows why, writes nothing and leaves the dialog
// open. The dialogs keep their choice and their last page between openings.
#pragma once

#include <array>
#include <memory>

#include "platform/ui/dialog.h"
#include "reportgen/app/logic/story_maxima.h"
#include "reportgen/app/ui/report_pages.h"

namespace rg::app {

struct ReportCase;

// The control numbers of one of the two dialogs.
struct StoryDialogIds {
    int resource;
    const char* caption;
    int x_radio, y_radio, whole_radio, per_line_radio;
    int column_check, brace_check, damper_check;
    const char* brace_caption;
    bool kinds_fixed;   // the kinds' check boxes disabled
    int comment, x_count, y_count;
    int page;           // ReportPageKind of the print button
    // The graphs' axis maxima edits (drift angle, acceleration, moment,
    // shear); 0 for the tables, which have none.
    std::array<int, 4> axis_edits{};
};

inline constexpr int ID_STORY_LINE_LIST = 1179;
inline constexpr int ID_STORY_PRINT = 1003;
inline constexpr int ID_STORY_FILE = 1004;
inline constexpr int ID_STORY_EXCEL = 1180;

class StoryTableDialog : public ui::Dialog {
public:
    StoryTableDialog(const ReportCase& c, int& report_page, const StoryDialogIds& ids, int kinds_default);
    bool on_init() override;
    void exchange(ui::DataExchange& dx) override;

    // Members in their controls' order.
    std::string m_comment;
    int m_direction = 0;
    int m_columns = 1, m_braces = 1, m_dampers = 1;
    int m_per_line = 0;
    int m_x_lines = 0, m_y_lines = 0;
    int m_line = 0;   // 1-based, 0 none
    // The graphs' axis maxima (drift angle, acceleration [gal], moment
    // [kN·m], shear [kN]); 0 lets the page choose.
    std::array<float, 4> m_axis_max{};

    const StoryDialogIds& ids() const { return ids_; }
    // The page of the last computation (stories, names, choice, maxima).
    const StoryTablePage& page() const { return page_; }
    const GraphPage& graph_page() const { return graph_; }
    bool shear() const { return ids_.page == PAGE_SHEAR_TABLE; }
    bool graphs() const { return ids_.page == PAGE_GRAPHS; }
    // Computes the page from the dialog's values as its print button does;
    // false when that failed, the message shown unless `quiet`.
    bool compute(bool quiet = false);

private:
    void fill_list();
    void on_print();
    void on_file(bool csv);
    // The shear pages computed on results without member shears.
    bool shears_missing() const;
    int write(const std::string& path, bool csv) const;

    const ReportCase& case_;
    int& report_page_;
    StoryDialogIds ids_;
    StoryTablePage page_;
    GraphPage graph_;
};

// What the graphs dialog says of a negative graph maximum.
inline constexpr const char* GRAPH_MAXIMUM_NEGATIVE = "グラフ最大値には0（自動）または正の値を入力してください";

// CDlg_kasoku_hyo  Dialog 132 "応答最大加速度・速度・変位（表）": the floor
// response table (page 4) in the direction X, Y or Z, with its comment; the
// print and file buttons as the story dialogs'. The files list the input
// wave's largest acceleration at the base floor; the page, as computed.
class FloorTableDialog : public ui::Dialog {
public:
    FloorTableDialog(const ReportCase& c, int& report_page);
    void exchange(ui::DataExchange& dx) override;

    int m_direction = 0;
    std::string m_comment;

    const FloorTablePage& page() const { return page_; }
    // As StoryTableDialog::compute.
    bool compute(bool quiet = false);

private:
    int write(const std::string& path, bool csv) const;

    const ReportCase& case_;
    int& report_page_;
    FloorTablePage page_;
};

// CDlg_vd  Dialog 138 "制振装置応答最大相対速度・変位（表）": the damper
// table (page 8) of the damper members of every story, with its comment;
// the print and file buttons as the story dialogs'.
class DamperTableDialog : public ui::Dialog {
public:
    DamperTableDialog(const ReportCase& c, int& report_page);
    void exchange(ui::DataExchange& dx) override;

    std::string m_strComment;

    const DamperTablePage& page() const { return page_; }
    bool compute(bool quiet = false);

private:
    // The computation; CAL_DAMPER_REPORT's status (−1 the dialog's values
    // were refused).
    int run(bool quiet);
    int write(const std::string& path, bool csv) const;

    const ReportCase& case_;
    int& report_page_;
    DamperTablePage page_;
};

// CDlg_souhen_hyo  Dialog 134: the story drift table (page 2).
std::unique_ptr<StoryTableDialog> make_drift_dialog(const ReportCase& c, int& report_page);
// CDlg_sousen_hyo  Dialog 133: the story shear table (page 3).
// CDlg_graph  Dialog 136: the response-maximum graphs (page 6), with the
// member kinds of the shear and the four axis maxima.
std::unique_ptr<StoryTableDialog> make_graph_dialog(const ReportCase& c, int& report_page);
std::unique_ptr<StoryTableDialog> make_shear_dialog(const ReportCase& c, int& report_page);

}  // namespace rg::app
