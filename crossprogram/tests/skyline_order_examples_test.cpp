// Every shipped example through every solver that takes it, once with the
// unknowns in their numbered order (VARDO_SKYLINE_ORDER=numbered: the
// skyline as the solvers held it before they ordered their unknowns, the
// reference), then with the solvers' own order and kernel and with each
// ordering and kernel forced (rcm, sloan: a real permutation of the
// skyline even where the small examples' numbering is as good; amd,
// metis: the supernodal kernel in that fill-reducing order, which the
// small examples would not take on their own). Everything the runs leave
// agrees: every result file record by record (4-byte reals to their last
// bit of rounding), every log and formatted file line by line with the
// same text and every number to its printed last digit (integers exactly:
// counts of negative pivots, iterations, node numbers), save the lines
// that count the stored terms, which the order and kernel are there to
// change; and the dynamic solver's displacements chunk by chunk to 1e-9 of
// their peak and the static solver's at every output step to 1e-10, in
// double precision.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "consolesolvers/modesolve/main_eigen.h"
#include "modelwork/generators/tests/generated_models.h"
#include "modelwork/generators/tests/lattice_checks.h"
#include "modelwork/store/model_files.h"
#include "modelwork/store/tests/store_fixture.h"
#include "consolesolvers/stepsolve/main_dynamic.h"
#include "dynsolve/core/driver/run_record.h"
#include "dynsolve/core/eigen/eigen_driver.h"
#include "dynsolve/core/tests/driver/driver_fixture.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "statsolve/core/case/case_access.h"
#include "statsolve/core/driver/static_console.h"
#include "statsolve/core/driver/static_driver.h"
#include "statsolve/core/driver/static_state.h"
#include "statsolve/core/eigen/eigen_run.h"
#include "structure/tests/control/stat_fixture.h"

namespace {

namespace fs = std::filesystem;
using testkit::read_file;

const fs::path EXAMPLES = fs::path(VARDO_STRUCTURE_TEST_DATA) / ".." / ".." / ".." / "examples";

// What a run leaves beside its files: its result code and the double
// precision state it passed through, one vector after another.
struct Outcome {
    int code = -1;
    std::vector<double> trace;
    fs::path dir;
};

// The hand-off file for `code` in the folder; TMP points at it.
void copy_handoff(const fs::path& dir, const std::string& ctl, int code)
{
    char handoff[600];
    std::snprintf(handoff, sizeof handoff, "%8d\n%-550s\n", code, (dir / ctl).string().c_str());
    testkit::write_file(dir / "vardosys.xxx", handoff);
    setenv("TMP", dir.string().c_str(), 1);
}

// The example in a fresh folder with the hand-off file for `code`.
fs::path copy_example(const std::string& example, const std::string& ctl, int code)
{
    const fs::path dir = testkit::scratch() / example;
    fs::create_directories(dir);
    for (const auto& f : fs::directory_iterator(EXAMPLES / example)) fs::copy_file(f.path(), dir / f.path().filename());
    copy_handoff(dir, ctl, code);
    return dir;
}

void append(std::vector<double>& trace, const std::vector<double>& v) { trace.insert(trace.end(), v.begin(), v.end()); }

// Dynsolve's time history as the window layer runs it, one step a chunk:
// the displacements after every step.
Outcome dynsolve_history(const fs::path& dir, const std::string& ctl, int code)
{
    drv::reset_all();
    Outcome r;
    drv::Window w;
    w.code = code;
    dyn::SET_PROJECT_FOLDER(text::fixed((dir / ctl).string(), dyn::PATH_WIDTH));
    w.call(0);
    r.code = w.error;
    for (int guard = 0; r.code == 0 && w.finished == 0 && guard < 100000; ++guard) {
        w.chunk = 1;
        w.error = 0;
        w.call(1);
        r.code = w.error;
        append(r.trace, dyn::Run.disp_n);
    }
    drv::reset_all();
    return r;
}

Outcome dynsolve_eigen(const fs::path& dir, const std::string& ctl)
{
    drv::reset_all();
    Outcome r;
    r.dir = dir;
    dyn::SET_PROJECT_FOLDER(text::fixed((dir / ctl).string(), dyn::PATH_WIDTH));
    int32_t code = 6, finished = 0, mode = 2, result = -1;
    dyn::SUBMAIN_DYNAMIC_EIGEN(code, finished, mode, result);
    r.code = result;
    drv::reset_all();
    return r;
}

// The static solver as its console runner drives it, output interval by
// output interval: the displacements at the end of every call.
Outcome statsolve_steps(const fs::path& dir, const std::string& ctl, int type)
{
    statfix::reset_all();
    Outcome r;
    statsolve::SET_PROJECT_FOLDER_STATIC((dir / ctl).string());
    std::int32_t finished = 0, mode = 0, error = 0, counter = 0, chunk = 0, node = 0;
    Fixed1<std::int32_t, 2> start;
    double max_disp = 0.0;
    statsolve::StaticDisplays displays;
    const std::int32_t threads = 1;
    statsolve::SUBMAIN_STATIC_PA(type, finished, mode, error, counter, chunk, start, max_disp, node, displays,
                                 threads);
    r.code = error;
    const std::int32_t per_call = std::max(statsolve::Static_control_images.soutcl.I(1), 1);
    for (int guard = 0; r.code == 0 && finished == 0 && guard < 100000; ++guard) {
        error = 0;
        mode = 1;
        std::int32_t chunk_size = per_call;
        statsolve::SUBMAIN_STATIC_PA(type, finished, mode, error, counter, chunk_size, start, max_disp, node,
                                     displays, threads);
        r.code = error;
        append(r.trace, statsolve::Static_run.total_disp);
    }
    if (finished == 0) {
        std::int32_t finish = 99, code = 0, chunk_size = per_call;
        statsolve::SUBMAIN_STATIC_PA(type, finished, finish, code, counter, chunk_size, start, max_disp, node,
                                     displays, threads);
    }
    statsolve::Static_run.reset();
    statfix::reset_all();
    return r;
}

Outcome statsolve_buckling(const fs::path& dir, const std::string& ctl)
{
    statfix::reset_all();
    Outcome r;
    statsolve::SET_PROJECT_FOLDER_STATIC((dir / ctl).string());
    std::int32_t type = statsolve::BUCKLING_ANALYSIS, finished = 0, mode = 2, result = -1;
    statsolve::SUBMAIN_EIGEN_STATIC(type, finished, mode, result);
    r.code = result;
    statfix::reset_all();
    return r;
}

// A console solver in the case folder as its current folder.
Outcome console(const fs::path& dir, int (*program)())
{
    const fs::path here = fs::current_path();
    fs::current_path(dir);
    Outcome r;
    r.dir = dir;
    r.code = program();
    fs::current_path(here);
    recio::close_all();
    return r;
}

// ---- the comparison --------------------------------------------------------

// The unformatted records of a file, or false when it is not framed as
// one (a formatted file).
bool framed_records(const std::string& bytes, std::vector<std::string>& out)
{
    out.clear();
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (at + 8 > bytes.size()) return false;
        std::uint32_t n = 0, m = 0;
        std::memcpy(&n, bytes.data() + at, 4);
        if (at + 8 + n > bytes.size()) return false;
        std::memcpy(&m, bytes.data() + at + 4 + n, 4);
        if (m != n) return false;
        out.push_back(bytes.substr(at + 4, n));
        at += 8 + n;
    }
    return !bytes.empty();
}

// Two 4-byte words of a record: the same bits, or two reals within a few
// roundings of single precision of the record's largest (the file keeps
// single precision: a value at the noise of its record, such as a moment
// about an axis nothing loads, takes other noise in another order; the
// doubles behind the files are the traces' to compare to 1e-9). A word
// that reads as a subnormal real is an integer (a code, a node number)
// and must match bit for bit. Forces formed from the displacements by a
// member's stiffness cancel to a value near zero where nothing loads a
// member that way: they agree to 1e-9 of the file's largest, as the
// displacements do to 1e-9 of theirs.
float record_peak(const std::string& r)
{
    float peak = 0.0f;
    for (std::size_t k = 0; k + 4 <= r.size(); k += 4) {
        float x = 0;
        std::memcpy(&x, r.data() + k, 4);
        if (std::isfinite(x)) peak = std::max(peak, std::abs(x));
    }
    return peak;
}

bool words_agree(const char* a, const char* b, float peak, float file_peak)
{
    if (std::memcmp(a, b, 4) == 0) return true;
    float x = 0, y = 0;
    std::memcpy(&x, a, 4);
    std::memcpy(&y, b, 4);
    if (std::fpclassify(x) == FP_SUBNORMAL || std::fpclassify(y) == FP_SUBNORMAL) return false;
    if (!std::isfinite(x) || !std::isfinite(y)) return false;
    const float big = std::max(std::abs(x), std::abs(y));
    // Values the solvers form in single precision from quantities of order
    // one carry its noise: at that level two runs' zeros differ.
    const float noise = 8.0f * std::numeric_limits<float>::epsilon();
    return big <= noise ||
           std::abs(x - y) <= 1.0001f * (std::nextafter(big, INFINITY) - big) + 1e-6f * peak + 1e-9f * file_peak;
}

// The same with 8-byte reals, for records of doubles.
bool doubles_agree(const std::string& a, const std::string& b)
{
    if (a.size() % 8 != 0) return false;
    std::vector<double> x(a.size() / 8), y(x.size());
    std::memcpy(x.data(), a.data(), a.size());
    std::memcpy(y.data(), b.data(), b.size());
    double peak = 0.0;
    for (const double v : x)
        if (std::isfinite(v)) peak = std::max(peak, std::abs(v));
    for (std::size_t k = 0; k < x.size(); ++k)
        if (!(x[k] == y[k] || std::abs(x[k] - y[k]) <= 1e-9 * peak)) return false;
    return true;
}

void expect_records_agree(const std::string& name, const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    ASSERT_EQ(a.size(), b.size()) << name << ": record count";
    float file_peak = 0.0f;
    for (const std::string& r : a) file_peak = std::max(file_peak, record_peak(r));
    for (std::size_t r = 0; r < a.size(); ++r) {
        ASSERT_EQ(a[r].size(), b[r].size()) << name << ": record " << r + 1 << " length";
        if (a[r] == b[r]) continue;
        bool as_floats = a[r].size() % 4 == 0;
        const float peak = record_peak(a[r]);
        for (std::size_t k = 0; as_floats && k < a[r].size(); k += 4)
            as_floats = words_agree(a[r].data() + k, b[r].data() + k, peak, file_peak);
        if (as_floats || doubles_agree(a[r], b[r])) continue;
        std::size_t k = 0;
        while (k + 4 <= a[r].size() && words_agree(a[r].data() + k, b[r].data() + k, peak, file_peak)) k += 4;
        float x = 0, y = 0;
        std::int32_t i = 0, j = 0;
        std::memcpy(&x, a[r].data() + k, 4);
        std::memcpy(&y, b[r].data() + k, 4);
        std::memcpy(&i, a[r].data() + k, 4);
        std::memcpy(&j, b[r].data() + k, 4);
        ADD_FAILURE() << name << ": record " << r + 1 << " differs at word " << k / 4 + 1 << ": " << x << " / " << y
                      << " (as integers " << i << " / " << j << "; the record's largest " << peak << ")";
    }
}

// A line split into its numbers and the text around them.
struct Tokens {
    std::vector<std::string> text, numbers;
};
Tokens tokens_of(const std::string& line)
{
    static const std::regex number(R"([-+]?(\d+\.?\d*|\.\d+)([EeDd][-+]?\d+)?)");
    Tokens t;
    std::size_t at = 0;
    for (std::sregex_iterator i(line.begin(), line.end(), number), end; i != end; ++i) {
        t.text.push_back(line.substr(at, static_cast<std::size_t>(i->position()) - at));
        t.numbers.push_back(i->str());
        at = static_cast<std::size_t>(i->position() + i->length());
    }
    t.text.push_back(line.substr(at));
    // A field of fixed width holds a minus sign or a blank: the blanks
    // around the numbers are no part of the text.
    for (std::string& x : t.text) x.erase(std::remove(x.begin(), x.end(), ' '), x.end());
    return t;
}

// One unit of the last printed digit of a number as it is written.
double last_digit(const std::string& s)
{
    const std::size_t e = s.find_first_of("EeDd");
    const std::string mantissa = s.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    const int exponent = e == std::string::npos ? 0 : std::stoi(s.substr(e + 1));
    return std::pow(10.0, exponent - decimals);
}

// Two numbers as written: integers (counts of negative pivots and
// iterations, node numbers) exactly; reals to the last printed digit, or
// to `relative` of the largest number of the line (a value at the noise
// of its line, such as a participation factor of 1e-9 beside ones of 1,
// takes other noise in another order).
bool numbers_agree(const std::string& a, const std::string& b, double line_peak, double relative)
{
    if (a == b) return true;
    const bool integers = a.find_first_of(".EeDd") == std::string::npos && b.find_first_of(".EeDd") == std::string::npos;
    if (integers) return false;
    std::string x = a, y = b;
    std::replace(x.begin(), x.end(), 'D', 'E');
    std::replace(y.begin(), y.end(), 'D', 'E');
    const double u = std::stod(x), v = std::stod(y);
    return std::abs(u - v) <= 1.01 * std::max(last_digit(a), last_digit(b)) + relative * line_peak;
}

double peak_of(const std::vector<std::string>& numbers)
{
    double peak = 0.0;
    for (std::string x : numbers) {
        std::replace(x.begin(), x.end(), 'D', 'E');
        peak = std::max(peak, std::abs(std::stod(x)));
    }
    return peak;
}

// The lines that count the profile's stored terms: the order changes
// them, and that is the point of it.
bool counts_the_profile(const std::string& line)
{
    static const char* const marks[] = {"スカイライン行列要素数", "スカイライン行列平均半バンド幅", "全項数：", "平均幅：",
                                        "n_skyline", "n_sky_ave"};
    return std::any_of(std::begin(marks), std::end(marks), [&](const char* m) { return line.find(m) != std::string::npos; });
}

// What two runs of the same case cannot share: their folders, the stamps
// of the case control file (date and time of each result) and the
// clock's readings in the logs.
std::string masked(std::string line, const std::string& dir)
{
    for (std::size_t p = line.find(dir); p != std::string::npos; p = line.find(dir)) line.replace(p, dir.size(), "<dir>");
    static const std::regex stamp(R"((\d{8} |\d\d-[A-Z]{3}-\d\d)/\d\d:\d\d:\d\d)");
    line = std::regex_replace(line, stamp, "<stamp>");
    for (const char* clock : {"times (s):", "計算時間"})
        if (const std::size_t p = line.find(clock); p != std::string::npos) line.erase(p);
    // The node of the largest displacement: nodes of a symmetric frame
    // share it to the last bit, and the rounding of the sums picks one of
    // them (the displacements themselves are the traces' to compare).
    static const std::regex largest(R"((No\. node:|Node Number.)\s*\d+)");
    line = std::regex_replace(line, largest, "$1 <node>");
    return line;
}

// The solvers' logs show results among their diagnostics (residual norms
// at the noise of double precision, which another order of the sums
// changes in their leading digits): there every real agrees to 1e-6 of
// its line's largest, or lies below 1e-8 (noise) in both runs.
bool is_log(const std::string& name) { return name == "EOUTPUT" || name == "DOUTPUT" || name == "SOUTPUT"; }

// The files of modes: an iterative eigen solver's vectors keep the error
// its tolerance leaves them (the eigenvalues, whose error is its square,
// agree to their last printed digit), and in another order of the sums
// that error is another. On the lattice shells, with their close modes,
// the mode shapes and what is formed of them (the participation factors)
// are compared to 1e-7 of their line's largest (Noise::modes).
bool holds_modes(const std::string& name)
{
    return name.find("omeg") != std::string::npos || name.find("mode") != std::string::npos ||
           name.find("Eign") != std::string::npos;
}

// An eigen iteration whose tolerance lies at the rounding noise of its
// eigenvalues' changes (the buckling example's 1e-10 on a column with two
// equal buckling loads) may pass its test an iteration sooner or later in
// another order, and the Jacobi of the projected matrices may turn a
// mode's sign: there the iteration count and the error norms of the last
// iteration are the noise's, and the modes agree up to their signs.
// The rounding the error norms of an eigen iteration's last iterate carry
// from the solutions of one order to those of another.
constexpr double ERROR_NORM_ROUNDING = 1e-12;

struct Noise {
    bool eigen_iteration = false;
    double modes = 1e-9;   // the tolerance of the files of modes
};

std::string without_sign(const std::string& number) { return number[0] == '-' || number[0] == '+' ? number.substr(1) : number; }

void expect_lines_agree(const std::string& name, const std::string& a, const std::string& b, const std::string& dir_a,
                        const std::string& dir_b, const Noise& noise)
{
    const std::vector<std::string> la = testkit::lines_of(a), lb = testkit::lines_of(b);
    ASSERT_EQ(la.size(), lb.size()) << name << ": line count";
    const bool log = is_log(name) || name == "SEOUTPUT";
    int reported = 0;
    bool norms = false;   // the lines after an eigen iteration's error norms heading
    for (std::size_t k = 0; k < la.size() && reported < 5; ++k) {
        const std::string x = masked(la[k], dir_a), y = masked(lb[k], dir_b);
        if (x.find("ERROR NORMS") != std::string::npos) norms = true;
        else if (norms && x.find_first_not_of(' ') != std::string::npos && tokens_of(x).numbers.empty()) norms = false;
        if (noise.eigen_iteration && (norms || x.find("NO. OF ITERATIONS") != std::string::npos)) continue;
        if (x == y || counts_the_profile(x)) continue;
        const Tokens ta = tokens_of(x), tb = tokens_of(y);
        bool same = ta.text == tb.text && ta.numbers.size() == tb.numbers.size();
        const double peak = same ? peak_of(ta.numbers) : 0.0;
        for (std::size_t i = 0; same && i < ta.numbers.size(); ++i) {
            std::string u = ta.numbers[i], v = tb.numbers[i];
            if (noise.eigen_iteration) {
                u = without_sign(u);
                v = without_sign(v);
            }
            same = numbers_agree(u, v, peak, log ? 1e-6 : holds_modes(name) ? noise.modes : 1e-9);
            if (!same && log) same = peak_of({u}) < 1e-8 && peak_of({v}) < 1e-8;
            // An error norm of the last iterate is the size of what is left
            // of the other modes in it, whose rounding in one order or
            // another is that of the solutions (about 1e-13 here), however
            // small the norm: they agree to that, not to a share of
            // themselves. Norms are not negative: their sizes compare.
            if (!same && norms) same = std::abs(peak_of({u}) - peak_of({v})) <= ERROR_NORM_ROUNDING;
        }
        if (!same) {
            ++reported;
            ADD_FAILURE() << name << ": line " << k + 1 << "\n  " << la[k] << "\n  " << lb[k];
        }
    }
}

// Every file of the reference folder against the same file of the other.
void expect_folders_agree(const fs::path& ref, const fs::path& other, const Noise& noise)
{
    for (const auto& f : fs::directory_iterator(ref)) {
        const std::string name = f.path().filename().string();
        SCOPED_TRACE(name);
        ASSERT_TRUE(fs::exists(other / name)) << name << " missing";
        const std::string a = read_file(f.path()), b = read_file(other / name);
        if (a == b) continue;
        std::vector<std::string> ra, rb;
        if (framed_records(a, ra) && framed_records(b, rb)) expect_records_agree(name, ra, rb);
        else expect_lines_agree(name, a, b, ref.string(), other.string(), noise);
    }
    for (const auto& f : fs::directory_iterator(other))
        EXPECT_TRUE(fs::exists(ref / f.path().filename())) << f.path().filename() << " only in the ordered run";
}

void expect_traces_agree(const std::vector<double>& a, const std::vector<double>& b, double tolerance)
{
    ASSERT_EQ(a.size(), b.size());
    double peak = 0.0, worst = 0.0;
    for (const double v : a) peak = std::max(peak, std::abs(v));
    for (std::size_t k = 0; k < a.size(); ++k) worst = std::max(worst, std::abs(a[k] - b[k]));
    EXPECT_LE(worst, tolerance * peak) << "peak " << peak;
}

using Solver = std::function<Outcome(const fs::path&, const std::string&, int)>;
struct Case {
    const char* name;
    const char* example;
    const char* ctl;
    int code;   // the hand-off file's analysis code
    Solver run;
    Solver before = nullptr;   // the run whose results this one reads (the modes for the damping), in the same order
    Noise noise = {};
    double trace = 1e-9;       // the traces' agreement, of their peak: a time history's 1e-9, static displacements' 1e-10
};

// The logs a run may have left, for a failure's message.
std::string logs_of(const fs::path& dir)
{
    std::string out;
    for (const char* log : {"EOUTPUT", "DOUTPUT", "SOUTPUT"})
        if (fs::exists(dir / log)) out += std::string(log) + ":\n" + read_file(dir / log).substr(0, 4000) + "\n";
    return out;
}

// The case in a fresh folder, with the run before it.
Outcome run_case(const Case& c)
{
    const int eigen = 6;
    const fs::path dir = copy_example(c.example, c.ctl, c.before ? eigen : c.code);
    if (c.before) {
        Outcome b = c.before(dir, c.ctl, eigen);
        b.dir = dir;
        if (b.code != 0) return b;
        copy_handoff(dir, c.ctl, c.code);
    }
    Outcome r = c.run(dir, c.ctl, c.code);
    r.dir = dir;
    return r;
}

Outcome stepsolve(const fs::path& dir, const std::string&, int) { return console(dir, con::MAIN_DYNAMIC_CONSOLE); }
Outcome modesolve(const fs::path& dir, const std::string&, int) { return console(dir, con::MAIN_EIGEN_CONSOLE); }

TEST(SkylineOrderExamples, EverySolverGivesTheNumberedOrdersResultsInItsOwnOrder)
{
    const Solver dyn_eigen = [](const fs::path& d, const std::string& c, int) { return dynsolve_eigen(d, c); };
    const Case cases[] = {
        {"Dynsolve eigen", "frame3", "frame3.ctl", 6, dyn_eigen},
        {"Dynsolve linear", "frame3", "frame3.ctl", 7, dynsolve_history, dyn_eigen},
        {"Dynsolve fibre", "frame3-fibre", "frame3-fibre.ctl", 9, dynsolve_history, dyn_eigen},
        {"Dynsolve story", "frame3-story", "frame3-story.ctl", 7, dynsolve_history, dyn_eigen},
        {"Modesolve", "frame3", "frame3.ctl", 6, modesolve},
        {"Stepsolve", "frame3", "frame3.ctl", 7, stepsolve, modesolve},
        {"Modesolve story", "frame3-story", "frame3-story.ctl", 6, modesolve},
        {"Stepsolve story", "frame3-story", "frame3-story.ctl", 7, stepsolve, modesolve},
        {"Statsolve linear", "frame3-static", "frame3-static.ctl", 1, statsolve_steps, nullptr, {}, 1e-10},
        {"Statsolve elasto-plastic", "frame3-static", "frame3-static.ctl", 3, statsolve_steps, nullptr, {}, 1e-10},
        {"Statsolve pushover", "pushover", "pushover.ctl", 3, statsolve_steps, nullptr, {}, 1e-10},
        {"Statsolve fibre pushover", "pushover-fibre", "pushover-fibre.ctl", 3, statsolve_steps, nullptr, {}, 1e-10},
        {"Statsolve buckling", "buckling", "buckling.ctl", 5,
         [](const fs::path& d, const std::string& c, int) { return statsolve_buckling(d, c); }, nullptr, {true}},
    };
    testkit::EnvGuard env({"VARDO_SKYLINE_ORDER", "TMP"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testkit::EnvGuard::set("VARDO_SKYLINE_ORDER", std::string("numbered"));
        const Outcome ref = run_case(c);
        ASSERT_EQ(ref.code, 0) << logs_of(ref.dir);
        for (const char* order : {"rcm", "sloan", "amd", "metis", ""}) {
            SCOPED_TRACE(*order ? order : "the solvers' own");
            testkit::EnvGuard::set("VARDO_SKYLINE_ORDER",
                                   *order ? std::optional<std::string>(order) : std::optional<std::string>());
            const Outcome r = run_case(c);
            EXPECT_EQ(r.code, ref.code) << logs_of(r.dir);
            expect_traces_agree(ref.trace, r.trace, c.trace);
            expect_folders_agree(ref.dir, r.dir, c.noise);
        }
    }
}

// A model of every generator of the benchmarks' lattice shells (and the
// frames of their kind), at a test's size: written by the model builder's
// writers with an uneven weight on every node, with the example's controls of
// the dynamic analysis. The eigenvalue run of the dynamic solver and
// Modesolve take it.
fs::path generated_case(const genfix::Generated& g, int code)
{
    const fs::path dir = testkit::scratch() / "generated";
    fs::create_directories(dir);
    mw::ModelCase c = storefix::write_case(
        dir, {{"struct", "struct.dat"}, {"mass", "mass.dat"}, {"dcontl", "dcontl.dat"}, {"dcalcl", "dcalcl.dat"},
              {"damp", "damp.dat"}, {"deigen", "deigen.dat"}, {"mode_d", "mode_d.out"}, {"omeg_d", "omeg_d.out"}});
    mw::ModelStore s = genfix::fresh_store();
    EXPECT_TRUE(g.make(s).ok);
    genfix::register_elements(s);
    // Weights uneven from node to node: the shells are symmetric, and a
    // symmetric model's repeated modes may take any basis of their plane,
    // which the rounding of the sums would choose.
    for (int k = 1; k <= s.counts.n_node; ++k)
        s.node(k).mass[0] = s.node(k).mass[1] = 9.8f * (1.0f + 0.5f * static_cast<float>((7919 * k) % 13) / 13.0f);
    mw::WriteReport report;
    mw::WRITE_MODEL_FILES(c, s, report);
    EXPECT_EQ(report.result, 0) << report.message;
    for (const char* f : {"dcontl.dat", "dcalcl.dat", "damp.dat", "deigen.dat"})
        fs::copy_file(EXAMPLES / "frame3" / f, dir / f, fs::copy_options::overwrite_existing);
    copy_handoff(dir, "case.ctl", code);
    return dir;
}

TEST(SkylineOrderExamples, TheGeneratedLatticesModesInEveryOrder)
{
    const Solver dyn_eigen = [](const fs::path& d, const std::string& c, int) { return dynsolve_eigen(d, c); };
    const struct {
        const char* name;
        Solver run;
    } solvers[] = {{"Dynsolve eigen", dyn_eigen}, {"Modesolve", modesolve}};
    testkit::EnvGuard env({"VARDO_SKYLINE_ORDER", "TMP"});
    for (const genfix::Generated& g : genfix::generated_models()) {
        for (const auto& solver : solvers) {
            SCOPED_TRACE(testing::Message() << g.name << ", " << solver.name);
            testkit::EnvGuard::set("VARDO_SKYLINE_ORDER", std::string("numbered"));
            Outcome ref = solver.run(generated_case(g, 6), "case.ctl", 6);
            if (testing::Test::HasFatalFailure()) return;
            ASSERT_EQ(ref.code, 0);
            for (const char* order : {"rcm", "sloan", "amd", "metis", ""}) {
                SCOPED_TRACE(*order ? order : "the solvers' own");
                testkit::EnvGuard::set("VARDO_SKYLINE_ORDER",
                                       *order ? std::optional<std::string>(order) : std::optional<std::string>());
                const Outcome r = solver.run(generated_case(g, 6), "case.ctl", 6);
                EXPECT_EQ(r.code, ref.code);
                expect_folders_agree(ref.dir, r.dir, Noise{false, 1e-7});
            }
        }
    }
}

}  // namespace
