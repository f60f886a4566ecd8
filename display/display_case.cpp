#include "display/display_case.h"

#include <cmath>
#include <limits>
#include <vector>

#include "casehub/case_records.h"
#include "casehub/control_data.h"
#include "casehub/file_kinds.h"
#include "casehub/handoff.h"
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

}  // namespace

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
    c = DisplayCase{};
    title.assign(DISPLAY_TITLE_WIDTH, '\0');
    message.clear();
    int type = 0;
    std::string ctl;
    const recio::Result handoff = casehub::read_handoff_file(handoff_path, type, ctl, HANDOFF_UNIT);
    if (!handoff.ok()) {
        status = 1;
        message = "The hand-off file cannot be read: " + handoff.message;
        return;
    }
    analysis_type = type;
    const std::string path(text::rtrim(ctl));
    c.folder = casehub::case_folder_of(path);

    std::vector<std::string> records;
    const casehub::CaseFileRead read = casehub::read_case_control_file(path, records);
    if (!read.result.ok()) {
        status = 2;
        message = " エラー：コントロールファイルが存在しません。 " + read.result.message;
        return;
    }
    for (const std::string& record : records) {
        if (casehub::is_title_record(record)) {
            const std::string t = text::fixed(casehub::record_name(record), CASE_NAME_WIDTH);
            title.replace(0, t.size(), t);
            continue;
        }
        if (casehub::record_name_blank(record)) continue;
        const int k = kinds().find(casehub::record_kind(record));
        if (k == 0) continue;
        c.names[static_cast<std::size_t>(k - 1)] = text::fixed(casehub::record_name(record), CASE_NAME_WIDTH);
        c.input_flags[static_cast<std::size_t>(k - 1)] = casehub::record_flag_a(record);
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
    if (c.folder.empty()) return;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    (void)recio::try_open(DISPLAY_LOG_UNIT, sys::join_path(c.folder, "DAMMY.dat"), o);
}

void OPEN_KIND_FILE(const DisplayCase& c, const int& kind, const int& unit, int& error)
{
    const std::string name = c.name(kind);
    if (c.input_flag(kind) != 1) {
        error = 1;
        log_line(DASHES);
        log_line(name, " ファイルが入力許可されていない。--");
        log_line(DASHES);
        return;
    }
    const std::string path = c.path(kind);
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::Read;
    if (!path.empty() && recio::try_open(unit, path, o).ok()) {
        error = 0;
        log_line("");
        log_line(" ファイルをオープンします。");
        log_line(name, "--  Now this file was opened.");
        return;
    }
    error = 2;
    log_line(DASHES);
    log_line(name, "--  エラー：ファイルが存在しない。--");
    log_line(DASHES);
}

int CTL_DATA_FILE_IO(const DisplayCase& c, int kind, std::span<std::int32_t> integers, std::span<float> reals)
{
    const std::string head = " エラー：ファイル[ " + kind_text(kind) + " ]";
    if (!valid_kind(kind) || c.input_flag(kind) == -1 || text::rtrim(c.name(kind)).empty()) {
        log_line(head, "が登録されていません。");
        return -2;
    }
    if (c.input_flag(kind) != 1) {
        log_line(head, "は入力許可されていません。");
        return -3;
    }
    const casehub::ControlDataRead read = casehub::read_control_data(c.path(kind), integers, reals, CONTROL_UNIT);
    if (!read.result.ok()) {
        log_line(head, read.opened ? "が読めません。 " + read.result.message : "が存在しません。");
        return -1;
    }
    return 0;
}

namespace {

template <std::size_t NI, std::size_t NR>
struct ControlArrays {
    std::array<std::int32_t, NI + 1> i{};
    std::array<float, NR + 1> r{};
    // True when read; status 0 then, 1 after a refusal.
    bool read(const DisplayCase& c, int kind, int& status)
    {
        i[0] = static_cast<std::int32_t>(NI);
        r[0] = static_cast<float>(NR) + 0.5f;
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
    time_step = a.r[2] > 0.0f ? a.r[2] : 0.005f;
    const float steps = a.r[1] / time_step;
    // Held within int: a duration far beyond the time step has no int count.
    if (std::isnan(steps))
        step_count = 0;
    else if (steps >= static_cast<float>(std::numeric_limits<int>::max()))
        step_count = std::numeric_limits<int>::max();
    else if (steps <= static_cast<float>(std::numeric_limits<int>::min()))
        step_count = std::numeric_limits<int>::min();
    else
        step_count = static_cast<int>(steps);
    for (int k = 0; k < 3; ++k)
        wave_switches[static_cast<std::size_t>(k)] = c.input_flag(KIND_XEATHF + k) == 1 ? a.i[static_cast<std::size_t>(k + 1)] : 0;
    method = a.i[4];
    switch (method) {
    case 1: beta = 0.0f; break;
    case 3: beta = 1.0f / 6.0f; break;
    case 4: beta = 0.3025f; break;
    default: beta = 0.25f; break;
    }
    gamma = a.r[6];
    for (std::size_t k = 0; k < 3; ++k) max_accelerations[k] = a.r[3 + k];
    iterations = a.i[5];
    bound = a.r[7];
}

void READ_DOUTCL_DISPLAY(const DisplayCase& c, int& status, int& output_interval, float& output_start,
                         float& displacement_bound, int& drawing_interval)
{
    ControlArrays<22, 2> a;
    if (!a.read(c, KIND_DOUTCL, status)) return;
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
    if (!a.read(c, KIND_PERSCL, status)) return;
    origin_x = a.i[1];
    origin_y = a.i[2];
    origin_z = a.i[3];
    for (std::size_t k = 0; k < 3; ++k) {
        eye[k] = a.r[1 + k];
        target[k] = a.r[4 + k];
    }
    scale = a.r[7] == 0.0f ? 60.0f : a.r[7];
    for (std::size_t k = 0; k < 4; ++k) magnifications1[k] = a.r[8 + k];
    for (std::size_t k = 0; k < 6; ++k) magnifications2[k] = a.r[12 + k];
}

}  // namespace dyn::disp
