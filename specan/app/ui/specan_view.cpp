// specan/app/ui/specan_view.cpp, namespace sa::app
#include "specan/app/ui/specan_view.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <ctime>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>

#include "platform/proc/proc.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/dialog.h"
#include "platform/ui/qtext.h"
#include "specan/app/ui/resources.h"
#include "specan/core/csv_output.h"

namespace sa::app {

// Draws the analyser's window and carries out its commands on one document, d_. A strip of buttons
// and edits on the left sends command ids to handlers; a typical handler asks allowed(), runs a
// document function that returns an empty string on success, then has the view repainted. on_draw
// paints five panels from d_, and print_page lays out the same panels on one sheet. The animation
// runs on a timer that OnAnimationStart or OnAnimationRestart sets and OnAnimationStop kills;
// between repaints OnTimer draws its frames directly.
const char* const SpecanView::DOCUMENT = "Specan";

namespace {

constexpr int TIMER_ID = 1;
constexpr int TIMER_MS = 4;
const char* const WAVE_FILTER = "Earthquake files (*.dat)|*.dat|All files|*.*||";
const char* const CSV_FILTER = "Earthquake files (*.csv)|*.csv|All files|*.*||";
constexpr const char* CSV_FAILED = "Error! The system can not output this file.";

// Six significant digits with trailing zeros dropped: 5.0 becomes "5" and 0.0123456 stays whole.
// The longest results, such as -1.23457e+308, fit b with room to spare.
std::string real6(double v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.6g", v);
    return b;
}

struct StripItem {
    int id;          // 0 a static text
    const char* text;
    int kind;        // 0 button, 1 static, 2 edit, 3 read-only multi-line edit
};

const StripItem upper[] = {
    {0, "地震波の分析", 1},
    {CMD_FILE_INPUT, "ファイル入力", 0},
    {1000, "", 3},
    {CMD_FOURIER_SETTINGS, "フーリエデータ設定", 0},
    {CMD_RESPONSE_SETTINGS, "応答データ設定", 0},
    {CMD_ANALYSIS, "解析開始", 0},
    {CMD_GRAPH_CHANGE, "グラフの変更", 0},
    {CMD_DISPLAY_CHANGE, "表示変更", 0},
    {CMD_RESULT_CSV, "EXCEL出力", 0},
    {ui::ID_FILE_PRINT, "印刷", 0},
    {CMD_EXIT, "終了", 0},
};

}  // namespace

SpecanView::SpecanView(bool startup)
{
    // The strip scrolls within the window's height: a window lower than
    // the strip keeps every control within reach.
    strip_area_ = new QScrollArea(this);
    strip_area_->setFrameShape(QFrame::NoFrame);
    strip_area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* strip = new QWidget;
    const int x = 6, w = CONTROL_STRIP - 14;
    int y = 8;
    for (const StripItem& item : upper) {
        if (item.kind == 0) {
            auto* b = new QPushButton(ui::to_q(item.text), strip);
            b->setGeometry(x, y, w, 26);
            const int id = item.id;
            connect(b, &QPushButton::clicked, this, [this, id] { commands().run(id); });
            y += 30;
        } else if (item.kind == 1) {
            auto* l = new QLabel(ui::to_q(item.text), strip);
            l->setGeometry(x, y, w, 20);
            y += 22;
        } else {
            auto* e = new QLineEdit(strip);
            e->setReadOnly(true);
            // As wide as the group below: the name of the example record
            // fits whole in either language's font.
            e->setGeometry(x - 2, y, w + 4, 24);
            fields_[item.id] = e;
            y += 30;
        }
    }
    y += 6;
    auto* group = new QGroupBox(ui::to_q("応答スペクトル表示"), strip);
    group->setGeometry(x - 2, y, w + 4, 246);
    // y is 336 by now: 8 at the top, 22 for the heading, 30 for each of the ten other items and 6
    // as a gap. The strip is thus 336 + 246 + 8 = 590 high, and a new item in the table moves
    // everything below it by itself.
    strip->setFixedSize(CONTROL_STRIP, y + 246 + 8);
    strip_area_->setWidget(strip);
    strip_area_->setGeometry(0, 0, CONTROL_STRIP, height());
    int gy = 22;
    auto* damping_label = new QLabel(ui::to_q("減衰定数"), group);
    damping_label->setGeometry(6, gy, 60, 22);
    auto* damping = new QLineEdit(group);
    damping->setGeometry(62, gy, 44, 22);
    fields_[1044] = damping;
    (new QLabel("%", group))->setGeometry(108, gy, 12, 22);
    gy += 28;
    for (const auto& [id, text] : {std::pair{CMD_ANIMATION_START, "アニメーション開始"}, std::pair{CMD_ANIMATION_STOP, "停止"},
                                   std::pair{CMD_ANIMATION_RESTART, "再開"}, std::pair{CMD_STM_CSV, "STM_EXCEL出力"}}) {
        auto* b = new QPushButton(ui::to_q(text), group);
        b->setGeometry(6, gy, w - 8, 26);
        // A structured binding cannot be captured by a lambda before C++20, hence the plain copy.
        const int cmd = id;
        connect(b, &QPushButton::clicked, this, [this, cmd] { commands().run(cmd); });
        gy += 30;
    }
    auto* interval_label = new QLabel(ui::to_q("表示間隔"), group);
    interval_label->setGeometry(6, gy, 60, 22);
    auto* interval = new QLineEdit(group);
    interval->setGeometry(62, gy, 56, 22);
    fields_[1045] = interval;
    gy += 28;
    auto* seconds = new QLineEdit(group);
    seconds->setGeometry(62, gy, 44, 22);
    seconds->setEnabled(false);
    fields_[1046] = seconds;
    (new QLabel(ui::to_q("秒"), group))->setGeometry(108, gy, 14, 22);
    // textEdited, unlike textChanged, is not sent by setText, so update_fields can refill the
    // edits without starting these handlers and their messages.
    connect(damping, &QLineEdit::textEdited, this, [this] { OnDampingChange(); });
    connect(interval, &QLineEdit::textEdited, this, [this] { OnIntervalChange(); });

    auto& c = commands();
    c.on(CMD_FILE_INPUT, [this] { OnFileInput(); });
    c.on(ui::ID_APP_ABOUT, show_about);
    c.on(CMD_FILE_OPEN, [this] { OnFileInput(); });
    c.on(CMD_FOURIER_SETTINGS, [this] { OnFourierSettings(); });
    c.on(CMD_RESPONSE_SETTINGS, [this] { OnResponseSettings(); });
    c.on(CMD_ANALYSIS, [this] { OnAnalysisStart(); });
    c.on(CMD_GRAPH_CHANGE, [this] { OnGraphChange(); });
    c.on(CMD_DISPLAY_CHANGE, [this] { OnDisplayChange(); });
    c.on(CMD_RESULT_CSV, [this] { OnResultCsv(); });
    c.on(CMD_STM_CSV, [this] { OnStopMotionCsv(); });
    c.on(CMD_ANIMATION_START, [this] { OnAnimationStart(); });
    c.on(CMD_ANIMATION_STOP, [this] { OnAnimationStop(); });
    c.on(CMD_ANIMATION_RESTART, [this] { OnAnimationRestart(); });
    c.on(CMD_EXIT, [this] {
        // The zero timer closes the window after this command has returned to the event loop, so
        // the button that sent it is not torn down in the middle of its click. With top as context
        // the call is dropped if the window goes first.
        if (QWidget* top = window(); top && top != this) QTimer::singleShot(0, top, [top] { top->close(); });
    });
    c.on(ui::ID_FILE_PRINT, [this] { ui::print(*this, DOCUMENT); });
    c.on(ui::ID_FILE_PRINT_DIRECT, [this] { ui::print(*this, DOCUMENT); });
    c.on(ui::ID_FILE_PRINT_PREVIEW, [this] { ui::print_preview(*this, DOCUMENT); });
    on_timer([this](int id) {
        if (id == TIMER_ID) OnTimer();
    });

    if (startup) load_startup(d_);
    update_fields();
}

void SpecanView::resizeEvent(QResizeEvent* e)
{
    ui::View::resizeEvent(e);
    strip_area_->setGeometry(0, 0, CONTROL_STRIP, height());
}

std::string SpecanView::field_text(int id) const
{
    const auto it = fields_.find(id);
    return it == fields_.end() ? std::string() : ui::from_q(it->second->text()).value_or(std::string());
}

bool SpecanView::field_enabled(int id) const
{
    const auto it = fields_.find(id);
    return it != fields_.end() && it->second->isEnabled();
}

void SpecanView::type_into(int id, const std::string& text)
{
    const auto it = fields_.find(id);
    if (it == fields_.end()) return;
    // setText alone would not send textEdited, so it is sent by hand: the change handlers then run
    // as they do for the keyboard.
    it->second->setText(ui::to_q(text));
    Q_EMIT it->second->textEdited(it->second->text());
}

void SpecanView::update_fields()
{
    // Needs the four edits in fields_, so it can run only once the constructor has created them.
    // It replaces whatever is typed in them with the document's values.
    fields_[1000]->setText(ui::to_q(d_.waveFileName));
    fields_[1044]->setText(ui::to_q(real6(d_.animDampingPercent)));
    fields_[1045]->setText(ui::to_q(std::to_string(d_.drawIntervalSteps)));
    fields_[1046]->setText(ui::to_q(real6(d_.drawIntervalSeconds)));
}

bool SpecanView::read_fields(bool typing)
{
    // A field that does not read keeps its value and is refused with the
    // dialogs' own message, so that a typed letter is never dropped unseen.
    // While typing, an edit emptied to take a new number waits for it.
    if (typing && (text::trim(field_text(1044)).empty() || text::trim(field_text(1045)).empty())) return false;
    // Both edits are parsed and checked before either value is stored, so a refusal leaves the
    // document as it was.
    const auto damping = ui::parse_real(field_text(1044));
    // Checked after narrowing: 1e39 is a valid double but beyond float's range of about 3.4e38.
    if (!damping || !std::isfinite(float(*damping))) {
        show(ui::message_not_number());
        return false;
    }
    if (const char* m = animation_damping_refusal(float(*damping))) {
        show(m);
        return false;
    }
    const auto steps = ui::parse_integer(field_text(1045));
    // The parsed value is wider than an int; 3000000000 is refused here rather than cut to fit.
    if (!steps || *steps < INT_MIN || *steps > INT_MAX) {
        show(ui::message_not_integer());
        return false;
    }
    d_.animDampingPercent = float(*damping);
    d_.drawIntervalSteps = int(*steps);
    return true;
}

void SpecanView::show(const std::string& message)
{
    // An empty message means success, so callers can pass a result straight in.
    if (!message.empty()) ui::message_box(message, ui::MB_OK, "Specan");
}

bool SpecanView::allowed(int command, bool* display_only)
{
    const Guard g = check_command(command, d_.guard_state());
    if (display_only) *display_only = g.display_only;
    if (g.message != 0) {
        show(guard_message(g.message));
        return false;
    }
    return true;
}

bool SpecanView::choose(bool save, const char* ext, const char* filter, std::string& path, std::string& name)
{
    ui::FileRequest r;
    r.save = save;
    r.filter = filter;
    r.default_ext = ext;
    r.name = std::string("****.") + ext;
    const std::optional<std::string> chosen = ui::asker().file(r);
    // Cancelling is no error: false without a message, path and name untouched.
    if (!chosen) return false;
    path = *chosen;
    // '/' is never the second byte of a CP932 character.
    const std::size_t slash = path.rfind('/');
    // "/data/a.dat" gives "a.dat", a path without a slash is its own name, and one ending in a
    // slash leaves an empty name, which is refused.
    name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) {
        ui::message_box(" エラー：ファイルの名前がブランクです", ui::MB_OK, "Specan");
        return false;
    }
    return !path.empty();
}

void SpecanView::open_in_spreadsheet(const std::string& path)
{
    // One argument, never a command line; nothing shown when no program
    // takes the file.
    (void)proc::open_with_desktop(path);
}

void SpecanView::OnFileInput()
{
    if (!allowed(CMD_FILE_INPUT)) return;
    std::string path, name;
    if (!choose(false, "dat", WAVE_FILTER, path, name)) return;
    if (d_.animState == 0) kill_timer(TIMER_ID);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string m = load_wave(d_, path, name);
    // Restored before show(), so that the message does not come up under the wait cursor; each
    // setOverrideCursor needs exactly one restore.
    QApplication::restoreOverrideCursor();
    if (!m.empty()) {
        show(m);
        return;
    }
    update_fields();
    invalidate();
    update();
}

void SpecanView::OnFourierSettings()
{
    if (!allowed(CMD_FOURIER_SETTINGS)) return;
    fourier_ = fourier_dialog_input(d_, fourier_);
    FourierDialog dlg(fourier_, this);
    if (dlg.do_modal() != ui::IDOK) return;
    show(apply_fourier(d_, fourier_));
}

void SpecanView::OnResponseSettings()
{
    if (!allowed(CMD_RESPONSE_SETTINGS)) return;
    ResponseDialog dlg(response_, this);
    if (dlg.do_modal() != ui::IDOK) return;
    show(apply_response(d_, response_));
    update_fields();
    invalidate();
    update();
}

void SpecanView::OnAnalysisStart()
{
    if (!allowed(CMD_ANALYSIS)) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string m = run_analysis(d_);
    QApplication::restoreOverrideCursor();
    show(m);
    invalidate();
    update();
}

void SpecanView::OnGraphChange()
{
    if (!allowed(CMD_GRAPH_CHANGE)) return;
    // Just these two are taken from the document at each opening; the other choices are those left
    // in graph_ by the last dialog.
    graph_.maxFrequency = d_.maxFrequency;
    graph_.responseAxis = d_.linearPeriodAxis;
    GraphDialog dlg(graph_, this);
    if (dlg.do_modal() != ui::IDOK) return;
    show(apply_graph(d_, graph_));
    update_fields();
    invalidate();
    update();
}

void SpecanView::OnDisplayChange()
{
    if (!allowed(CMD_DISPLAY_CHANGE)) return;
    toggle_display(d_);
    invalidate();
    update();
}

void SpecanView::OnResultCsv()
{
    if (!allowed(CMD_RESULT_CSV)) return;
    csv_.timeStep = d_.timeStep;
    csv_.count = d_.pointCount;
    CsvDialog dlg(csv_, this);
    if (dlg.do_modal() != ui::IDOK) return;
    std::string path, name;
    if (!choose(true, "csv", CSV_FILTER, path, name)) return;
    if (path.size() > std::size_t(CSV_PATH_WIDTH)) {
        show(CSV_FAILED);
        return;
    }
    // Cut to CSV_COMMENT_WIDTH bytes for the file; csv_ keeps the whole text for the next opening.
    const std::string comment = csv_.comment.substr(0, std::min<std::size_t>(csv_.comment.size(), CSV_COMMENT_WIDTH));
    int status = 0;
    const std::vector<float> dampings(d_.dampings.begin(), d_.dampings.end());
    WRITE_RESULTS_CSV(path, int(path.size()), d_.pointCount, d_.timeStep, Vec1<const float>(d_.wave.acc), comment,
                      status, Vec1<const float>(d_.response.acc), Vec1<const float>(d_.response.vel),
                      Vec1<const float>(d_.response.disp), Vec1<const float>(d_.fourier.raw),
                      Vec1<const float>(d_.fourier.smooth), Vec1<const float>(d_.response.periods),
                      Vec1<const float>(dampings), d_.timeStep, d_.periodCount, d_.dampingCount, d_.ShownSpectrumCount,
                      d_.fftLength, d_.frequencyAxis, d_.linearPeriodAxis, d_.waveKind,
                      Vec1<const float>(d_.fourier.dispFd), Vec1<const float>(d_.fourier.velFd));
    // The writer reports failure through status, not a return value, so it is looked at before the
    // file is handed to another program.
    if (status != 0) {
        show(CSV_FAILED);
        return;
    }
    open_in_spreadsheet(path);
}

void SpecanView::OnStopMotionCsv()
{
    if (!allowed(CMD_STM_CSV)) return;
    std::string path, name;
    if (!choose(true, "csv", CSV_FILTER, path, name)) return;
    int status = 0;
    const std::vector<float> times(d_.stmTimes.begin(), d_.stmTimes.end());
    WRITE_STM_CSV(path, int(path.size()), status, d_.stmCount, d_.periodCount, Vec1<const float>(times),
                  Vec1<const float>(d_.response.periods), Vec1<const float>(d_.anim.energy),
                  Vec1<const float>(d_.anim.acc), Vec1<const float>(d_.anim.vel), Vec1<const float>(d_.anim.disp),
                  Vec1<const float>(d_.anim.stopEnergy), Vec1<const float>(d_.anim.stopAcc),
                  Vec1<const float>(d_.anim.stopVel), Vec1<const float>(d_.anim.stopDisp));
    if (status != 0) {
        show(CSV_FAILED);
        return;
    }
    open_in_spreadsheet(path);
}

void SpecanView::OnAnimationStart()
{
    AnimationStartDialog dlg(this);
    if (dlg.do_modal() != ui::IDOK) return;
    bool display_only = false;
    if (!allowed(CMD_ANIMATION_START, &display_only)) return;
    // With display_only set, the edits are not read, nothing is calculated and no timer is set;
    // just the view is switched to the animation.
    if (!display_only) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Called without typing, so here an empty edit is refused with a message instead of waited
        // for.
        if (!read_fields()) {
            QApplication::restoreOverrideCursor();
            return;
        }
        const std::string m = animation_start(d_);
        QApplication::restoreOverrideCursor();
        if (!m.empty()) {
            show(m);
            return;
        }
        set_timer(TIMER_ID, TIMER_MS);
    }
    d_.animationView = d_.animation_current();
    // Locked while the animation is shown, so damping and interval cannot be typed over under it;
    // OnAnimationStop unlocks them.
    fields_[1044]->setEnabled(false);
    fields_[1045]->setEnabled(false);
    invalidate();
    update();
}

void SpecanView::OnAnimationStop()
{
    // animState 1 is running, 0 stopped. Stopping when nothing runs only unlocks the edits, and
    // animationView is left alone so that the animation stays on screen at its last step.
    if (d_.animState == 1) {
        kill_timer(TIMER_ID);
        d_.animState = 0;
    }
    fields_[1044]->setEnabled(true);
    fields_[1045]->setEnabled(true);
}

void SpecanView::OnAnimationRestart()
{
    if (!allowed(CMD_ANIMATION_RESTART)) return;
    // The timer is set only from the stopped state; a running animation keeps its timer, and
    // results that are no longer current are not resumed.
    if (d_.animState == 0 && d_.animation_current()) {
        d_.animState = 1;
        set_timer(TIMER_ID, TIMER_MS);
    }
    if (d_.anim.allocated) d_.animationView = d_.animation_current();
    fields_[1044]->setEnabled(false);
    fields_[1045]->setEnabled(false);
}

void SpecanView::OnDampingChange()
{
    if (!read_fields(true)) return;
    // Per cent to fraction: 5 becomes 0.05.
    d_.animDamping = d_.animDampingPercent * 0.01f;
    show(MSG_DAMPING_CHANGE);
}

void SpecanView::OnIntervalChange()
{
    if (!read_fields(true)) return;
    // read_fields stores only the number typed; the interval in use and its seconds follow here,
    // for example 10 steps at 0.01 s make 0.1 s.
    d_.drawInterval = d_.drawIntervalSteps;
    d_.drawIntervalSeconds = float(d_.drawIntervalSteps) * d_.timeStep;
    fields_[1046]->setText(ui::to_q(real6(d_.drawIntervalSeconds)));
}

void SpecanView::OnTimer()
{
    const Tick t = animation_tick(d_);
    if (t.ended) {
        // Stopped before the message: a modal box keeps events coming, and a live timer would go
        // on ticking behind it.
        OnAnimationStop();
        show(MSG_ANIMATION_END);
        return;
    }
    measure_width();
    if (!t.draw) return;
    std::unique_ptr<ui::DC> dc = get_dc();
    // This call with 1 and the later one with 0 form a pair around the capture and the drawing,
    // which both see d_.anim.energy as the first call leaves it. Keep them matched, with no return
    // in between.
    ENERGY_EQUIV_VELOCITY(1, Vec1<float>(d_.anim.energy), d_.periodCount);
    capture_stop_motion(d_);
    draw_animation_frame(*dc, client_size());
    ENERGY_EQUIV_VELOCITY(0, Vec1<float>(d_.anim.energy), d_.periodCount);
    // marker_ comes from the last drawing of the wave panel. markerStep is where the marker stood,
    // and it moves on only after the call, which needs both the old and the new step.
    DrawTimeMarker(*dc, d_, marker_, d_.animStep, d_.markerStep);
    d_.markerStep = d_.animStep;
}

void SpecanView::measure_width()
{
    // Measured once, at the first paint or tick, and kept: later resizing does not change narrow_.
    if (width_measured_) return;
    const QWidget* w = window();
    narrow_ = narrow_window(w ? w->width() : width());
    width_measured_ = true;
}

void SpecanView::draw_panel(ui::DC& dc, const ui::Size& size, int panel)
{
    const PanelRect r = screen_panel_rect({0, 0, size.cx, size.cy}, panel);
    dc.select_clip(ui::Region::rect({r.left, r.top, r.right, r.bottom}));
    FillPanelBackground(dc, r);
    PanelPainter p(d_, dc, narrow_);
    // A panel that is not ready still gets its background and caption, but the painter is not
    // asked for its graph.
    if (d_.panelReady[std::size_t(panel)]) {
        if (panel == 0) marker_ = p.DrawWavePanel(r);
        else p.DrawSpectrumPanel(r, panel);
    }
    // The clip is lifted first because the caption lies outside the panel's rectangle.
    dc.clip_none();
    p.DrawPanelCaption(r, panel);
}

void SpecanView::draw_animation_frame(ui::DC& dc, const ui::Size& size)
{
    const PanelRect client{0, 0, size.cx, size.cy};
    const PanelRect r0 = screen_panel_rect(client, 0);
    char t[64];
    // The fixed field width keeps the text at the same number of characters from frame to frame,
    // and the opaque background then covers the previous time.
    std::snprintf(t, sizeof t, " T = %10.2f 秒", d_.animTime);
    dc.set_text_colour(ui::rgb(255, 255, 0));
    dc.set_bk_colour(ui::rgb(0, 20, 80));
    dc.set_bk_mode(ui::OPAQUE);
    dc.text_out(r0.left + 2, r0.top + 2, t);
    for (int panel = 1; panel <= 4; ++panel) {
        const PanelRect r = screen_panel_rect(client, panel);
        PanelPainter p(d_, dc, narrow_);
        // Wipes the old caption under the panel in the window's own grey: 24 dots, cut at the
        // lower edge of the client area.
        dc.fill_rect({r.left, r.bottom, r.right, std::min(size.cy, r.bottom + 24)},
                     {ui::BrushStyle::solid, ui::rgb(240, 240, 240)});
        p.DrawPanelCaption(r, panel == 1 ? 5 : panel);
        dc.select_clip(ui::Region::rect({r.left, r.top, r.right, r.bottom}));
        FillPanelBackground(dc, r);
        p.DrawAnimationPanel(r, panel);
        dc.clip_none();
    }
}

void SpecanView::on_draw(ui::DC& dc)
{
    const ui::Size sz = dc.size();
    measure_width();
    dc.fill_rect({0, 0, sz.cx, sz.cy}, {ui::BrushStyle::solid, ui::rgb(240, 240, 240)});
    // Both are needed: animationView is the wish to see the animation, and animation_current()
    // says whether its results still stand. The wave panel goes first because the frame writes the
    // time over it.
    if (d_.animationView && d_.animation_current()) {
        draw_panel(dc, sz, 0);
        draw_animation_frame(dc, sz);
        return;
    }
    for (int panel = 0; panel < 5; ++panel) draw_panel(dc, sz, panel);
}

bool SpecanView::prepare_printing(ui::PrintInfo& info)
{
    info.min_page = 1;
    info.max_page = 1;
    return true;
}

void SpecanView::print_page(ui::DC& dc, ui::PrintInfo& info)
{
    const ui::Rect R = info.draw_rect;
    const PageFrame f = page_frame({R.left, R.top, R.right, R.bottom});
    // f.c is the character height of the page and the unit for its measures. The line is c / 24
    // wide, 4 dots for c = 100, and at least 1 on a small page, where the division gives 0. select
    // returns the earlier pen, kept for the end.
    const ui::Pen before = dc.select(ui::Pen{ui::PenStyle::solid, std::max(1, f.c / 24), ui::BLACK});
    const ui::Brush brush = dc.select(ui::Brush{ui::BrushStyle::null, ui::WHITE});
    dc.set_text_colour(ui::BLACK);
    dc.set_bk_mode(ui::TRANSPARENT);
    dc.move_to(R.left, f.markY);
    dc.line_to(f.markRight, f.markY);
    const PanelRect& fr = f.frame;
    dc.rectangle(fr.left, fr.top, fr.right, fr.bottom);
    dc.rectangle(fr.left, fr.top, fr.right, fr.top + f.band);
    ui::Font page;
    page.height = f.c;
    page.weight = 400;
    page.charset = 128;
    page.pitch_family = 48;
    page.face = "ＭＳ　明朝";
    const ui::Font font = dc.select(page);
    char date[32] = "";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // On a result of 0 strftime leaves the buffer's contents undefined, so it is made empty.
    if (std::strftime(date, sizeof date, "%Y/%m/%d", &local) == 0) date[0] = '\0';
    // Texts centred in the title band at every page size (25 dots from its
    // top on a 600 dpi page).
    dc.text_out(f.dateX, fr.top + (f.band - f.c) / 2, date);
    dc.move_to(f.separatorX, fr.top);
    dc.line_to(f.separatorX, fr.top + f.band);
    ui::Font title = page;
    title.height = int(1.5 * f.c);
    dc.select(title);
    dc.text_out(fr.left + 22 * f.c, fr.top + (f.band - title.height) / 2, " 地震波形の解析 ");
    dc.select(page);
    // The header lines at the frame's top left under the title band, the
    // graph area under them.
    const int top = fr.top + f.band;
    char line[160];
    std::snprintf(line, sizeof line, "地震ファイル名：%s", d_.waveFileName.c_str());
    dc.text_out(fr.left + f.c, top + f.c / 2, line);
    // With c = 100 the first line starts 50 below the band and area_top is 200 below it. An
    // animation adds a second line at 200 and moves area_top to 350; the further 2 * c below makes
    // the graphs' area start at 400 or 550.
    int area_top = top + 2 * f.c;
    if (d_.animationView) {
        std::snprintf(line, sizeof line, "解析時刻：%8.2f  秒", d_.animTime);
        dc.text_out(fr.left + f.c, top + f.c / 2 + int(1.5 * f.c), line);
        area_top += int(1.5 * f.c);
    }
    // The graphs' own texts stand above and below them: start lower.
    const PanelRect area{fr.left, area_top + 2 * f.c, fr.right, fr.bottom};
    PanelPainter p(d_, dc, false, f.c);
    const bool animated = d_.animationView && d_.animation_current();
    for (int panel = 0; panel < 5; ++panel) {
        // Only what the screen shows: arrays that do not exist are not read.
        if (!d_.panelReady[std::size_t(panel)] && !(animated && panel >= 1)) continue;
        const PanelRect r = print_panel_rect(area, f.c, panel);
        if (panel == 0) p.PrintWavePanel(r);
        else if (animated) p.PrintAnimationPanel(r, panel);
        else p.PrintSpectrumPanel(r, panel);
        // The axis title stays inside the page's frame, and clear of the
        // panel on its left.
        const int left_limit = panel == 2 || panel == 4 ? print_panel_rect(area, f.c, panel - 1).right + f.c / 2
                                                        : fr.left + f.c / 2;
        p.PrintPanelCaption(r, panel, left_limit);
    }
    // Put back in reverse, so the caller's DC has its font, brush and pen again.
    dc.select(font);
    dc.select(brush);
    dc.select(before);
}

}  // namespace sa::app
