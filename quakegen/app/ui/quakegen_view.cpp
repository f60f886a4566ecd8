// quakegen/app/ui/quakegen_view.cpp, namespace qg::app
#include "quakegen/app/ui/quakegen_view.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/qtext.h"
#include "platform/ui/window.h"
#include "quakegen/app/logic/command_guard.h"
#include "quakegen/app/logic/graph_layout.h"
#include "quakegen/app/logic/report_lines.h"
#include "quakegen/app/logic/wave_case.h"
#include "quakegen/app/ui/file_choice.h"
#include "quakegen/app/ui/graph_paint.h"
#include "quakegen/app/ui/resources.h"
#include "quakegen/core/design_spectra.h"
#include "quakegen/core/soil_file.h"
#include "waves/wave_file.h"

namespace qg::app {

const char* const QuakegenView::DOCUMENT = "Quakegen";

namespace {

namespace fs = std::filesystem;

const char* const WAVE_FILTER = "Earthquake files (*.dat)|*.dat|All files|*.*||";
const char* const TARGET_FILTER = "Target Spectl files (*.dat)|*.dat|All files|*.*||";

// The left column: buttons and fields, top to bottom, clear of the
// convergence panel below y = 555.
struct ColumnItem {
    int id;
    const char* text;   // button caption or field label
    bool button;
    const char* unit;
};
const char* const GENERATION_START = "模擬地震波解析の開始";
const char* const GENERATION_STOP = "停止";
const char* const MSG_GENERATING = "計算中";
// The worker's messages to the view.
constexpr int WM_GENERATION_PASS = 1101;
constexpr int WM_GENERATION_DONE = 1102;

const ColumnItem column[] = {
    {ID_WAVE_INPUT, "波形の入力", true, nullptr},
    {ID_PARAMETER_SETTING, "パラメータ設定", true, nullptr},
    {ID_DESIGN_SPECTRUM, "設計スペクトルの設定", true, nullptr},
    {ID_GENERATION_START, GENERATION_START, true, nullptr},
    {1012, "継続時間", false, "秒"},
    {1008, "増分時間", false, "秒"},
    {1070, "個数", false, nullptr},
    {1000, "収束回数", false, nullptr},
    {1001, "", false, nullptr},
    {1002, "Amax(gal)", false, nullptr},
    {1003, "Vmax(kine)", false, nullptr},
    {ID_WAVE_OUTPUT, "波形の出力", true, nullptr},
    {ID_SOIL_DATA, "土質データの設定", true, nullptr},
    {ID_SOIL_ANALYSIS, "地盤応答解析開始", true, nullptr},
    {0, "地表面最大加速度", false, nullptr},
    {1004, "Amax(gal)", false, nullptr},
    {ID_COMMENT, "コメント", true, nullptr},
    {ui::ID_FILE_PRINT, "印刷", true, nullptr},
    {ID_BACK, "戻る", true, nullptr},
};

std::string real6(float v)
{
    char b[32];
    std::snprintf(b, sizeof b, "%.6g", double(v));
    return b;
}

// The file a command may use, or nothing (the refusal shown). The chosen
// file's folder becomes the current folder and the name comes back without
// it, as the wave routines take names of at most 100 characters.
std::optional<std::string> checked_path(bool save, const char* filter, const std::string& folder = {},
                                        const std::string& proposed = "****.dat", std::string* full = nullptr)
{
    const std::optional<std::string> path = choose_dat_file(save, filter, folder, proposed);
    if (!path) return std::nullopt;
    if (const char* m = chosen_path_refusal(*path)) {
        ui::message_box(m);
        return std::nullopt;
    }
    if (full) *full = *path;
    const std::size_t slash = path->rfind('/');
    const std::string name = bare_file_name(*path);
    if (name.empty()) return std::nullopt;
    if (slash != std::string::npos) {
        std::error_code error;
        fs::current_path(text::os_path(slash == 0 ? std::string("/") : path->substr(0, slash)), error);
        if (error) {
            ui::message_box("エラー：　ファイルが開けません");
            return std::nullopt;
        }
    }
    return name;
}

ui::Font report_font(int height)
{
    ui::Font f;
    f.height = height;
    f.charset = 128;
    f.pitch_family = 48;
    f.face = "ＭＳ　明朝";
    return f;
}

}  // namespace

QuakegenView::QuakegenView()
{
    const int x = 8, w = 172;
    int y = 8;
    for (const ColumnItem& item : column) {
        if (item.button) {
            auto* b = new QPushButton(ui::to_q(item.text), this);
            b->setGeometry(x, y, w, 26);
            const int id = item.id;
            connect(b, &QPushButton::clicked, this, [this, id] { commands().run(id); });
            buttons_[id] = b;
            y += 30;
        } else if (item.id == 0) {
            auto* label = new QLabel(ui::to_q(item.text), this);
            label->setGeometry(x, y, w, 20);
            y += 20;
        } else {
            auto* label = new QLabel(ui::to_q(item.text), this);
            label->setGeometry(x, y, 72, 22);
            auto* e = new QLineEdit(this);
            e->setReadOnly(true);
            e->setGeometry(x + 74, y, item.unit ? 78 : 98, 22);
            if (item.unit) {
                auto* unit = new QLabel(ui::to_q(item.unit), this);
                unit->setGeometry(x + 152, y, 20, 22);
            }
            fields_[item.id] = e;
            y += 26;
        }
    }
    on_message(WM_GENERATION_PASS, [this](std::uintptr_t, std::intptr_t) -> std::intptr_t {
        show_pass();
        return 0;
    });
    on_message(WM_GENERATION_DONE, [this](std::uintptr_t, std::intptr_t) -> std::intptr_t {
        finish_generation();
        return 0;
    });
    auto& c = commands();
    c.on(ID_GENERATION_START, [this] { OnGenerationStart(); });
    // While a generation runs the state is the worker's: the other commands
    // wait for its end, from the menus and keys as from the buttons.
    const auto idle = [this, &c](int id, std::function<void()> run) {
        c.on(id, [this, run] {
            if (!generating_) run();
        });
        c.on_update(id, [this](ui::CommandUI& u) { u.enabled = !generating_; });
    };
    idle(ID_WAVE_INPUT, [this] { OnWaveInput(); });
    idle(ID_PARAMETER_SETTING, [this] { OnParameterSetting(); });
    idle(ID_WAVE_OUTPUT, [this] { OnWaveOutput(); });
    idle(ID_COMMENT, [this] { OnComment(); });
    idle(ID_DESIGN_SPECTRUM, [this] { OnDesignSpectrum(); });
    idle(ID_SOIL_DATA, [this] { OnSoilData(); });
    idle(ID_SOIL_ANALYSIS, [this] { OnSoilAnalysis(); });
    idle(ID_BACK, [this] { OnBack(); });
    c.on(ui::ID_APP_ABOUT, show_about);
    idle(ui::ID_FILE_PRINT, [this] { ui::print(*this, DOCUMENT); });
    idle(ui::ID_FILE_PRINT_DIRECT, [this] { ui::print(*this, DOCUMENT); });
    idle(ui::ID_FILE_PRINT_PREVIEW, [this] { ui::print_preview(*this, DOCUMENT); });
    update_form();
}

QuakegenView::~QuakegenView()
{
    stop_ = true;
    worker_.wait();
}

QPushButton* QuakegenView::button(int id) const
{
    const auto it = buttons_.find(id);
    return it == buttons_.end() ? nullptr : it->second;
}

std::string QuakegenView::field_text(int id) const
{
    const auto it = fields_.find(id);
    if (it == fields_.end()) return {};
    return ui::from_q(it->second->text()).value_or(std::string());
}

void QuakegenView::refresh()
{
    update_form();
    invalidate();
}

void QuakegenView::update_form()
{
    const DisplayFields& d = s_.display;
    fields_[1012]->setText(ui::to_q(real6(d.duration)));
    fields_[1008]->setText(ui::to_q(real6(d.dt)));
    fields_[1070]->setText(ui::to_q(std::to_string(d.count)));
    // A read wave has run no pass: no count to show.
    fields_[1000]->setText(ui::to_q(s_.waveRead ? std::string() : std::to_string(d.passCount)));
    fields_[1001]->setText(ui::to_q(d.status));
    fields_[1002]->setText(ui::to_q(real6(d.amax)));
    fields_[1003]->setText(ui::to_q(real6(d.vmax)));
    fields_[1004]->setText(ui::to_q(real6(d.surfaceAmax)));
}

int QuakegenView::narrow() const
{
    const QWidget* w = window();
    return narrow_layout(w ? w->width() : width());
}

void QuakegenView::paint_now()
{
    invalidate();
    repaint();
}

void QuakegenView::on_draw(ui::DC& dc)
{
    const ui::Size sz = dc.size();
    dc.fill_rect({0, 0, sz.cx, sz.cy}, {ui::BrushStyle::solid, ui::rgb(240, 240, 240)});
    GraphPainter p(s_, narrow());
    if (s_.display.passCount > 0) p.PaintGraph(dc, GRAPH_CONVERGENCE, 1, sz);
    p.PaintGraph(dc, GRAPH_BASE_WAVE, s_.graphValid[0], sz);
    // The soil data switch the panels to the site response's.
    const int first = s_.soilPageShown ? 5 : GRAPH_TARGET, last = s_.soilPageShown ? 9 : GRAPH_FOURIER;
    for (int g = first; g <= last; ++g) p.PaintGraph(dc, g, s_.graphValid[std::size_t(g)], sz);
}

void QuakegenView::OnWaveInput()
{
    const std::optional<std::string> path = checked_path(false, WAVE_FILTER);
    if (!path) return;
    if (const std::string m = ReadBaseWave(s_, *path); !m.empty()) {
        ui::message_box(m);
        return;
    }
    update_form();
    paint_now();
}

void QuakegenView::OnParameterSetting()
{
    // The dialog works on a copy: a cancel, or a refusal after it, leaves
    // the values in force to open on next time.
    ParameterInput typed = params_;
    ParameterDialog d(typed, s_, this);
    if (d.do_modal() != ui::IDOK) return;
    // An arbitrary spectrum from its file; without a file chosen the one
    // read before stays.
    std::optional<ArbitrarySpectrum> spectrum;
    if (typed.spectrumKind == SPECTRUM_ARBITRARY) {
        if (const std::optional<std::string> path = choose_dat_file(false, TARGET_FILTER)) {
            if (const char* m = chosen_path_refusal(*path)) {
                ui::message_box(m);
                return;
            }
            spectrum.emplace();
            if (const char* m = ReadTargetSpectrum(*spectrum, *path)) {
                ui::message_box(m);
                return;
            }
        }
    }
    std::string record;
    if (typed.phaseMethod == 2) {
        // The phases need their record: no record, no parameters.
        const std::optional<std::string> path = checked_path(false, WAVE_FILTER);
        if (!path) return;
        record = *path;
    }
    if (const char* m = ApplyParameters(s_, typed, record, spectrum ? &*spectrum : nullptr)) {
        // A record that opened but would not read says what is wrong with it.
        const bool unread = m == MSG_OPEN_FAILED && !record.empty();
        ui::message_box(unread ? WAVE_FILE_MESSAGE(m, record, int(record.size())) : std::string(m));
        return;
    }
    params_ = typed;
    update_form();
    paint_now();
}

void QuakegenView::OnGenerationStart()
{
    // The same button stops a run under way after its current pass.
    if (generating_) {
        stop_ = true;
        return;
    }
    // Before any parameters or wave, a start generates at the parameters in
    // force, as the dialog would open on them.
    if (s_.WorkflowStage == STAGE_NOTHING) {
        if (const char* m = ApplyParameters(s_, params_)) {
            ui::message_box(m);
            return;
        }
        update_form();
    }
    const CommandGuard g = guard_command(ID_GENERATION_START, s_);
    if (g.action != GuardAction::act) {
        if (g.message) ui::message_box(g.message);
        return;
    }
    int seed = s_.params.seed;
    if (s_.params.seedMode != 1) RANDOM_SEED_FROM_TIME(seed);
    work_ = std::make_unique<QuakegenState>(s_);
    stop_ = false;
    run_ = 0;
    generating_ = true;
    for (auto& [id, b] : buttons_) b->setEnabled(id == ID_GENERATION_START);
    if (QPushButton* b = button(ID_GENERATION_START)) b->setText(ui::to_q(GENERATION_STOP));
    fields_[1001]->setText(ui::to_q(MSG_GENERATING));
    const ui::Handle me = handle();
    const bool started = worker_.start(
        [this, seed, me] {
            QuakegenState& w = *work_;
            run_ = RunGeneration(
                w, seed,
                [this, &w, me] {
                    {
                        const std::lock_guard<std::mutex> hold(pass_lock_);
                        last_pass_ = std::make_unique<QuakegenState>(w);
                    }
                    ui::post_message(me, WM_GENERATION_PASS);
                },
                [this] { return stop_.load(); });
        },
        me, WM_GENERATION_DONE);
    // No thread to run on: the run ends before it began, the state as it was.
    if (!started) {
        work_.reset();
        run_ = 0;
        finish_generation();
    }
}

void QuakegenView::show_pass()
{
    std::unique_ptr<QuakegenState> pass;
    {
        const std::lock_guard<std::mutex> hold(pass_lock_);
        pass = std::move(last_pass_);
    }
    if (!pass || !generating_) return;
    s_ = std::move(*pass);
    update_form();
    fields_[1001]->setText(ui::to_q(MSG_GENERATING));
    paint_now();
}

void QuakegenView::finish_generation()
{
    worker_.wait();
    generating_ = false;
    {
        const std::lock_guard<std::mutex> hold(pass_lock_);
        last_pass_.reset();
    }
    // A generation stopped by a fault left its pass half done: the wave of
    // the last whole pass stays, and the fault is said.
    const std::string fault = worker_.failure();
    if (work_ && fault.empty()) s_ = std::move(*work_);
    work_.reset();
    for (auto& [id, b] : buttons_) b->setEnabled(true);
    if (QPushButton* b = button(ID_GENERATION_START)) b->setText(ui::to_q(GENERATION_START));
    update_form();
    paint_now();
    if (!fault.empty()) ui::message_box(fault);
    if (run_ == -1) ui::message_box(MSG_NO_MEMORY);
    if (run_ == -2) ui::message_box(MSG_DIVERGED);
}

void QuakegenView::wait_generation()
{
    while (generating_) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        if (!worker_.running()) QApplication::sendPostedEvents();
    }
}

void QuakegenView::OnWaveOutput()
{
    const CommandGuard g = guard_command(ID_WAVE_OUTPUT, s_);
    if (g.action != GuardAction::act) {
        if (g.message) ui::message_box(g.message);
        return;
    }
    const WaveCase wave_for = handoff_wave_case();
    const OutputDefaults file = default_output(s_);
    output_.analysisStep = s_.display.dt;
    output_.analysisCount = s_.params.NN;
    output_.in.outputStep = file.step;
    output_.in.outputCount = file.count;
    output_.note = file.note;
    output_.analysisBedrockPeak = s_.display.amax;
    output_.analysisLayerPeak = s_.soilResultReady ? s_.surfacePeak : 0.0f;
    output_.bedrockPeak = s_.display.amax;
    output_.layerPeak = s_.surfacePeak;
    output_.state = &s_;
    output_.in.adjust = 0;
    // Started from a case, the wave is meant for it: the box starts ticked.
    output_.registerWave = wave_for.ctl_path.empty() ? 0 : 1;
    if (output_.caseFile.empty()) output_.caseFile = wave_for.ctl_path;
    OutputDialog d(output_, this);
    if (d.do_modal() != ui::IDOK) return;
    // The wave routines take names of at most 100 characters: a longer
    // path is read by its name from its own folder.
    std::string superpose_name = output_.in.superposePath;
    if (output_.in.superpose == 1 && superpose_name.size() > 100) {
        const std::size_t slash = superpose_name.rfind('/');
        std::error_code error;
        if (slash != std::string::npos)
            fs::current_path(text::os_path(slash == 0 ? std::string("/") : superpose_name.substr(0, slash)), error);
        superpose_name = bare_file_name(superpose_name);
    }
    std::vector<float> wave;
    if (const char* m = PrepareOutput(s_, output_.in, wave, superpose_name)) {
        // A file to add that opened but would not read says what is wrong with it.
        const bool added = m == MSG_SUPERPOSE_UNREADABLE && !superpose_name.empty();
        ui::message_box(added ? WAVE_FILE_MESSAGE(m, superpose_name, int(superpose_name.size())) : std::string(m));
        return;
    }
    // The save dialog starts in the wave folder of the case last worked on
    // and proposes the name of its X wave; no file of a case's model is
    // written over.
    std::string full;
    const std::string filter = wave_save_filter(wave_for, WAVE_FILTER);
    const std::optional<std::string> path =
        checked_path(true, filter.c_str(), wave_save_folder(wave_for), wave_save_name(wave_for), &full);
    if (!path) return;
    // The case's files and their registration are this suite's own: their
    // messages speak the build's language.
    const bool japanese = ui::language() == ui::Language::japanese;
    if (const std::string m = model_file_refusal(wave_for, full, japanese); !m.empty()) {
        ui::message_box(m);
        return;
    }
    WRITE_WAVE_FILE(*path, int(path->size()), output_.in.outputCount, output_.in.outputStep, Vec1<const float>(wave),
                    output_title(output_.in.comment));
    // The writer says nothing: the file read back says whether it is there.
    int mode = 0, N = 0;
    float step = 0.0f, peak = 0.0f;
    READ_WAVE_FILE(mode, *path, int(path->size()), N, step, Vec1<float>(), peak);
    if (mode == 0) {
        mode = 1;
        READ_WAVE_FILE(mode, *path, int(path->size()), N, step, Vec1<float>(), peak);
    }
    if (N != output_.in.outputCount) {
        ui::message_box(japanese ? "エラー：地震波ファイル " + full + " を書けませんでした"
                                 : "Error: the wave file " + full + " could not be written");
        return;
    }
    // The wave reaches a case only where the dialog says which.
    if (output_.registerWave != 1) return;
    bool registered = false;
    ui::message_box(register_x_wave(output_.caseFile, full, double(N) * double(step), registered, japanese));
}

void QuakegenView::OnSoilData()
{
    const CommandGuard g = guard_command(ID_SOIL_DATA, s_);
    if (g.action != GuardAction::act) {
        if (g.message) ui::message_box(g.message);
        return;
    }
    SoilStructureDialog d(soil_, this);
    if (d.do_modal() != ui::IDOK) return;
    if (const char* m = ApplySoilData(s_, soil_.column)) {
        ui::message_box(m);
        return;
    }
    update_form();
    paint_now();
}

void QuakegenView::OnSoilAnalysis()
{
    const CommandGuard g = guard_command(ID_SOIL_ANALYSIS, s_);
    if (g.action != GuardAction::act) {
        if (g.message) ui::message_box(g.message);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const std::string m = RunSoilAnalysis(s_, [this] {
        update_form();
        paint_now();
    });
    QApplication::restoreOverrideCursor();
    update_form();
    paint_now();
    if (!m.empty()) ui::message_box(m);
}

void QuakegenView::OnComment()
{
    std::string comment = s_.printComment;
    CommentDialog d(comment, this);
    if (d.do_modal() == ui::IDOK) s_.printComment = comment;
}

void QuakegenView::OnDesignSpectrum()
{
    DesignSpectrumDialog d(design_, this);
    d.do_modal();
}

void QuakegenView::OnBack()
{
    if (QWidget* w = window(); w && w != this) QTimer::singleShot(0, w, [w] { w->close(); });
}

bool QuakegenView::prepare_printing(ui::PrintInfo& info)
{
    // The fitting alone, or with the soil column and the surface motion.
    info.min_page = 1;
    info.max_page = s_.soilPageShown ? 3 : 1;
    return true;
}

ui::Bitmap QuakegenView::report_page(int page, int width, int height)
{
    ui::Bitmap b(width, height);
    ui::PrintInfo info;
    info.preview = true;
    info.dpi = 72;
    if (!prepare_printing(info) || page < info.min_page || page > info.max_page) return b;
    info.draw_rect = {0, 0, width, height};
    info.current_page = page;
    ui::DC dc(b);
    dc.set_printing(true);
    print_page(dc, info);
    return b;
}

void QuakegenView::print_report_text(ui::DC& dc, const std::vector<ReportLine>& lines, const ui::Rect& page, float u,
                                     int& y_next) const
{
    const int pitch = int(1.2 * u), x0 = page.left + 10, y1 = page.top + int(u), U = int(u);
    const int columns[6] = {x0, x0 + 3 * U + 10, x0 + 7 * U + 10, x0 + 14 * U + 10, x0 + 20 * U + 10, x0 + 25 * U + 10};
    int k = 0;
    // The comment's lines fill their box: three lines right of the caption,
    // wrapped at the box's right and clipped to it.
    std::string comment;
    int comment_line = -1;
    for (const ReportLine& l : lines) {
        k = std::max(k, l.line);
        if (l.indented) {
            if (comment_line < 0) comment_line = l.line;
            comment += (comment.empty() ? "" : "\n") + l.text;
            continue;
        }
        if (l.text == COMMENT_CAPTION) comment_line = l.line;
        const int x = l.column >= 0 && l.column < 6 ? columns[l.column] : x0;
        dc.text_out(x, y1 + l.line * pitch, l.text);
    }
    if (comment_line >= 0) {
        // The box stands at x = 5u + x0 with the text one u further in, right
        // after the caption's own "：" (the caption's sixth character), which
        // is therefore not drawn a second time over it.
        const int top = y1 + comment_line * pitch, x = int(5 * u + x0);
        const ui::Rect box{int(x + u), top, x + 50 * U, top + int(0.86 * 3 * pitch)};
        dc.select_clip(ui::Region::rect(box));
        dc.draw_text(box, comment, ui::DT_LEFT | ui::DT_WORDBREAK);
        dc.clip_none();
    }
    y_next = y1 + (k + 1) * pitch;
}

void QuakegenView::print_page(ui::DC& dc, ui::PrintInfo& info)
{
    const ui::Rect R = info.draw_rect;
    const int dW = R.width() / 20, m = dW / 2, dH = R.height() / 40;
    const ui::Pen before = dc.select(ui::Pen{ui::PenStyle::solid, std::max(1, R.width() / 2000), ui::BLACK});
    const ui::Brush brush = dc.select(ui::Brush{ui::BrushStyle::null, ui::WHITE});
    dc.set_text_colour(ui::BLACK);
    dc.set_bk_mode(ui::TRANSPARENT);
    dc.move_to(R.left, (R.top + R.bottom) / 2);
    dc.line_to(R.left + m, (R.top + R.bottom) / 2);
    ui::Rect page{R.left + m + dW, R.top + dH, R.right - m, R.bottom - dH};
    dc.rectangle(page.left, page.top, page.right, page.bottom);
    dc.rectangle(page.left, page.top, page.right, page.top + dH);
    const float u = float(page.width() / 60);
    const ui::Font font = dc.select(report_font(int(u)));
    // The header band: the title, a rule, the date, each in the band.
    const int band_y = page.top + (dH - int(u)) / 2;
    dc.text_out(page.left + int(u), band_y, report_heading(s_));
    char date[128] = "";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    if (std::strftime(date, sizeof date, "%Y/%m/%d", &local) == 0) date[0] = '\0';
    const int rule = page.left + int(0.86 * page.width());
    dc.move_to(rule, page.top);
    dc.line_to(rule, page.top + dH);
    dc.text_out(rule + int(u), band_y, date);
    page.top += dH;
    const int pitch = int(1.2 * u), y1 = page.top + int(u);
    const auto y_of = [&](int line) { return y1 + line * pitch; };
    int y_next = page.top;
    GraphPainter p(s_, 0);
    const auto valid = [&](int g) { return s_.graphValid[std::size_t(g)]; };
    switch (info.current_page) {
    default:
    case 1: {
        print_report_text(dc, fitting_report_lines(s_), page, u, y_next);
        const GraphRect area{page.left, page.right, y_next, page.bottom};
        for (int g = GRAPH_BASE_WAVE; g <= GRAPH_FOURIER; ++g)
            if (report_prints_graph(s_, g)) p.PrintGraph(dc, g, valid(g), area, u);
        break;
    }
    case 2: {
        print_report_text(dc, soil_report_lines(s_), page, u, y_next);
        const int y6 = y_of(SOIL_TABLE_LINE), table_right = page.left + int(0.6 * (page.right - page.left));
        for (int y : {y6, y6 + 3 * pitch, y6 + 3 * pitch + 5}) {
            dc.move_to(page.left, y);
            dc.line_to(table_right, y);
        }
        p.PrintGraph(dc, 6, valid(6), GraphRect{page.left, page.right, y6, page.bottom}, u);
        break;
    }
    case 3: {
        print_report_text(dc, surface_report_lines(s_), page, u, y_next);
        const GraphRect area{page.left, page.right, y_of(SURFACE_LAST_LINE) + pitch, page.bottom};
        p.PrintGraph(dc, 10, s_.NF, area, u);
        for (int g : {5, 7, 8, 9}) p.PrintGraph(dc, g, valid(g), area, u);
        break;
    }
    }
    dc.select(font);
    dc.select(brush);
    dc.select(before);
}

}  // namespace qg::app
