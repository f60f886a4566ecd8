// dynview/ui/mode_window.cpp, namespace dynview
#include "dynview/ui/mode_window.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "appkit/ui/dc_canvas.h"
#include "presenter/graphs/print_page.h"
#include "presenter/graphs/step_marker.h"
#include "dynview/ui/mode_picture.h"
#include "dynview/ui/window_parts.h"
#include "presenter/graphs/spectrum_graph.h"
#include "presenter/graphs/spectrum_numbers.h"
#include "dynview/ui/commands.h"
#include "presenter/shell/frequency_response.h"
#include "presenter/shell/modal_projection.h"
#include "presenter/shell/result_files.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/frequency_window.h"
#include "dynview/ui/graph_host.h"
#include "numeric/spectral/spectral.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"

namespace dynview {

namespace {

// Opens the mode, mode history, spectrum and frequency-response windows and holds the pictures
// that the first three show. An open function reads or computes first, reports a failure in a
// message box and returns false, and only then hands a new picture to the view inside a
// GraphWindow. The view's mode_state links the steps: choose_mode leaves a shape and a mode number
// there, and open_mode_history_window projects the loaded displacements on that shape. The
// resulting wave can then be turned into a spectrum. Dialog entries are kept in the same state for
// the next showing.
constexpr const char* NOT_OPENED = " Sorry! System did not open this file.";
constexpr const char* CANNOT_EXECUTE = "Sorry! System cannot excute this option. ";
constexpr const char* NO_MEMORY = "Sorry! Memory allocation failure.";
constexpr const char* SHAPE_NOT_READ = " ファイルが読めないか、もしくは、指定モードが間違っています。";

// The mode window: the table of the view's mode object.
class ModeTablePicture : public ScreenGraph {
public:
    // Both arguments are kept as references and must outlive the picture. Nothing is copied, so
    // options set on the view's mode object show at the next paint.
    ModeTablePicture(CDynviewmode& m, const dyn::disp::DisplayCase& files) : m_(m), files_(files) {}
    GraphPrintHead print_head() const override
    {
        GraphPrintHead h;
        h.title = m_.PrintTitle();
        auto name = [&](int kind) {
            const std::string n = files_.name(kind);
            // Keeps the name up to its first blank: "MODE.DAT  " becomes ": MODE.DAT". Without a
            // blank, find gives npos and the whole name stays.
            return ": " + n.substr(0, n.find(' '));
        };
        if (files_.input_flag(MODE_D_KIND) == 1) h.lines.push_back({"Mode file  ", name(MODE_D_KIND)});
        if (files_.input_flag(OMEG_D_KIND) == 1) h.lines.push_back({"Participation and furequency", name(OMEG_D_KIND)});
        return h;
    }
    // The mode page has no load conditions: its file lines stand at the
    // left, and the graph is fitted below them.
    void print_form(appkit::Canvas& c, PrintPageLayout& page, int client_width, int client_height,
                    const LoadCaseSummary& loads) override
    {
        (void)loads;
        const int lines = PrintLeftColumn(c, page, print_head().lines);
        appkit::PrintFrame frame;
        // The count returned for the printed file lines tells the fit how much height the head has
        // used, so the column has to be printed first.
        FitBelowHead(page, lines, 0, client_width, client_height, frame);
        print_graph(c, page, frame);
    }
    void print_graph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame) override
    {
        // Replaces the replay of the screen drawing in ScreenGraph: the mode object makes its own
        // drawing for paper.
        m_.PrintGraph(c, page, frame);
    }

private:
    void paint(appkit::Canvas& c, int width, int height) override { m_.Draw(c, width, height); }
    CDynviewmode& m_;
    const dyn::disp::DisplayCase& files_;
};

// The time history of a mode, as a wave object draws it.
class ModeHistoryPicture : public ScreenGraph, public DataOutputSource {
public:
    GraphData graph_data() const override { return wave_graph_data(wave); }
    void step(appkit::Canvas& c, int width, int height, float time) override
    {
        wave.StepMarkerTime(c, width, height, time, false);
    }
    GraphPrintHead print_head() const override
    {
        // Caption 30 is also the one that open_mode_history_window gives the window, so page and
        // window carry the same title.
        return {GetWindowCaption(30), {{"Mode number", graph_text(": %d", wave.item)}}};
    }
    CDynviewwave wave;

private:
    void paint(appkit::Canvas& c, int width, int height) override { wave.DrawWave(c, width, height); }
};

// The Fourier spectrum of a wave object's curve; the data output writes
// the rows shown of the raw and the smoothed spectrum.
class SpectrumPicture : public ScreenGraph, public DataOutputSource {
public:
    GraphData graph_data() const override
    {
        GraphData d;
        d.dt = dt;
        d.rows = points;
        d.n_fft = n_fft;
        d.axis = axis_kind;
        d.spectrum = spectrum;
        return d;
    }
    // Screen and paper both draw from this one view, so they show the same points, axis and
    // maximum.
    SpectrumView view() const
    {
        return SpectrumView{spectrum, n_fft, points, dt, max_amplitude, window_kind, axis_kind};
    }
    GraphPrintHead print_head() const override
    {
        return {"Fourier Spectrum",
                {{"The number of N", graph_text(": %5d", n_fft)},
                 {"Fold number", graph_text(": %5d", points)},
                 {"dt", graph_text(": %6.3f sec.", double(dt))}}};
    }
    void print_graph(appkit::Canvas& c, const PrintPageLayout& page, const appkit::PrintFrame& frame) override
    {
        PrintSpectrumGraph(c, page, frame, view());
    }
    CDynviewwave wave;                 // the curve analysed, for the next set-up
    // Two blocks of n_fft values each: with n_fft = 512 the raw spectrum fills 0 to 511 and the
    // smoothed one 512 to 1023. A reader needs n_fft to find the second half.
    std::vector<float> spectrum;       // 2N: raw, then smoothed
    int n_fft = 0, points = 0, window_kind = 0, axis_kind = 0;
    float dt = 0.0f, max_amplitude = 0.0f;

private:
    void paint(appkit::Canvas& c, int width, int height) override { DrawSpectrumGraph(c, width, height, view()); }
};

}  // namespace

// The slot is taken only after the counts and the table have been read, so a failed read leaves
// the window's kind, content and caption as they were. The table is loaded into the view's own
// mode object, which the new picture then refers to.
bool open_mode_table_window(Program& p, CDynviewView& v, int table_type)
{
    const dyn::ResultCase files = result_case_of(p.startup.c.files);
    std::string fault;
    const int n = CDynviewmode::GetModeCount(files, &fault);
    // A damaged file is named on the line after the message, with the
    // record and what it was to hold.
    const auto not_opened = [](const std::string& why) {
        ui::message_box(why.empty() ? std::string(NOT_OPENED) : std::string(NOT_OPENED) + "\n" + why);
    };
    if (n == -1) {
        not_opened(fault);
        return false;
    }
    CDynviewmode& m = v.mode_state.mode;
    const int status = m.LoadModeData(files, n, table_type);
    if (status == MODE_NO_MEMORY) {
        ui::message_box(NO_MEMORY);
        return false;
    }
    if (status == MODE_NOT_READ) {
        not_opened(m.fault);
        return false;
    }
    if (!v.take_slot(KIND_MODE_TABLE)) return false;
    v.set_content(std::make_unique<GraphWindow>(make_graph_host(p), v,
                                                std::make_unique<ModeTablePicture>(m, p.startup.c.files)));
    // Table 0 gets caption 9 and the other table caption 10; the same number fills the fields of
    // the status text.
    const int caption = table_type == 0 ? 9 : 10;
    v.set_caption(caption);
    v.set_status(caption, {.member = caption, .a = caption, .b = caption});
    say_unshowable(p, m.unshowable);
    return true;
}

// Changes only how the loaded table is drawn; nothing is read again. It returns false without
// asking unless the window shows a mode table whose selector is not 0.
bool participation_properties(Program& p, CDynviewView& v)
{
    (void)p;
    CDynviewmode& m = v.mode_state.mode;
    if (v.kind() != KIND_MODE_TABLE || !m.has_table() || m.selector == 0) return false;
    CDID_PARTIC dlg;
    // The dialog works on a copy, so cancelling leaves the stored choice and the graph untouched.
    dlg.choice = v.mode_state.participation;
    if (dlg.do_modal() != ui::IDOK) return false;
    v.mode_state.participation = dlg.choice;
    m.SetGraphOptions(dlg.choice.x_axis, dlg.choice.direction, dlg.choice.user_max_on, dlg.choice.user_max);
    v.invalidate();
    return true;
}

// Starts from a default choice at each showing, unlike the dialogs that reopen with their last
// entries. True means that the shape is loaded and that choice.mode_number names it, which is what
// open_mode_history_window relies on. The choice is stored before the load, so callers must go by
// the return value.
bool choose_mode(Program& p, CDynviewView& v)
{
    const dyn::ResultCase files = result_case_of(p.startup.c.files);
    CCprop dlg(files);
    dlg.choice = ModeChoice{};
    dlg.choice.run = 0;
    if (dlg.do_modal() != ui::IDOK) return false;
    ModeChoice& c = v.mode_state.choice;
    c = dlg.choice;
    const int status = v.mode_state.mode.LoadModeShape(files, p.store.node_count, c.mode_number, c.eigen_kind, c.run);
    if (status == MODE_NO_MEMORY) {
        ui::message_box(NO_MEMORY);
        return false;
    }
    if (status != MODE_LOADED) {
        ui::message_box(SHAPE_NOT_READ);
        return false;
    }
    return true;
}

// Needs two things beforehand: displacements in the store and a mode shape in the view. The first
// is reported to the user when missing; without a shape the function just returns false.
bool open_mode_history_window(Program& p, CDynviewView& v)
{
    if (!p.loaded.displacements) {
        ui::message_box(needs_steps_text(p, CANNOT_EXECUTE));
        return false;
    }
    const CDynviewmode& m = v.mode_state.mode;
    if (!m.has_shape()) return false;
    const DynResultStore& s = p.store;
    const int n = s.loaded_step_count;
    auto picture = std::make_unique<ModeHistoryPicture>();
    if (picture->wave.PrepareNodeWave(n, s.node_count, v.mode_state.choice.mode_number, 0, s.stored_step_interval, 4,
                                    {}) != PREPARED) {
        ui::message_box(NO_MEMORY);
        return false;
    }
    // The count is held at 0 or above before the conversion to an unsigned size: -1 would
    // otherwise ask for an enormous vector instead of an empty one.
    std::vector<float> history(std::size_t(std::max(n, 0)), 0.0f);
    float largest = 0.0f;
    // Fills the history with one modal coordinate per loaded step and finds the largest value,
    // which the wave then receives together with the curve.
    MODAL_COORDINATE_HISTORY(n, s.node_displacement, history, m.data, s.node_count, largest, 0);
    picture->wave.set_mode_history(history, largest, v.mode_state.choice.mode_number);
    if (!v.take_slot(KIND_GRAPH)) return false;
    v.display_mode = 0;
    v.set_content(std::make_unique<GraphWindow>(make_graph_host(p), v, std::move(picture)));
    v.set_caption(30);
    v.set_status(30, {.member = v.mode_state.choice.mode_number, .a = 30, .b = 30});
    return true;
}

// Finds the wave behind a history window, or the one that a spectrum was made from, so a spectrum
// window can be analysed again with other settings. The pointer leads into the window's picture
// and must not be used after set_content.
const CDynviewwave* mode_group_wave(const CDynviewView& v)
{
    if (auto* h = graph_picture_of<ModeHistoryPicture>(v)) return &h->wave;
    if (auto* s = graph_picture_of<SpectrumPicture>(v)) return &s->wave;
    return nullptr;
}

const std::vector<float>* spectrum_values(const CDynviewView& v)
{
    const auto* s = graph_picture_of<SpectrumPicture>(v);
    return s ? &s->spectrum : nullptr;
}

// Asks for the settings and leaves the transform to open_spectrum_window_with. A null source is
// allowed and gives the same message as a graph without a single curve.
bool open_spectrum_window(Program& p, CDynviewView& v, const CDynviewwave* source)
{
    // A story-shear or energy graph holds no single curve to transform.
    if (!source || source->graph_kind < 0 || source->graph_kind == 11) {
        ui::message_box(CANNOT_EXECUTE);
        return false;
    }
    const CDynviewwave wave = *source;
    const bool input_wave = wave.graph_kind == 0;
    CDIG_FOUR dlg;
    dlg.settings = v.mode_state.spectrum;
    // Step and length belong to the curve and are set anew over the remembered entries. Graph kind
    // 0 carries its own; the others use those of the result store.
    dlg.settings.dt = input_wave ? wave.time_step : p.store.stored_step_interval;
    dlg.settings.total_steps = input_wave ? wave.point_count : p.store.stored_step_count;
    if (dlg.do_modal() != ui::IDOK) return false;
    v.mode_state.spectrum = dlg.settings;
    return open_spectrum_window_with(p, v, wave, dlg.settings);
}

// The part without a dialog, which the screenshots call directly. It takes no slot: the window
// keeps its registration, and display_mode 1 sets the spectrum apart from the history, which uses
// 0.
bool open_spectrum_window_with(Program& p, CDynviewView& v, const CDynviewwave& source, const SpectrumSettings& set)
{
    // The source may lie in the very picture that set_content replaces below; the copy does not
    // depend on it.
    const CDynviewwave wave = source;
    const DynResultStore& s = p.store;
    const bool input_wave = wave.graph_kind == 0;
    const float dt = input_wave ? wave.time_step : s.stored_step_interval;
    const int n = input_wave ? wave.point_count : s.stored_step_count;
    int N = 0;
    num::FFT_LENGTH(set.range, N);
    auto picture = std::make_unique<SpectrumPicture>();
    try {
        // One buffer holds both results, N values each. The transform below writes the raw
        // spectrum into the first half and the smoothed one into the second.
        picture->spectrum.assign(2 * std::size_t(N), 0.0f);
    } catch (const std::exception&) {
        ui::message_box(NO_MEMORY);
        return false;
    }
    int start = spectrum_start_index(set.start_time, dt);
    // Kinds 0 and 1 have a single curve. For the others the clamp keeps the number within 0 to 3,
    // as it selects the record, the scale and the caption.
    const int curve = wave.graph_kind <= 1 ? 0 : std::clamp(set.stress_curve, 0, 3);
    const std::span<const float> all = wave.curve();
    // The curves lie one after another, n points each. With n = 1000, curve 2 starts at 2000; if
    // only 2500 values exist, the record has 500 points, and with 1500 values it is empty. Both
    // limits are needed, since subspan must not reach past the end.
    const std::size_t from = std::min(all.size(), std::size_t(curve) * std::size_t(std::max(n, 0)));
    const std::span<const float> record = all.subspan(from, std::min(all.size() - from, std::size_t(std::max(n, 0))));
    const float scale = spectrum_scale(wave.graph_kind, curve, wave.max_value, wave.second_max, wave.curve_max[curve]);
    int nfreq = 0;
    float max_amplitude = 0.0f;
    // The length passed is that of the record, not n, so a curve that was cut short is not read
    // beyond its last point.
    num::WAVE_FOURIER_SPECTRUM(dt, int(record.size()), start, N, nfreq, Vec1<const float>(record.data(), record.size()),
                               Vec1<float>(picture->spectrum.data(), std::size_t(N)),
                               Vec1<float>(picture->spectrum.data() + N, std::size_t(N)), set.window_kind, set.band,
                               max_amplitude, scale);
    picture->wave = wave;
    picture->n_fft = N;
    picture->dt = dt;
    picture->max_amplitude = max_amplitude;
    picture->window_kind = set.window_kind;
    picture->axis_kind = set.axis_kind;
    picture->points = spectrum_points_shown(N, dt, set.max_frequency);
    // Kind 0 has caption 24, kind 1 caption 25 and the rest 26 to 29 by curve: curve 2 gives 28.
    const int caption = wave.graph_kind == 0 ? 24 : wave.graph_kind == 1 ? 25 : 26 + curve;
    v.display_mode = 1;   // the graph window's Fourier spectrum
    v.set_content(std::make_unique<GraphWindow>(make_graph_host(p), v, std::move(picture)));
    v.set_caption(caption);
    return true;
}

bool open_frequency_response(Program& p, CDynviewView& v)
{
    CDig_Hw dlg;
    dlg.settings = v.mode_state.frequency;
    const int answer = dlg.run();
    // The entries are kept even when the dialog is cancelled or the settings are refused, so the
    // user finds them again at the next showing.
    v.mode_state.frequency = dlg.settings;
    if (answer != ui::IDOK) return false;
    if (const char* refusal = FrequencyRefusal(dlg.settings, p.store.node_count)) {
        ui::message_box(refusal, ui::MB_OK, "VARDO");
        return false;
    }
    return compute_frequency_response(p, v, dlg.settings);
}

// Does not check the settings itself; the command path has put them through FrequencyRefusal
// before. The curve is built apart from the window and moved into a picture only after both the
// computation and take_slot have succeeded.
bool compute_frequency_response(Program& p, CDynviewView& v, const FrequencySettings& f)
{
    FrequencyCurve curve;
    try {
        curve.resize(f.divisions);
    } catch (const std::exception&) {
        ui::message_box(NO_MEMORY);
        return false;
    }
    curve.modes_used = f.modes;
    int status = 0;
    // Any input kind other than 1 counts as 0 here, the same split that the printed head uses
    // between nodal and earthquake input.
    const int load_kind = f.input_kind == 1 ? 1 : 0;
    FREQUENCY_RESPONSE(result_case_of(p.startup.c.files), p.startup.c.files, status, curve.magnitude, curve.phase,
                       curve.period, f.load_factor, f.divisions, f.output_node, f.output_direction, f.input_node,
                       f.input_direction, load_kind, f.start_period, f.end_period, curve.modes_used);
    if (status != 0) {
        // The window keeps the curve it showed until a read succeeds.
        ui::message_box("複素固有値の情報が読めません。");
        return false;
    }
    if (!v.take_slot(KIND_FREQUENCY_RESPONSE)) return false;
    v.set_content(std::make_unique<GraphWindow>(make_graph_host(p), v, make_frequency_picture(f, std::move(curve))));
    return true;
}

// The dialog gets the window's own entries and does its work while it is open; its answer is not
// needed here.
void estimate_response(Program& p, CDynviewView& v)
{
    CDig_resp dlg(p, v.mode_state.estimate, v.mode_state.estimate_modes);
    dlg.do_modal();
}

}  // namespace dynview
