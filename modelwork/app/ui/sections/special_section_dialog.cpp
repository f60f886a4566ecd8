// modelwork/app/ui/sections/special_section_dialog.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/special_section_dialog.h"

#include <QTableWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "modelwork/sections/fibre_counts.h"
#include "modelwork/sections/special_sections.h"
#include "platform/ui/asker.h"

namespace mw::secdlg {

namespace {

// Shows staged fibre sections in a grid, lets a few cells be edited, and registers the sections
// with their parameter records and fibre parts. The constructor copies the records behind the
// pending numbers into headers_, and fill_row lays out a row of texts according to the record's
// type word. An edit goes through cell_edited, which recounts the fibres and brings headers_ and
// the shown_ texts up to date. on_ok builds a new SectionWork from headers_ and the cells, in the
// order sections, parameter records, parts, generation, and replaces work_ only when no section is
// refused.
constexpr int GRID = 1085, COLUMNS = 11, FIRST_ROW = 2;

// Counts and codes are stored as floats in the records; the cast cuts toward zero, so 3.9 gives 3.
int whole(float v) { return static_cast<int>(v); }

std::string as_int(float v) { return std::to_string(whole(v)); }

// Two decimals are kept, and cell() later reads this rounded text back for the fibre count. The
// buffer is large enough for the longest float: a sign, 39 digits, the point, two decimals and the
// terminator make 44 characters.
std::string as_real(float v)
{
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.2f", double(v));
    return buf;
}

}  // namespace

CDlgDataSpec::CDlgDataSpec(ui::Asker& asker, const SectionWork& work, const std::vector<int>& pending,
                           int material_code)
    : ui::Dialog(156, "特殊断面作成"), asker_(asker), work_(work), material_code_(material_code)
{
    // Section numbers are 1-based. With 12 sections, 0 and 13 are dropped and 12 is kept, so the
    // later lookups at n - 1 stay inside the array.
    for (int n : pending)
        if (n >= 1 && std::size_t(n) <= work_.sections.size()) pending_.push_back(n);
    const int rows = FIRST_ROW + int(pending_.size());
    span_next(0);
    ui::Grid g = grid(GRID, rows, COLUMNS, 2, 1);
    static const char* const head[2][COLUMNS] = {
        {"特殊断面", "要素数", "形状", "履歴", "幅分割", "せい分割", "幅", "せい", "幅板厚", "せい板厚", "作成用"},
        {"番号", "", "番号", "番号", "分割数", "－－－－", "直径", "－－", "板厚", "鉄筋総数", "番号"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < COLUMNS; ++c) g.set_text(r, c, head[r][c]);
    g.widget()->setMinimumHeight(260);
    next_row();
    button(ui::IDOK, "作成開始");
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    filling_ = true;
    // Indexed by grid row, header rows included, so no offset is needed here, unlike in headers_
    // and pending_, which start at FIRST_ROW.
    shown_.assign(std::size_t(rows), std::vector<std::string>(COLUMNS));
    for (std::size_t i = 0; i < pending_.size(); ++i) {
        // The record must be in headers_ before its row is filled, because fill_row asks
        // editable(), which reads the shape from headers_. Both vectors grow in step, so row -
        // FIRST_ROW finds the number and the record alike.
        headers_.push_back(work_.sections[std::size_t(pending_[i] - 1)]);
        fill_row(FIRST_ROW + int(i), headers_.back());
    }
    filling_ = false;
    // Every column in sight: the widths fitted to the texts.
    g.widget()->resizeColumnsToContents();
    int width = 24;
    for (int c = 0; c < COLUMNS; ++c) width += g.widget()->columnWidth(c);
    g.widget()->setMinimumWidth(std::max(width, 600));
    // Connected last, so that the texts set during construction do not arrive as edits.
    QObject::connect(g.widget(), &QTableWidget::cellChanged, this, [this](int row, int col) { cell_edited(row, col); });
}

// The type word, values[20], decides which record word goes to which column. A type without a
// branch gets a row with only its section number.
void CDlgDataSpec::fill_row(int row, const FiberSectionRecord& section)
{
    const float* h = section.values;
    const int t = whole(h[20]);
    std::vector<std::string> cells(COLUMNS);
    cells[0] = std::to_string(pending_[std::size_t(row - FIRST_ROW)]);
    // Pairs here read {column, record word}; the take and put lists in on_ok run the other way,
    // {word, column}.
    auto ints = [&](std::initializer_list<std::pair<int, int>> pairs) {
        for (auto [c, w] : pairs) cells[std::size_t(c)] = as_int(h[w]);
    };
    auto reals = [&](std::initializer_list<std::pair<int, int>> pairs) {
        for (auto [c, w] : pairs) cells[std::size_t(c)] = as_real(h[w]);
    };
    if (t == 1) {
        // For type 1 the fibre count is also its single division, so word 0 appears in columns 1
        // and 4.
        ints({{1, 0}, {2, 1}, {3, 2}, {4, 0}, {10, 18}});
        reals({{6, 3}, {8, 4}});
    } else if (t == 2 || t == 3) {
        ints({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {10, 18}});
        reals({{6, 5}, {7, 6}, {8, 7}, {9, 8}});
    } else if (t == 4 || t == 9) {
        ints({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {10, 18}});
        reals({{6, 6}, {7, 7}});
    } else if (t == 5 || t == 6 || t == 10) {
        ints({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {9, 5}, {10, 18}});
        reals({{6, 6}, {7, 7}});
    } else if (t == 7 || t == 41) {
        ints({{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {7, 7}, {9, 5}, {10, 18}});
        reals({{6, 6}});
    } else if (t == 11 || t == 21) {
        ints({{1, 0}, {2, 1}, {3, 3}, {4, 2}, {5, 4}});
        reals({{6, 18}, {7, 19}});
        // These types show their type code in the last column, where the earlier branches show
        // word 18, the number of the first parameter record.
        cells[10] = std::to_string(t);
    } else if (t == 100) {
        ints({{1, 0}, {2, 1}, {3, 2}});
        reals({{6, 5}, {7, 6}, {8, 7}, {9, 8}});
        cells[10] = std::to_string(t);
    }
    ui::Grid g = grid_view(GRID);
    if (t == 7) g.set_text(1, 6, "半径");
    for (int c = 0; c < COLUMNS; ++c) {
        g.set_text(row, c, cells[std::size_t(c)]);
        if (QTableWidgetItem* item = g.widget()->item(row, c)) {
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // The lock is set per cell, so a row mixes editable and read-only cells; cell_edited
            // checks the same rule again.
            if (editable(row, c)) flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
        }
    }
    shown_[std::size_t(row)] = cells;
}

bool CDlgDataSpec::editable(int row, int col) const
{
    if (row < FIRST_ROW || row >= FIRST_ROW + int(pending_.size())) return false;
    const int shape = whole(headers_[std::size_t(row - FIRST_ROW)].values[1]);
    return col == 3 || col == 4 || (col == 5 && shape != 1);
}

// Text that does not start with a number reads as 0, and anything after a leading number is
// ignored: "12x" gives 12.
float CDlgDataSpec::cell(int row, int col) const
{
    return std::strtof(grid_view(GRID).text(row, col).c_str(), nullptr);
}

void CDlgDataSpec::cell_edited(int row, int col)
{
    // The set_text calls below change cells too and would re-enter this handler; filling_ stops
    // that, so each way out after it is set must clear it.
    if (filling_ || row < 0 || row >= int(shown_.size()) || col < 0 || col >= COLUMNS) return;
    ui::Grid g = grid_view(GRID);
    filling_ = true;
    if (!editable(row, col)) {
        // Only the hysteresis and the divisions are the user's.
        g.set_text(row, col, shown_[std::size_t(row)][std::size_t(col)]);
        filling_ = false;
        return;
    }
    FiberSectionRecord& h = headers_[std::size_t(row - FIRST_ROW)];
    const int shape = whole(h.values[1]), type = whole(h.values[20]);
    if (col == 3) {
        h.values[2] = cell(row, 3);
    } else {
        // The divisions come from the cells and not from the record, so the count follows the text
        // just typed together with the row's other values.
        FibreDivisions v{whole(cell(row, 4)), whole(cell(row, 5)), whole(cell(row, 9)), cell(row, 6), float(whole(cell(row, 7)))};
        // The H and the circle divide their width in pairs.
        if (col == 4 && (shape == 3 || shape == 5) && v.w % 2 != 0) {
            // An odd width division is raised to the next even one, 7 becoming 8, and the cell is
            // rewritten to show the number actually counted with.
            ++v.w;
            g.set_text(row, 4, std::to_string(v.w));
        }
        // A negative count means no result; column 1 and the record then keep their earlier
        // values.
        const int e = shape == 1 && col == 5 ? -1 : SPECIAL_SECTION_FIBRE_COUNT(shape, type, v);
        if (e >= 0) {
            g.set_text(row, 1, std::to_string(e));
            h.values[0] = float(e);
            // Word 3 holds the width division and word 4 the depth division. For other shapes the
            // division stays in its cell until on_ok reads it.
            if (shape == 2 || shape == 3) h.values[col == 4 ? 3 : 4] = float(col == 4 ? v.w : v.d);
        }
    }
    // The whole row is copied, since an edit may also have changed the fibre count or rounded the
    // division; a later rejected edit then restores these texts.
    for (int c = 0; c < COLUMNS; ++c) shown_[std::size_t(row)][std::size_t(c)] = g.text(row, c);
    filling_ = false;
}

void CDlgDataSpec::on_ok()
{
    // All the work is done on this copy, so an early return leaves work_ as it was.
    SectionWork w = work_;
    const int count = int(pending_.size());
    w.counts.n_fiber_section += count;
    if (w.sections.size() < std::size_t(w.counts.n_fiber_section)) w.sections.resize(std::size_t(w.counts.n_fiber_section));
    int fibres = 0, records = 0;
    for (int i = 0; i < count; ++i) {
        const int row = FIRST_ROW + i;
        FiberSectionRecord& s = w.sections[std::size_t(pending_[std::size_t(i)] - 1)];
        // The state belongs to the working record and must survive its replacement by the edited
        // header.
        const int state = s.state;
        s = headers_[std::size_t(i)];
        s.state = state;
        float* h = s.values;
        const int t = whole(h[20]);
        auto take = [&](std::initializer_list<std::pair<int, int>> pairs) {
            for (auto [v, c] : pairs) h[v] = cell(row, c);
        };
        int q = 0;
        bool known = true;
        switch (t) {
        case 1: take({{0, 1}, {2, 3}}); q = 1; break;
        case 2: case 3: case 9: case 41: take({{0, 1}, {2, 3}, {3, 4}, {4, 5}}); q = 1; break;
        case 4: take({{0, 1}, {2, 3}, {3, 4}, {4, 5}}); q = whole(h[5]); break;
        case 5: case 6: case 10:
            take({{0, 1}, {2, 3}, {3, 4}, {4, 5}});
            // The number of parameter records depends on the material code: 4 for code 2, 6 for
            // code 3, otherwise none.
            q = material_code_ == 2 ? 4 : material_code_ == 3 ? 6 : 0;
            break;
        case 7: take({{0, 1}, {2, 3}, {3, 4}, {4, 5}}); q = 4; break;
        case 11: case 100: q = 1; break;
        case 21: take({{0, 1}}); q = 6; break;
        default: known = false;
        }
        // An unknown type gets no part offset and adds neither fibres nor records to the totals.
        if (!known) continue;
        // The offset is the part count before this section is added. With 100 parts registered and
        // sections of 40 and 60 fibres, the offsets are 100 and 140 and the count ends at 200.
        h[19] = float(w.fiber_part_count);
        fibres += whole(h[0]);
        w.fiber_part_count += whole(h[0]);
        records += q;
    }
    if (records > 0) {
        w.counts.n_section_param += records;
        int last = w.counts.n_section_param;
        for (int i = 0; i < count; ++i) {
            const int row = FIRST_ROW + i;
            const FiberSectionRecord& s = w.sections[std::size_t(pending_[std::size_t(i)] - 1)];
            const int c = whole(s.values[18]), t = whole(s.values[20]);
            // Word 18 is the 1-based number of the section's first record; below 1 there is
            // nothing to write.
            if (c < 1) continue;
            int n = 0;
            switch (t) {
            case 1: case 2: case 3: case 9: case 11: case 41: case 100: n = 1; break;
            case 4: n = whole(s.values[5]); break;
            case 5: case 6: n = material_code_ == 2 ? 4 : material_code_ == 3 ? 6 : 0; break;
            case 7: case 10: n = 4; break;
            case 21: n = material_code_ == 5 ? whole(s.values[0]) : 6; break;
            default: break;
            }
            if (n <= 0) continue;
            // The array holds every record written, whatever the total
            // the section's type asked for.
            last = std::max(last, c + n - 1);
            if (w.params.size() < std::size_t(last)) w.params.resize(std::size_t(last));
            for (int k = 0; k < n; ++k) w.params[std::size_t(c - 1 + k)].values[24] = 0;
            // Taken after the resize, which may move the array and would leave an earlier pointer
            // dangling.
            float* p = w.params[std::size_t(c - 1)].values;
            auto put = [&](std::initializer_list<std::pair<int, int>> pairs) {
                for (auto [v, col] : pairs) p[v] = cell(row, col);
            };
            if (t == 1) put({{0, 1}, {1, 2}, {2, 3}});
            if (t == 2 || t == 3 || t == 9) put({{0, 1}, {1, 2}, {2, 3}, {7, 4}, {8, 5}});
            if (t == 41) put({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}});
            // Type 4 writes the same five cells to all of its n records; the other types fill only
            // the first one.
            if (t == 4)
                for (int k = 0; k < n; ++k)
                    for (int v = 0; v < 5; ++v) w.params[std::size_t(c - 1 + k)].values[v] = cell(row, v + 1);
            if (t == 5 || t == 6 || t == 7 || t == 10) put({{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}});
        }
        w.counts.n_section_param = std::max(w.counts.n_section_param, last);
    }
    if (fibres > 0) {
        w.counts.n_fiber_part += fibres;
        // The parts must have their room before the generation call, which receives the array
        // together with the raised count.
        if (w.parts.size() < std::size_t(w.counts.n_fiber_part)) w.parts.resize(std::size_t(w.counts.n_fiber_part));
    }
    const std::vector<RefusedSection> refused =
        GENERATE_SPECIAL_SECTIONS(count, pending_, w.counts, w.sections, w.parts, w.params, w.arb_sections,
                                  w.arb_names, w.arb_params);
    if (!refused.empty()) {
        // Nothing is registered unless every section has its fibres.
        char buf[160];
        std::snprintf(buf, sizeof buf, "!! 特殊断面 %d の要素を作成できません。分割数と寸法を確認して下さい。", refused.front().section);
        asker_.message(buf, "VARDO", ui::MB_OK);
        return;
    }
    // Only now does work() return the new sections.
    work_ = std::move(w);
    end(ui::IDOK);
}

}  // namespace mw::secdlg
