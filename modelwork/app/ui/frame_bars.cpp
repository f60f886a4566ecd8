// modelwork/app/ui/frame_bars.cpp, namespace mw::app
#include "modelwork/app/ui/frame_bars.h"

#include <algorithm>
#include <map>
#include <string>

#include <QAbstractItemDelegate>
#include <QAction>
#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/ui/members/cell_lists.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/app/ui/view_editing.h"
#include "modelwork/app/ui/program.h"
#include "modelwork/app/ui/resources.h"
#include "modelwork/app/ui/toolbar_icons.h"
#include "modelwork/editing/node_edits.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"

namespace mw::app {

namespace {
constexpr int PANEL_GRID = 1073;
constexpr int PANEL_TEXT = 1098;
constexpr int PANEL_NOTE = 1099;   // what the values of a panel are, where it says it

std::string one_line(std::string s)
{
    std::erase(s, '\n');
    return s;
}
}  // namespace

SettingPanelBar::SettingPanelBar(Program& p) : ui::Dialog(160, ui::pick("設定", "Settings")), p_(p)
{
    setWindowFlags(Qt::Widget);
    span_next(4);
    edit(PANEL_TEXT, {}, 16, true);
    next_row();
    int placed = 0;
    for (const PanelButton& b : panel_buttons()) {
        button(b.id, ui::pick(b.japanese, b.english));
        on_button(b.id, [this, type = b.type] {
            show_type(type);
            load_kind_chosen(type);
        });
        if (++placed % 4 == 0) next_row();
    }
    span_next(4);
    grid(PANEL_GRID, 2, 3);
    next_row();
    span_next(4);
    label("", PANEL_NOTE);
    // The note takes the room the panel has below its grid and never makes
    // the panel, and with it the frame, taller or wider.
    if (auto* note = qobject_cast<QLabel*>(control(PANEL_NOTE))) {
        note->setWordWrap(true);
        note->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    QTableWidget* w = grid_view(PANEL_GRID).widget();
    QObject::connect(w, &QTableWidget::cellChanged, this, [this](int row, int col) { value_edited(row, col); });
    // A cell of the value column becomes current before it is edited.
    QObject::connect(w, &QTableWidget::currentCellChanged, this,
                     [this](int row, int col, int, int) { edit_starting(col == 1 ? row : 0); });
    show_type(1);
}

SettingPanelBar::~SettingPanelBar() = default;

void SettingPanelBar::edit_starting(int row)
{
    if (drawing_) return;
    ui::Grid g = grid_view(PANEL_GRID);
    QTableWidget* w = g.widget();
    choices_ = row >= 1 && row <= int(shown_.size()) ? panel_edit_starting(state_.type, row, p_) : PanelChoices{};
    choice_row_ = row;
    std::map<int, std::vector<std::string>> lists;
    if (!choices_.entries.empty()) lists[1] = choices_.entries;
    // The delegate of the row left is replaced by that of this row.
    QAbstractItemDelegate* before = w->itemDelegate();
    auto next = std::make_unique<members_ui::CellLists>();
    next->attach(g, std::move(lists), [this](int r, int) { choice_made(r); });
    lists_ = std::move(next);
    if (before && before != w->itemDelegate()) before->deleteLater();
    // The list opens on the entry of the value set now.
    if (choices_.current >= 0) {
        const std::string& text = choices_.entries[std::size_t(choices_.current)];
        drawing_ = true;
        g.set_text(row, 1, text);
        shown_[std::size_t(row - 1)] = text;
        drawing_ = false;
    }
}

void SettingPanelBar::choice_made(int row)
{
    if (drawing_ || row != choice_row_ || row < 1 || row > int(shown_.size())) return;
    ui::Grid g = grid_view(PANEL_GRID);
    const std::string chosen = g.text(row, 1);
    const auto at = std::find(choices_.entries.begin(), choices_.entries.end(), chosen);
    if (at == choices_.entries.end()) return;
    shown_[std::size_t(row - 1)] = chosen;
    if (!panel_choice_made(state_.type, row, int(at - choices_.entries.begin()), p_)) return;
    // A named boundary code sets the fixities it stands for, shown below it.
    BOUNDARY_PRESET(p_.panel.boundary_type, p_.panel.fixity);
    const PanelContents c = panel_contents(6, p_, false);
    drawing_ = true;
    for (int r = 2; r <= 7 && r <= int(c.values.size()); ++r) {
        shown_[std::size_t(r - 1)] = c.values[std::size_t(r - 1)];
        g.set_text(r, 1, shown_[std::size_t(r - 1)]);
    }
    drawing_ = false;
}

void SettingPanelBar::value_edited(int row, int col)
{
    // The grid also reports a cell whose flags alone were set: only a text
    // that differs from the one shown is an edit.
    if (drawing_ || col != 1 || state_.type <= 0 || row < 1 || row > int(shown_.size())) return;
    const std::string typed = grid_view(PANEL_GRID).text(row, 1);
    if (typed == shown_[std::size_t(row - 1)]) return;
    shown_[std::size_t(row - 1)] = typed;
    std::string refused;
    const bool fixity = panel_value_edited(state_.type, row, typed, p_, refused);
    if (!refused.empty()) {
        ui::message_box(refused, ui::MB_OK, "VARDO");
        // The cell shows again what its field holds.
        draw(state_.type, false);
        return;
    }
    if (fixity) {
        p_.panel.boundary_type = BOUNDARY_TYPE(p_.panel.fixity);
        shown_[0] = panel_contents(6, p_, false).values[0];
        drawing_ = true;
        grid_view(PANEL_GRID).set_text(1, 1, shown_[0]);
        drawing_ = false;
    }
}

void SettingPanelBar::draw(int type, bool shown_anew)
{
    // The panel stands at the side of the frame, so its header row is laid
    // down the first column and its value row down the second.
    const PanelContents c = panel_contents(type, p_, shown_anew);
    // The texts written here are no user's edits.
    drawing_ = true;
    ui::Grid g = grid_view(PANEL_GRID);
    g.set_size(int(c.headers.size()) + 1, 3, 1, 1);
    g.set_text(0, 0, one_line(c.title));
    QTableWidget* w = g.widget();
    for (std::size_t k = 0; k < c.headers.size(); ++k) {
        g.set_text(int(k) + 1, 0, one_line(c.headers[k]));
        g.set_text(int(k) + 1, 1, c.values[k]);
        // Each value's unit stands beside it, not for typing into.
        g.set_text(int(k) + 1, 2, c.units[k]);
        if (QTableWidgetItem* unit = w->item(int(k) + 1, 2)) unit->setFlags(unit->flags() & ~Qt::ItemIsEditable);
    }
    w->resizeColumnToContents(2);
    // Only the text changes: the note's room stays, so that a page with a
    // note lays out the frame as every other page does.
    set_text(PANEL_NOTE, ui::pick(c.note.c_str(), c.note_english.c_str()));
    shown_ = c.values;
    drawing_ = false;
    // The list of a value cell that stays current follows the new page.
    edit_starting(g.widget()->currentColumn() == 1 ? g.widget()->currentRow() : 0);
}

void SettingPanelBar::show_type(int type)
{
    if (show_panel(state_, type, p_)) draw(type, true);
}

void SettingPanelBar::load_kind_chosen(int type)
{
    auto* v = p_.frame ? static_cast<ModelworkView*>(p_.frame->active_view()) : nullptr;
    if (!v) return;
    const EditState& st = v->editing().state();
    if (const int id = load_mode_command(type, st.edit_armed, st.EditMode)) p_.frame->run_command(id);
}

void SettingPanelBar::refresh(int type)
{
    // The values only: the element and rotation a setting dialog has just
    // stored are shown, not replaced by those of the member kind.
    if (state_.type == type && ((type >= 1 && type <= 7) || type == 9)) draw(type, false);
}

void SettingPanelBar::show_edit_mode(int code)
{
    const EditModeCaption m = edit_mode_caption(code);
    set_text(PANEL_TEXT, m.caption);
    if (code >= 100 && code < 300 && m.kind >= 0) p_.display.PanelMemberKind = m.kind;
    if (m.panel <= 0) return;
    if (show_panel(state_, m.panel, p_)) return draw(m.panel, true);
    // A member mode started takes an element of its kind also when the
    // panel already shows that kind: the panel's element may be another
    // kind's, chosen before.
    if (code >= 100 && code < 200 && m.kind >= 1) {
        match_panel_element(p_);
        draw(m.panel, false);
    }
}

std::vector<QToolBar*> wrap_toolbar(QMainWindow& frame, QToolBar* bar, Qt::ToolBarArea area, int limit)
{
    std::vector<QToolBar*> made;
    if (!bar) return made;
    const bool across = area == Qt::TopToolBarArea || area == Qt::BottomToolBarArea;
    auto extent = [&](QAction* a) {
        QWidget* w = bar->widgetForAction(a);
        if (!w) return 0;
        const QSize hint = w->sizeHint();
        return across ? hint.width() : hint.height();
    };
    // The actions in groups between separators, each group with its width.
    struct Group {
        QList<QAction*> actions;
        int extent = 0;
    };
    std::vector<Group> groups(1);
    for (QAction* a : bar->actions()) {
        groups.back().actions.push_back(a);
        groups.back().extent += extent(a);
        if (a->isSeparator()) groups.emplace_back();
    }
    // The room of the bar's handle and margins.
    const int room = limit - 2 * bar->style()->pixelMetric(QStyle::PM_ToolBarHandleExtent) -
                     4 * bar->style()->pixelMetric(QStyle::PM_ToolBarFrameWidth) -
                     bar->style()->pixelMetric(QStyle::PM_ToolBarExtensionExtent);
    QToolBar* into = bar;
    int used = 0;
    auto next_bar = [&] {
        into = new QToolBar(bar->windowTitle(), &frame);
        into->setObjectName(bar->objectName() + QString::number(int(made.size()) + 2));
        into->setIconSize(bar->iconSize());
        into->setOrientation(bar->orientation());
        frame.addToolBarBreak(area);
        frame.addToolBar(area, into);
        made.push_back(into);
        used = 0;
    };
    for (const Group& g : groups) {
        if (used > 0 && used + g.extent > room) next_bar();
        for (QAction* a : g.actions) {
            const int e = extent(a);
            // A group longer than a whole bar breaks where it must.
            if (used > 0 && used + e > room && !a->isSeparator()) next_bar();
            if (into != bar) {
                bar->removeAction(a);
                into->addAction(a);
            }
            used += e;
        }
    }
    // No bar ends on a separator.
    for (QToolBar* b : made)
        if (!b->actions().isEmpty() && b->actions().back()->isSeparator()) b->removeAction(b->actions().back());
    if (!made.empty() && !bar->actions().isEmpty() && bar->actions().back()->isSeparator())
        bar->removeAction(bar->actions().back());
    return made;
}

FrameBars::FrameBars(Program& p) : p_(p)
{
    ui::MainFrame& frame = *p.frame;
    apply_toolbar_pictures(frame);
    // The member setting toolbar: its buttons leave the window toolbar for a
    // bar of their own on the left.
    members_ = new QToolBar(ui::to_q(ui::pick("部材", "Members")), &frame);
    members_->setObjectName(QStringLiteral(u"member_toolbar"));
    members_->setIconSize(QSize(22, 22));
    auto* main_bar = frame.findChild<QToolBar*>(QStringLiteral(u"toolbar"));
    for (int id : member_toolbar()) {
        if (id == 0) {
            members_->addSeparator();
            continue;
        }
        QAction* a = frame.action(id);
        if (!a) continue;
        if (main_bar) main_bar->removeAction(a);
        members_->addAction(a);
    }
    if (main_bar && !main_bar->actions().isEmpty() && main_bar->actions().back()->isSeparator())
        main_bar->removeAction(main_bar->actions().back());
    frame.addToolBar(Qt::LeftToolBarArea, members_);
    if (main_bar) main_bar->setWindowTitle(ui::to_q(ui::pick("標準", "Standard")));
    // Both bars fit the frame as it opens: the window toolbar in rows
    // across it, the member toolbar in columns beside the windows (below
    // the menu, the window toolbar's rows and above the status bar).
    const int row = main_bar ? main_bar->sizeHint().height() : 0;
    window_rows_ = wrap_toolbar(frame, main_bar, Qt::TopToolBarArea, frame.width());
    const int beside = frame.height() - frame.menuBar()->sizeHint().height() -
                       row * int(window_rows_.size() + 1) - frame.statusBar()->sizeHint().height();
    member_columns_ = wrap_toolbar(frame, members_, Qt::LeftToolBarArea, beside);

    dock_ = new QDockWidget(ui::to_q(ui::pick("設定", "Settings")), &frame);
    dock_->setObjectName(QStringLiteral(u"setting_panel"));
    dock_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    panel_ = new SettingPanelBar(p);
    dock_->setWidget(panel_);
    frame.addDockWidget(Qt::LeftDockWidgetArea, dock_);

    ui::CommandMap& c = frame.commands();
    c.on(ID_SETTING_PANEL, [this] { dock_->setVisible(!dock_->isVisible()); });
    c.on_update(ID_SETTING_PANEL, [this](ui::CommandUI& u) { u.check = panel_visible() ? 1 : 0; });
    c.on(ID_MEMBER_TOOLBAR, [this] {
        const bool show = !members_->isVisible();
        members_->setVisible(show);
        for (QToolBar* b : member_columns_) b->setVisible(show);
    });
    // The window toolbar's rows come and go together.
    if (main_bar) {
        c.on(ui::ID_VIEW_TOOLBAR, [this, main_bar] {
            const bool show = !main_bar->isVisible();
            main_bar->setVisible(show);
            for (QToolBar* b : window_rows_) b->setVisible(show);
        });
        c.on_update(ui::ID_VIEW_TOOLBAR, [main_bar](ui::CommandUI& u) { u.check = main_bar->isHidden() ? 0 : 1; });
    }
    c.on_update(ID_MEMBER_TOOLBAR, [this](ui::CommandUI& u) { u.check = member_toolbar_visible() ? 1 : 0; });
}

FrameBars::~FrameBars() = default;

bool FrameBars::panel_visible() const { return dock_ && !dock_->isHidden(); }
bool FrameBars::member_toolbar_visible() const { return members_ && !members_->isHidden(); }

}  // namespace mw::app
