// reportgen/app/ui/qdelta_dialog.h, namespace rg::app
// The static Q-δ dialog (137) of the report menu and its page (7). The
// dialog takes up to twenty stories, the member kinds whose forces make the
// story shear, the direction, the whole direction or one grid line of it,
// the axis maxima and a comment; its print button computes the curves of
// the static run's load steps and ends with OK for the page, its file
// buttons compute them, write the text or CSV table to a file the user
// names (the CSV opened in the desktop's spreadsheet program) and end with
// cancel, so the menu stays. A failed computation shows why, writes nothing
// and leaves the dialog open with its last curves.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"
#include "reportgen/app/logic/qdelta_report.h"
#include "reportgen/app/ui/report_pages.h"

namespace rg::app {

struct ReportCase;

// The story boxes in box order: the first row 1016..1020, then 1028..1042.
inline constexpr std::array<int, QDELTA_STORY_BOXES> QDELTA_STORY_IDS = {
    1016, 1017, 1018, 1019, 1020, 1028, 1029, 1030, 1031, 1032,
    1033, 1034, 1035, 1036, 1037, 1038, 1039, 1040, 1041, 1042};
inline constexpr int ID_QDELTA_LINE_LIST = 1179;

// What page 7 shows: the curves of the print button, the dialog's
// direction, scope, grid line, axis maxima (0: from the data) and comment,
// and the grid-line names of both directions.
struct QDeltaPage {
    QDeltaTable curves;
    int direction = 0, per_line = 0, line = 0;
    double axis_max_x = 0.0, axis_max_y = 0.0;   // [cm], [kN]
    std::string comment;
    std::vector<std::string> x_line_names, y_line_names;
};

// DrawQDeltaFigure  Page 7: one curve of Q against δ per chosen story,
// solid and dashed pens in turn, each labelled with its story at its last
// point, in one quadrant while no Q is negative and in four otherwise.
std::vector<SheetDrawer> DrawQDeltaFigure(const ReportCase& c, const QDeltaPage& t);

// CDlg_qd  Dialog 137 "Ｑ－δ図（静的）".
class QDeltaDialog : public ui::Dialog {
public:
    QDeltaDialog(const ReportCase& c, int& report_page);
    bool on_init() override;
    void exchange(ui::DataExchange& dx) override;

    // Members in their controls' order.
    int m_nGridLine = 0;   // 1-based, 0 none
    int m_bColumn = 0, m_bBraceWall = 0, m_bDamper = 0;
    std::string m_strComment;
    std::array<int, QDELTA_STORY_BOXES> m_nStory{};
    int m_nDirection = 0;
    double m_fGraphMaxX = 0.0, m_fGraphMaxY = 0.0;
    int m_nPerGridLine = 0;
    int m_nXGridCount = 0, m_nYGridCount = 0;

    // The page of the last completed computation.
    const QDeltaPage& page() const { return page_; }
    // Computes the curves from the dialog's values as its print button
    // does; false when that failed, the message shown unless `quiet`.
    bool compute(bool quiet = false);

private:
    void fill_list();
    void on_file(bool csv);
    int write(const std::string& path, bool csv) const;

    const ReportCase& case_;
    int& report_page_;
    QDeltaPage page_;
};

}  // namespace rg::app
