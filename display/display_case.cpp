/*
 * Loads the display's case from the hand-off file and opens or reads the case's files by kind
 * number. A load runs a casehub session and copies its folder, names and input flags into a
 * DisplayCase; later calls rebuild a short-lived session from that case. The control readers at
 * the end go through CTL_DATA_FILE_IO with fixed-size arrays and hand values out only after the
 * file was accepted. Failures after the load go to the display log, which needs the case folder;
 * the load itself returns its message as text.
 */
#include "display/display_case.h"

#include <tuple>
#include <vector>

#include "casehub/case_records.h"
#include "casehub/control_data.h"
#include "casehub/file_kinds.h"
#include "casehub/dcalcl.h"
#include "casehub/handoff.h"
#include "casehub/session.h"
#include "display/display_log.h"
#include "platform/recio/recio.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

namespace dyn::disp {

namespace {

inline constexpr int HANDOFF_UNIT = 12;
inline constexpr int CONTROL_UNIT = 7;

const casehub::KindTable& kinds()
{
    return casehub::dynsolve_kind_table();
}

bool valid_kind(int kind)
{
    return kind >= 1 && kind <= CASE_KIND_COUNT;
}

const std::string DASHES(50, '-');

// Kinds count from 1 and the arrays from 0, so kind 57 takes names[56]. The session is returned by
// value and shares no state with the case: changes made to it do not come back.
casehub::Session session_of(const DisplayCase& c)
{
    casehub::Session s(kinds());
    s.folder = c.folder;
    for (int k = 1; k <= CASE_KIND_COUNT; ++k) {
        casehub::SessionEntry& e = s.entry(k);
        e.name = c.names[static_cast<std::size_t>(k - 1)];
        e.flag_a = c.input_flags[static_cast<std::size_t>(k - 1)];
    }
    return s;
}

}  // namespace

// The in-class initialisers leave empty names and flags of 0, and 0 would mean refused, so both
// arrays are filled with their absent values here.
DisplayCase::DisplayCase()
{
    names.fill(std::string(CASE_NAME_WIDTH, ' '));
    input_flags.fill(-1);
}

int DisplayCase::input_flag(int kind) const
{
    return valid_kind(kind) ? input_flags[static_cast<std::size_t>(kind - 1)] : -1;
}

std::string DisplayCase::name(int kind) const
{
    return valid_kind(kind) ? names[static_cast<std::size_t>(kind - 1)] : std::string(CASE_NAME_WIDTH, ' ');
}

std::string DisplayCase::path(int kind) const
{
    return casehub::kind_file_path(folder, name(kind));
}

std::string kind_text(int kind)
{
    return kinds().kind_field(kind);
}

void load_case_from_handoff(const std::string& handoff_path, std::string& title, int& analysis_type,
                            DisplayCase& c, int& status, std::string& message)
{
    // Clearing comes first, so that a failed load cannot leave names or flags of an earlier case
    // behind.
    c = DisplayCase{};
    title.assign(DISPLAY_TITLE_WIDTH, '\0');
    message.clear();
    casehub::Session s(kinds());
    const recio::Result handoff = s.read_handoff(handoff_path, HANDOFF_UNIT);
    if (!handoff.ok()) {
        status = 1;
        message = "The hand-off file cannot be read: " + handoff.message;
        return;
    }
    analysis_type = s.analysis_type;
    const casehub::CaseLoad load = s.load();
    // The folder is handed over before the load result is looked at, so a case whose control file
    // fails still carries the folder the session found, which OPEN_DISPLAY_LOG needs.
    c.folder = s.folder;
    if (!load.result.ok()) {
        status = 2;
        // A file that is there but not whole (cut short, run on past its
        // count) is no missing file: the heading says which it is, the next
        // line the file and what is wrong, as the other programs say it.
        const std::string missing = s.control_path.empty() ? load.result.message : s.control_path + ": no such file";
        message = load.missing ? " エラー：コントロールファイルが存在しません。\n" + missing
                               : "The case control file cannot be read:\n" + load.result.message;
        return;
    }
    // Only the first 50 of the 56 bytes are replaced; the last six stay zero.
    if (s.title_record != 0) {
        const std::string t = text::fixed(s.title, CASE_NAME_WIDTH);
        title.replace(0, t.size(), t);
    }
    for (int k = 1; k <= CASE_KIND_COUNT; ++k) {
        const casehub::SessionEntry& e = s.entry(k);
        // A kind without a record keeps the blank name and the flag -1 from the constructor.
        if (e.record == 0) continue;
        c.names[static_cast<std::size_t>(k - 1)] = e.name;
        c.input_flags[static_cast<std::size_t>(k - 1)] = e.flag_a;
    }
    status = 0;
}

void LOAD_CASE_FOR_DISPLAY(std::string& title, int& analysis_type, DisplayCase& c, int& status,
                           std::string& message)
{
    load_case_from_handoff(casehub::handoff_file_path(), title, analysis_type, c, status, message);
}

void OPEN_DISPLAY_LOG(const DisplayCase& c)
{
    // Without a folder there is no place for the log, and the unit stays as it is.
    if (c.folder.empty()) return;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    (void)recio::try_open(DISPLAY_LOG_UNIT, sys::join_path(c.folder, "DAMMY.dat"), o);
}

void OPEN_KIND_FILE(const DisplayCase& c, const int& kind, const int& unit, int& error)
{
    // The name is only for the log lines; the session decides by itself whether the kind may be
    // opened. For a kind outside 1..100 the name is 50 blanks.
    const std::string name = c.name(kind);
    switch (session_of(c).open_kind(kind, unit)) {
    case casehub::KindOpen::opened:
        error = 0;
        log_line("");
        log_line(" ファイルをオープンします。");
        log_line(name, "--  Now this file was opened.");
        return;
    case casehub::KindOpen::not_permitted:
        error = 1;
        log_line(DASHES);
        log_line(name, " ファイルが入力許可されていない。--");
        log_line(DASHES);
        return;
    case casehub::KindOpen::failed:
        error = 2;
        log_line(DASHES);
        log_line(name, "--  エラー：ファイルが存在しない。--");
        log_line(DASHES);
        return;
    }
}

int CTL_DATA_FILE_IO(const DisplayCase& c, int kind, std::span<std::int32_t> integers, std::span<float> reals)
{
    const std::string head = " エラー：ファイル[ " + kind_text(kind) + " ]";
    // The session writes straight into the caller's arrays; the switch below only turns its status
    // into a return code and a log line. A file that does not open and one that is malformed share
    // -1, so only the log tells them apart.
    const casehub::ControlRead read = session_of(c).read_control(kind, integers, reals, CONTROL_UNIT);
    switch (read.status) {
    case casehub::ControlStatus::read: return 0;
    case casehub::ControlStatus::no_entry: log_line(head, "が登録されていません。"); return -2;
    case casehub::ControlStatus::not_permitted: log_line(head, "は入力許可されていません。"); return -3;
    case casehub::ControlStatus::not_opened: log_line(head, "が存在しません。"); return -1;
    case casehub::ControlStatus::malformed: log_line(head, "が読めません。 " + read.message); return -1;
    }
    return -1;
}

namespace {

// Arrays one longer than their item counts, so that a.i[1] and a.r[1] are the I(1) and R(1) of the
// file descriptions.
template <std::size_t NI, std::size_t NR>
struct ControlArrays {
    std::array<std::int32_t, NI + 1> i{};
    std::array<float, NR + 1> r{};
    // True when read; status 0 then, 1 after a refusal.
    bool read(const DisplayCase& c, int kind, int& status)
    {
        // Element 0 holds the item count before the read. For ControlArrays<32, 63> that is 32 and
        // 63.5; the half keeps a truncation to integer at 63.
        i[0] = static_cast<std::int32_t>(NI);
        r[0] = static_cast<float>(NR) + 0.5f;
        // The separate negative codes all become 1 here; the reason is left in the log.
        status = CTL_DATA_FILE_IO(c, kind, i, r) == 0 ? 0 : 1;
        return status == 0;
    }
};

}  // namespace

void READ_DCONTL_DISPLAY(const DisplayCase& c, int& status, int& imperfection_switch,
                         float& imperfection_amplitude, float& first_stage_time)
{
    ControlArrays<32, 63> a;
    if (!a.read(c, KIND_DCONTL, status)) return;
    imperfection_switch = a.i[1];
    imperfection_amplitude = a.r[1];
    first_stage_time = a.r[2];
}

void READ_DCALCL_DISPLAY(const DisplayCase& c, int& status, int& step_count, float& time_step,
                         std::array<int, 3>& wave_switches, int& method, float& beta, float& gamma,
                         std::array<float, 3>& max_accelerations, int& iterations, float& bound)
{
    ControlArrays<7, 12> a;
    if (!a.read(c, KIND_DCALCL, status)) return;
    const std::array<int, 3> waves{c.input_flag(KIND_XEATHF), c.input_flag(KIND_YEATHF), c.input_flag(KIND_ZEATHF)};
    casehub::Dcalcl<float> d;
    // The items go into a local record first, so a fault found here changes status and no other
    // output.
    if (casehub::dcalcl_items<float>(a.i, a.r, waves, d) != casehub::DcalclFault::none) {
        status = 1;
        return;
    }
    std::tie(step_count, method, iterations) = std::tuple(d.steps, d.method, d.iroop);
    std::tie(time_step, beta, gamma, bound) = std::tuple(d.dt, d.beta, d.gumma, d.eps_v);
    wave_switches = d.ground;
    max_accelerations = d.factors;
}

void READ_DOUTCL_DISPLAY(const DisplayCase& c, int& status, int& output_interval, float& output_start,
                         float& displacement_bound, int& drawing_interval)
{
    ControlArrays<22, 2> a;
    if (!a.read(c, KIND_DOUTCL, status)) return;
    // An interval of 0 or below becomes 1, so a caller can divide by it or step with it.
    output_interval = a.i[1] > 0 ? a.i[1] : 1;
    output_start = a.r[1];
    displacement_bound = a.r[2];
    drawing_interval = a.i[11];
}

void READ_PERSCL(const DisplayCase& c, int& origin_x, int& origin_y, int& origin_z,
                 std::array<float, 3>& eye, std::array<float, 3>& target, float& scale,
                 std::array<float, 4>& magnifications1, std::array<float, 6>& magnifications2)
{
    ControlArrays<3, 17> a;
    int status = 0;
    // The status stays local: a caller cannot tell from the outputs alone that the read was
    // refused and must have set its defaults before the call.
    if (!a.read(c, KIND_PERSCL, status)) return;
    origin_x = a.i[1];
    origin_y = a.i[2];
    origin_z = a.i[3];
    for (std::size_t k = 0; k < 3; ++k) {
        eye[k] = a.r[1 + k];
        target[k] = a.r[4 + k];
    }
    // Only an exact zero is replaced; a negative scale passes through as read.
    scale = a.r[7] == 0.0f ? 60.0f : a.r[7];
    // The two groups follow each other without a gap: R(8) to R(11), then R(12) to R(17), the last
    // item the array holds.
    for (std::size_t k = 0; k < 4; ++k) magnifications1[k] = a.r[8 + k];
    for (std::size_t k = 0; k < 6; ++k) magnifications2[k] = a.r[12 + k];
}

}  // namespace dyn::disp
