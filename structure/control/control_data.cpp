#include "structure/control/control_data.h"

#include <algorithm>
#include <map>
#include <optional>

#include "casehub/control_data.h"
#include "casehub/dcalcl.h"
#include "casehub/session.h"
#include "structure/casefiles/case_files.h"
#include "structure/casefiles/message_log.h"
#include "platform/text/text.h"

namespace dyn {

ControlDataImages Control_data_images;

namespace {

// Whether the last bound read failed on a file that is there but refused,
// and what its failure was.
bool last_read_refused = false;
std::map<std::string, std::string> failures;   // by kind, blanks cut

// The kind as a message names it: "scontl".
std::string quoted(const std::string& kind) { return "\"" + std::string(text::rtrim(kind)) + "\""; }

// The failure lines of a control-data read: two empty lines, then the three
// texts on one line, the kind in the middle.
void log_kind_failure(const std::string& kind, const char* tail)
{
    log_format("(//3A)", " エラー：ファイル[ ", kind, tail);
}

// The steps every reader runs: find the kind, check its entry, read the file
// into the slots. Returns 0 or the CTL_DATA_FILE_IO code; every failure is
// logged and leaves the slots as they were.
int read_kind_file(const std::string& kind_name, std::span<std::int32_t> ints, std::span<float> reals)
{
    last_read_refused = false;
    const std::string kind = text::fixed(kind_name, 6);
    std::string& last_failure = failures[std::string(text::rtrim(kind))];
    last_failure.clear();
    const int k = find_file_kind(kind);
    if (k == 0) {
        log_kind_failure(kind, " ]をオープンできません。");
        last_failure = quoted(kind) + " is not a kind of file of the case";
        return -1;
    }
    const casehub::Session session = case_session();
    const casehub::ControlRead read = session.read_control(k, ints, reals, CONTROL_UNIT);
    switch (read.status) {
    case casehub::ControlStatus::read: break;
    case casehub::ControlStatus::no_entry:
        log_kind_failure(kind, " ]が存在しません。");
        last_failure = "the case names no " + quoted(kind) + " file";
        return -2;
    case casehub::ControlStatus::not_permitted:
        log_kind_failure(kind, " ]が入力可能状態になっていません。");
        last_failure = quoted(kind) + " is not given to read in this case";
        return -3;
    case casehub::ControlStatus::not_opened:
        log_kind_failure(kind, " ]をオープンできません。");
        last_failure = session.path(k) + ": the file does not exist or cannot be opened";
        return -1;
    case casehub::ControlStatus::malformed:
        // Counts beyond the slots, or a record that is short or not numeric:
        // nothing is taken from such a file.
        log_kind_failure(kind, " ]の内容に誤りがあります。");
        log_list(read.message);
        last_read_refused = true;
        last_failure = read.message;
        return -1;
    }
    return 0;
}

// A bound reader reads into a copy of its image, so that a refused file
// leaves the image as the last good read left it.
std::optional<ControlDataImage> read_image(const char* kind_name, const ControlDataImage& image)
{
    ControlDataImage copy = image;
    if (read_kind_file(kind_name, copy.i, copy.r) != 0) return std::nullopt;
    return copy;
}

// A file that was read but whose values the reader cannot take.
void refuse_read(int& error)
{
    last_read_refused = true;
    error = 1;
}

}  // namespace

bool control_file_refused()
{
    return last_read_refused;
}

std::string control_failure_text(const std::string& kind_name)
{
    const auto f = failures.find(std::string(text::rtrim(kind_name)));
    return f != failures.end() ? f->second : std::string();
}

void note_control_refusal(const std::string& kind_name, const std::string& why)
{
    last_read_refused = true;
    const int k = find_file_kind(text::fixed(kind_name, 6));
    const std::string path = k != 0 ? case_session().path(k) : std::string();
    failures[std::string(text::rtrim(kind_name))] = (path.empty() ? quoted(kind_name) : path) + ": " + why;
}

void CTL_DATA_FILE_IO(int& result, const std::string& kind_name, std::span<std::int32_t> ints,
                      std::span<float> reals)
{
    result = read_kind_file(kind_name, ints, reals);
}

void READ_DCONTL(int& error, int& I1, double& R1, double& R2, Vec1<double> times, Vec1<double> values,
                 Vec1<std::int32_t> shape_codes, Vec1<std::int32_t> static_switches, int& I32, double& R63)
{
    error = 0;
    const std::optional<ControlDataImage> read = read_image("dcontl", Control_data_images.dcontl);
    if (!read) {
        error = 1;
        return;
    }
    const ControlDataImage& m = Control_data_images.dcontl = *read;

    I1 = m.I(1);
    R1 = m.R(1);
    R2 = m.R(2);
    const double t1 = R2;
    for (int d = 1; d <= 3; ++d) {
        bool any_code = false;
        for (int k = 1; k <= 10; ++k) {
            const std::size_t e = static_cast<std::size_t>(10 * (d - 1) + k);
            shape_codes(e) = m.I(10 * (d - 1) + 1 + k);
            times(e) = m.R(20 * (d - 1) + 2 + k);
            values(e) = m.R(20 * (d - 1) + 12 + k);
            any_code = any_code || shape_codes(e) != 0;
        }
        if (t1 == 0.0) {
            static_switches(static_cast<std::size_t>(d)) = 0;
            continue;
        }
        static_switches(static_cast<std::size_t>(d)) = any_code ? 1 : 0;
        // Breakpoints beyond the stage cannot be reached: logged and removed.
        for (int k = 1; k <= 10; ++k) {
            const std::size_t e = static_cast<std::size_t>(10 * (d - 1) + k);
            if (times(e) > t1) {
                log_format("(A,2I4,2F10.3,I4)", " static load errer ", d, k, times(e), values(e),
                           shape_codes(e));
                times(e) = 0.0;
                values(e) = 0.0;
                shape_codes(e) = 0;
            }
        }
    }
    I32 = m.I(32);
    R63 = m.R(63);
}

void READ_DCALCL(int& error, int& n_steps, double& t2, double& dt, Vec1<std::int32_t> ground_switches,
                 int& method, double& beta, double& R6, Vec1<double> ground_factors, int& I5, double& R7,
                 int& I6, Vec1<double> filter, int& I7, double& R12)
{
    error = 0;
    Control_data_images.dcalcl.r[12] = 0.0f;   // a file of 11 reals gives AN_KAKUDO 0
    const std::optional<ControlDataImage> read = read_image("dcalcl", Control_data_images.dcalcl);
    if (!read) {
        error = 1;
        return;
    }
    const ControlDataImage& m = Control_data_images.dcalcl = *read;

    const std::array<int, 3> waves{CaseFileTable.input_flag(KIND_XEATHF), CaseFileTable.input_flag(KIND_YEATHF),
                                   CaseFileTable.input_flag(KIND_ZEATHF)};
    // The static stage read from dcontl just before counts in the run's steps.
    const float t1 = Control_data_images.dcontl.r[2];
    casehub::Dcalcl<double> d;
    switch (casehub::dcalcl_items(std::span<const std::int32_t, 8>(m.i.data(), 8),
                                  std::span<const float, 13>(m.r.data(), 13), waves, d, t1)) {
    case casehub::DcalclFault::none: break;
    case casehub::DcalclFault::duration:
        log_format("(//A,E16.6)", " エラー：ファイル[ dcalcl ]の解析時間が不正です。 t2 =", m.R(1));
        refuse_read(error);
        return;
    case casehub::DcalclFault::time_step:
        log_format("(//A,E16.6,A,E16.6,A,E16.6)", " エラー：ファイル[ dcalcl ]の時間刻みが解析時間に対して小さすぎます。 dt =",
                   m.R(2), "  t1 =", t1, "  t2 =", m.R(1));
        refuse_read(error);
        return;
    case casehub::DcalclFault::method:
        // Other codes define no beta; a guessed one would run a wrong integration.
        log_format("(//A,I8)", " エラー：ファイル[ dcalcl ]の積分法の番号が不正です。", m.I(4));
        refuse_read(error);
        return;
    }
    if (std::string what; casehub::GROUND_PEAK_REFUSAL(d, m.I(0), what) != 0) {
        note_control_refusal("dcalcl", what);
        log_text(" エラー：" + control_failure_text("dcalcl"));
        refuse_read(error);
        return;
    }
    n_steps = d.steps;
    t2 = d.t2;
    dt = d.dt;
    for (std::size_t k = 1; k <= 3; ++k) {
        ground_switches(k) = d.ground[k - 1];
        ground_factors(k) = d.factors[k - 1];
    }
    method = d.method;
    beta = d.beta;
    I5 = d.iroop;
    R6 = d.gumma;
    R7 = d.eps_v;
    I6 = d.member_mass;
    for (std::size_t k = 1; k <= 4; ++k) filter(k) = d.filter[k - 1];
    I7 = d.it_analys;
    R12 = d.an_kakudo;
}

void READ_DOUTCL(int& error, int& I1, double& R1, double& R2, Vec1<std::int32_t> selected, int& I13,
                 int& I14, int& I15, int& I16, int& I17, int& strain_switch, int& I19, int& I20, int& I21,
                 int& I22, int& I18)
{
    error = 0;
    // A short file leaves the switches it does not reach at 0, not at the
    // values of an earlier case.
    std::fill_n(Control_data_images.doutcl.i.begin(), 24, 0);
    const std::optional<ControlDataImage> read = read_image("doutcl", Control_data_images.doutcl);
    if (!read) {
        error = 1;
        return;
    }
    // The step loop stores results on the steps that are multiples of the
    // interval: an interval below 1 has no such steps and cannot be divided by.
    if (read->I(1) < 1) {
        log_format("(//A,I8)", " エラー：ファイル[ doutcl ]の出力間隔が不正です。", read->I(1));
        refuse_read(error);
        return;
    }
    // The collapse limit ends the run once a step's largest displacement
    // exceeds it: 0 or below (or a file without it) would end every run at
    // its first moving step, its result files all but empty.
    if (!(read->R(2) > 0.0)) {
        log_format("(//A,E16.6)", " エラー：ファイル[ doutcl ]の崩壊判定変位が 0 以下か、ありません。",
                   static_cast<double>(read->R(2)));
        refuse_read(error);
        return;
    }
    const ControlDataImage& m = Control_data_images.doutcl = *read;

    I1 = m.I(1);
    R1 = m.R(1);
    R2 = m.R(2);
    std::int32_t count = 0;
    for (int k = 2; k <= 12; ++k) {
        if (m.I(k) == 0) continue;
        ++count;
        selected(static_cast<std::size_t>(count + 1)) = m.I(k);
    }
    selected(1) = count;
    I13 = m.I(13);
    I14 = m.I(14);
    I15 = m.I(15);
    I16 = m.I(16);
    I17 = m.I(17);
    strain_switch = 0;
    I18 = m.I(18);
    I19 = m.I(19);
    I20 = m.I(20);
    I21 = m.I(21);
    I22 = m.I(22);
}

void READ_DAMP(int& error, int& eigen_switch, int& damp_type, int& mode1, int& mode2, int& count,
               Vec1<double> first, Vec1<double> second)
{
    error = 0;
    const std::optional<ControlDataImage> read = read_image("damp", Control_data_images.damp);
    if (!read) {
        error = 1;
        return;
    }
    const ControlDataImage& m = Control_data_images.damp = *read;

    casehub::Damp d;
    const bool taken = casehub::damp_items(std::span<const std::int32_t, 6>(m.i.data(), 6),
                                           std::span<const float, 11>(m.r.data(), 11), d);
    const int room = static_cast<int>(std::min<std::size_t>(first.size(), second.size()));
    if (!taken || (d.type == 4 && d.count > room)) {
        log_format("(//A,I8)", " エラー：ファイル[ damp   ]の減衰係数の数が多すぎます。", m.I(3));
        refuse_read(error);
        return;
    }
    eigen_switch =
        CaseFileTable.input_flag(KIND_MODE_D) == 1 && CaseFileTable.input_flag(KIND_OMEG_D) == 1 ? 1 : 0;
    damp_type = d.type;
    mode1 = d.mode1;
    mode2 = d.mode2;
    if (d.count == 0) return;   // a type without ratios leaves them as they were
    // Types 1 to 3 hand out two ratios per set (the second 0 for types 1, 2).
    const std::size_t written = static_cast<std::size_t>(d.type == 4 ? d.count : 2);
    for (std::size_t j = 1; j <= written; ++j) {
        first(j) = d.first[j - 1];
        second(j) = d.second[j - 1];
    }
    count = d.count;
}

void READ_DEIGEN(int& error, int& I1, int& I2, double& R1, int& I3, int& I4, int& I6, int& I5,
                 double& R2)
{
    error = 0;
    const std::optional<ControlDataImage> read = read_image("deigen", Control_data_images.deigen);
    if (!read) {
        error = 1;
        return;
    }
    const ControlDataImage& m = Control_data_images.deigen = *read;
    I1 = m.I(1);
    I2 = m.I(2);
    R1 = m.R(1);
    I3 = m.I(3);
    I4 = m.I(4);
    I5 = m.I(5);
    I6 = m.I(6);
    R2 = m.R(2) == 0.0 ? 8.0 : m.R(2);
}

}  // namespace dyn
