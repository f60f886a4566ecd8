/*
 * Keeps the table of a case's files, read from its case control file, in the global CaseFiles and
 * serves the console solvers from it. CTL_REGISTRY_IO_CON fills the table and has to run before
 * the functions that take names and flags from it. Those that read or open a file build a fresh
 * casehub session from the table, so a flag or description changed there counts from the next call
 * on. Result files are opened by flcheck and then kept or deleted by close_result_files. Their
 * descriptions are stamped or cleared in the table alone, and reach the disk when the registry
 * call is made with mode 1.
 */
#include "consolesolvers/common/casefiles.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

#include "casehub/case_records.h"
#include "casehub/control_data.h"
#include "casehub/dcalcl.h"
#include "casehub/handoff.h"
#include "casehub/session.h"
#include "consolesolvers/common/log.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

namespace con {

CaseTable CaseFiles;
ResultUnits result_units;

std::string trimmed(const std::string& field)
{
    return std::string(text::trim(field));
}

const casehub::KindTable& console_kinds()
{
    // Built at the first call and const from then on; the lambda is what allows a changed copy of
    // casehub's table to be stored as const.
    static const casehub::KindTable table = [] {
        casehub::KindTable t = casehub::FileKindTable;
        t.set_kind(19, "bound2");
        t.set_kind(20, "elemnt");
        // Sixteen kinds (66 to 70, 74 to 83 and 100) share the name "dmm", so the name alone does
        // not tell them apart; work with them by number.
        for (int k = 66; k <= 70; ++k) t.set_kind(k, "dmm");
        for (int k = 74; k <= 83; ++k) t.set_kind(k, "dmm");
        t.set_kind(100, "dmm");
        return t;
    }();
    return table;
}

// A snapshot by value: what a caller changes in the session does not come back into CaseFiles, and
// has to be copied there as the load in CTL_REGISTRY_IO_CON does.
casehub::Session case_session()
{
    casehub::Session s(console_kinds());
    s.folder = CaseFiles.folder;
    s.records = CaseFiles.records;
    // A table without records passes for a case not loaded.
    s.loaded = !CaseFiles.records.empty();
    s.title = CaseFiles.title;
    for (int k = 1; k <= KIND_COUNT; ++k) {
        const CaseFileEntry& c = CaseFiles.kind(k);
        casehub::SessionEntry& e = s.entry(k);
        e.name = c.name;
        e.flag_a = c.input_flag;
        e.flag_b = c.output_flag;
        e.description = c.description;
        e.record = c.record;
    }
    return s;
}

void READ_HANDOFF_FILE_CON(std::string& path, int& code, int& status)
{
    status = 0;
    // Blanked before the read, so that a failure gives the caller a blank field of full width
    // instead of its former path; code is left as it was then.
    path.assign(PATH_WIDTH, ' ');
    const std::string file = casehub::handoff_file_path();
    casehub::Session session;
    const recio::Result r = session.read_handoff(file, HANDOFF_UNIT);
    if (!r.ok()) {
        log("(A,A)", " hand-off file: ", file);
        log_text(" " + r.message);
        status = 1;
        return;
    }
    code = session.analysis_type;
    path = text::fixed(session.control_path, PATH_WIDTH);
    log("(A)", path);
}

// Mode 1 rewrites the case control file from CaseFiles and leaves title and flags alone; any other
// mode loads the file into CaseFiles. A failure of either is reported by mode itself becoming -1.
void CTL_REGISTRY_IO_CON(int& mode, const std::string& path, std::string& title, Vec1<int> flags,
                         const int& count)
{
    const std::string file = trimmed(path);
    if (mode == 1) {
        // The session carries the records as they were loaded together with the entries as they
        // stand now, stamped descriptions included.
        casehub::Session s = case_session();
        const recio::Result w = s.rewrite(file, CONTROL_UNIT);
        if (!w.ok()) {
            log_text(" NFILE: open err ");
            log_text(" " + w.message);
            mode = -1;
        }
        return;
    }

    // Reset before the load is tried, so that a failed load does not leave the former case in
    // place; the title is then 50 blanks, as it also is for a file without a title record.
    CaseFiles.reset();
    title.assign(50, ' ');
    casehub::Session s(console_kinds());
    const casehub::CaseLoad load = s.load(file, KIND_COUNT, CONTROL_UNIT);
    if (!load.result.ok()) {
        log_text(" NFILE: open err ");
        log_text(" " + load.result.message);
        mode = -1;
        return;
    }
    for (const std::string& rec : s.records) log("(A)", rec);
    CaseFiles.folder = s.folder;
    if (s.title_record != 0) {
        CaseFiles.title = s.title;
        title = CaseFiles.title;
    }
    for (int k = 1; k <= KIND_COUNT; ++k) {
        const casehub::SessionEntry& e = s.entry(k);
        // Record 0 marks a kind the case control file does not list; its entry stays as the reset
        // left it.
        if (e.record == 0) continue;
        CaseFileEntry& c = CaseFiles.kind(k);
        c.name = e.name;
        c.name_length = 50;
        c.record = e.record;
        c.input_flag = e.flag_a;
        c.output_flag = e.flag_b;
        c.description = e.description;
    }
    // The session gives up its records here, so whatever needs them from s has to come before this
    // line.
    CaseFiles.records = std::move(s.records);
    // The smallest of three bounds ends the copy: with count 60 and flags of 50 elements, only
    // flags 1 to 50 are set.
    for (int k = 1; k <= count && k <= KIND_COUNT && static_cast<std::size_t>(k) <= flags.size(); ++k)
        flags(k) = CaseFiles.kind(k).input_flag;
}

// Status is 0 when read, -1 for an unknown kind name or a file that does not open, -2 without an
// entry in the case, -3 when reading is not permitted and -4 for malformed content. Only -4 makes
// read_kind report a refused file.
void CTL_DATA_FILE_IO_CON(int& status, const std::string& kind, std::span<int32_t> I, std::span<float> R)
{
    const int k = console_kinds().find(kind, 1, 60);
    if (k == 0) {
        status = -1;
        return;
    }
    const casehub::ControlRead read = case_session().read_control(k, I, R, CONTROL_UNIT);
    switch (read.status) {
    case casehub::ControlStatus::read: status = 0; break;
    case casehub::ControlStatus::no_entry: status = -2; break;
    case casehub::ControlStatus::not_permitted: status = -3; break;
    case casehub::ControlStatus::not_opened:
        log("(A,A)", " control data file cannot be opened: ", trimmed(CaseFiles.kind(k).name));
        status = -1;
        break;
    case casehub::ControlStatus::malformed:
        log_text(" " + read.message);
        status = -4;
        break;
    }
}

namespace {

// Arrays large enough for every control-data file the suite writes; values
// a file does not hold read as 0.
struct ControlData {
    // Element 0 holds the file's count, so entry j stands at index j and 200 entries fit.
    std::array<int32_t, 201> I{};
    std::array<float, 201> R{};
    int i(int j) const { return I[static_cast<std::size_t>(j)]; }
    // Widening keeps the float's rounding: a 0.01 in the file arrives as about 0.0099999998, which
    // matters where a result is compared or divided exactly.
    double r(int j) const { return static_cast<double>(R[static_cast<std::size_t>(j)]); }
};

// A kind's read for the readers: false when it failed, and then
// control_file_refused says whether the file was there but malformed.
bool read_kind(const char* kind, ControlData& data)
{
    int status = 0;
    CTL_DATA_FILE_IO_CON(status, kind, data.I, data.R);
    // Assigned at each read, a good one included, so the flag speaks of the latest read only.
    // Readers that go on to reject the values raise it again themselves.
    control_file_refused = status == -4;
    return status == 0;
}

}  // namespace

bool control_file_refused = false;

void READ_DCONTL_CON(int& fail, int& NINDIT, double& GINDIS, double& t1, Mat1<double> load_curve_time,
                     Mat1<double> load_curve_value, Mat1<int> load_curve_type, std::array<int, 3>& load_s,
                     int& JIKUZERO, double& G_JIKUZERO_ALPH)
{
    fail = 0;
    ControlData c;
    if (!read_kind("dcontl", c)) {
        fail = 1;
        return;
    }
    NINDIT = c.i(1);
    GINDIS = c.r(1);
    t1 = c.r(2);
    for (int d = 1; d <= 3; ++d) {
        bool any = false;
        for (int k = 1; k <= 10; ++k) {
            // Each direction takes 20 reals, ten times and then ten values, and ten integers. For
            // d = 2, k = 3 the time is R(25), the value R(35) and the type I(14).
            load_curve_time(k, d) = c.r(2 + 20 * (d - 1) + k);
            load_curve_value(k, d) = c.r(12 + 20 * (d - 1) + k);
            load_curve_type(k, d) = c.i(1 + 10 * (d - 1) + k);
            if (load_curve_type(k, d) != 0) any = true;
        }
        // A direction counts as loaded only if t1 is not zero and at least one of its ten points
        // has a type other than 0.
        load_s[static_cast<std::size_t>(d - 1)] = t1 != 0.0 && any ? 1 : 0;
    }
    // The first entries behind the three directions' blocks, which end at I(31) and R(62).
    JIKUZERO = c.i(32);
    G_JIKUZERO_ALPH = c.r(63);
}

// The results are assigned after the last check, so a failed call changes no argument but fail.
void READ_DCALCL_CON(int& fail, int& step_count, double& t2, double& dt, std::array<int, 3>& load_d,
                     int& method, double& beta, double& gumma, std::array<double, 3>& amp_load_d,
                     int& iroop, double& eps_v, int& member_mass, int& IT_ANALYS)
{
    fail = 0;
    ControlData c;
    if (!read_kind("dcalcl", c)) {
        fail = 1;
        return;
    }
    // The input flags of the three wave kinds come from the case control file, not from dcalcl,
    // and are weighed together with its entries.
    const std::array<int, 3> waves{CaseFiles.kind(57).input_flag, CaseFiles.kind(58).input_flag,
                                   CaseFiles.kind(59).input_flag};
    casehub::Dcalcl<double> d;
    const casehub::DcalclFault fault = casehub::dcalcl_items(
        std::span<const int32_t, 8>(c.I.data(), 8), std::span<const float, 13>(c.R.data(), 13), waves, d);
    if (fault == casehub::DcalclFault::duration) {
        log_text(" err: 解析時間 t2 が負か、時間刻み dt に対して長すぎる。");
        log("*", "t2, dt:", c.r(1), c.r(2));
    } else if (fault == casehub::DcalclFault::time_step) {
        log_text(" err: 時間刻み dt が解析時間に対して小さすぎる。");
        log("*", "t2, dt:", c.r(1), c.r(2));
    } else if (fault == casehub::DcalclFault::method) {
        log("(A,I8)", " dcalcl: Newmark method code must be 1 to 4:", c.i(4));
    }
    // The file was read well but its values are refused, so the flag that read_kind lowered is
    // raised here.
    if (fault != casehub::DcalclFault::none) {
        control_file_refused = true;
        fail = 1;
        return;
    }
    // Works on the decoded items, hence only after dcalcl_items has accepted them; I(0) tells it
    // how many integers the file gave.
    if (std::string what; casehub::GROUND_PEAK_REFUSAL(d, c.i(0), what) != 0) {
        log_text(" エラー：" + case_session().path(12) + ", " + what);
        control_file_refused = true;
        fail = 1;
        return;
    }
    // Both lists must keep the same order: two integers exchanged on one side would still compile.
    std::tie(step_count, method, iroop, member_mass, IT_ANALYS) =
        std::tuple(d.steps, d.method, d.iroop, d.member_mass, d.it_analys);
    std::tie(t2, dt, beta, gumma, eps_v) = std::tuple(d.t2, d.dt, d.beta, d.gumma, d.eps_v);
    load_d = d.ground;
    amp_load_d = d.factors;
}

void READ_DAMP_CON(int& fail, int& mode_files, int& n_damp_type, int& n_damp_1, int& n_damp_2,
                   int& ratio_count, std::array<double, 5>& set1, std::array<double, 5>& set2)
{
    fail = 0;
    ControlData c;
    if (!read_kind("damp", c)) {
        fail = 1;
        return;
    }
    casehub::Damp d;
    if (!casehub::damp_items(std::span<const int32_t, 6>(c.I.data(), 6), std::span<const float, 11>(c.R.data(), 11), d)) {
        log("(A,I8)", " damp: more than 5 ratios per set:", c.i(3));
        control_file_refused = true;
        fail = 1;
        return;
    }
    // Both mode files, kinds 42 and 43, must be switched on as input; one alone counts as none.
    mode_files = CaseFiles.kind(42).input_flag == 1 && CaseFiles.kind(43).input_flag == 1 ? 1 : 0;
    n_damp_type = d.type;
    n_damp_1 = d.mode1;
    n_damp_2 = d.mode2;
    if (d.count == 0) return;   // a type without ratios leaves them as they were
    ratio_count = d.count;
    if (d.type != 4) {
        set1 = d.first;
        set2 = d.second;
        return;
    }
    // Type 4 replaces only the first d.count ratios: with a count of 2, elements 2 to 4 keep the
    // caller's values, whereas the other types overwrite all five.
    std::copy_n(d.first.begin(), d.count, set1.begin());
    std::copy_n(d.second.begin(), d.count, set2.begin());
}

void READ_DEIGEN_CON(int& fail, int& NMODE, int& n_iteration, double& epsj, int& eigen_solver)
{
    fail = 0;
    ControlData c;
    if (!read_kind("deigen", c)) {
        fail = 1;
        return;
    }
    // Entries the file does not hold arrive as 0, the solver choice in I(3) included.
    NMODE = c.i(1);
    n_iteration = c.i(2);
    eigen_solver = c.i(3);
    epsj = c.r(1);
}

void READ_DOUTCL_CON(int& fail, int& first_integer, double& first_real, double& second_real)
{
    fail = 0;
    ControlData c;
    if (!read_kind("doutcl", c)) {
        fail = 1;
        return;
    }
    first_integer = c.i(1);
    first_real = c.r(1);
    second_real = c.r(2);
}

// Status is 0 when opened, 1 when the case's flags do not permit it and 2 when the opening failed;
// only the last is logged.
void OPEN_KIND_FILE_CON(const int& kind, const int& unit, int& status)
{
    switch (case_session().open_kind(kind, unit)) {
    case casehub::KindOpen::opened: status = 0; break;
    case casehub::KindOpen::not_permitted: status = 1; break;
    case casehub::KindOpen::failed:
        log("(A,A)", " cannot open: ", trimmed(CaseFiles.kind(kind).name));
        status = 2;
        break;
    }
}

void flcheck(ResultUnits& units, int& fail, const ControlRecord& control)
{
    fail = 0;
    units.reset();
    const casehub::Session session = case_session();
    const bool eigen = control.IANAL == 6 || control.IANAL == 14;
    // Slot s stands for kind 35 + s on unit 10 + s, so the mode slots 7 and 8 are kinds 42 and 43
    // on units 17 and 18.
    for (int s = 1; s <= 16; ++s) {
        const bool mode_slot = s == 7 || s == 8;
        // An eigenvalue run opens the mode slots alone and other runs all but these. Without this,
        // a run that takes its damping from the mode files would replace its own input.
        if (mode_slot != eigen) continue;
        CaseFileEntry& e = CaseFiles.kind(35 + s);
        if (e.output_flag != 1) {
            // Any other value is brought to 0 in the table, so a later rewrite of the case control
            // file works from the plain "off".
            if (eigen) e.output_flag = 0;
            continue;
        }
        // Mode files and slots 12 and 16 (kinds 47 and 51) are text; the rest are unformatted.
        const bool formatted = eigen || s == 12 || s == 16;
        recio::OpenOptions o{recio::Status::Replace,
                             formatted ? recio::Form::Formatted : recio::Form::Unformatted,
                             recio::Access::Write, true};
        // A run killed in its commit may have left its new file under a
        // hidden name beside the old one.
        const std::string path = session.path(35 + s);
        recio::remove_stale_replacements(path);
        recio::open(10 + s, path, o);
        const std::size_t i = static_cast<std::size_t>(s - 1);
        units.open[i] = 1;
        units.kind[i] = 35 + s;
        units.unit[i] = 10 + s;
    }
}

// Empty unless someone sets it; called after each single kept file is closed, so it can act
// between two commits.
std::function<void()> after_commit_event;

// Files are closed one by one in slot order, so an interruption can leave the earlier ones new and
// the later ones old. The open marks stay at 1, which lets the descriptions still be stamped or
// cleared for these slots afterwards.
void close_result_files(ResultUnits& units, bool keep)
{
    for (std::size_t i = 0; i < 16; ++i) {
        if (units.open[i] != 1) continue;
        if (!keep) {
            recio::try_close(units.unit[i], recio::Dispose::Delete);
            continue;
        }
        recio::close(units.unit[i], recio::Dispose::Keep);
        if (after_commit_event) after_commit_event();
    }
}

std::string stamp_text(int year, int month, int day, int hour, int minute, int second)
{
    static const char* const MONTHS[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                           "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    char buffer[32];
    // The text is 20 characters wide: nine for the date, a slash, eight for the time and two
    // blanks. CLEAR_OUTPUT_KINDS_CON writes the same number of blanks, so both fill the field
    // alike.
    std::snprintf(buffer, sizeof buffer, "%02d-%s-%02d/%02d:%02d:%02d  ", day % 100,
                  MONTHS[(month >= 1 && month <= 12) ? month - 1 : 0], year % 100, hour % 100,
                  minute % 100, second % 100);
    return buffer;
}

namespace {

// The description of every kind a run of `code` stamps becomes `text`.
void set_output_descriptions(const ResultUnits& units, int code, const std::string& text, int& changed)
{
    changed = 0;
    // Slots 13 to 16 keep their descriptions even when they are open.
    for (int s = 1; s <= 12; ++s) {
        const std::size_t i = static_cast<std::size_t>(s - 1);
        if (units.open[i] != 1) continue;
        // Code 5 touches slot 7 only, other codes all but slot 7. With slots 7 and 8 open under
        // code 5, kind 42 gets the text and kind 43 does not.
        if (code == 5 ? s != 7 : s == 7) continue;
        CaseFiles.kind(units.kind[i]).description = text;
        // Stays 0 when no slot qualified, which tells the caller that the table is as it was.
        changed = 1;
    }
}

}  // namespace

void STAMP_OUTPUT_KINDS_CON(const ResultUnits& units, const int& code, int& changed)
{
    // The clock is read once, so all kinds of a run carry the same stamp.
    const sys::DateTime t = sys::now();
    set_output_descriptions(units, code, stamp_text(t.year, t.month, t.day, t.hour, t.minute, t.second), changed);
}

void CLEAR_OUTPUT_KINDS_CON(const ResultUnits& units, const int& code, int& changed)
{
    set_output_descriptions(units, code, std::string(20, ' '), changed);
}

// Only writes to the log. The flag content_refused changes the wording of codes 3 to 6 alone, and
// a code without a branch, such as 7 or 21, logs just the heading.
void ERROR_MESSAGE_BY_CODE_CON(const int& code, bool content_refused)
{
    // A control file that is there but refused is not a missing one.
    const char* const control_file = content_refused ? "ファイルの内容に誤りがあります。" : "ファイルが存在しません。";
    log_blank(2);
    log_text(" ＊＊＊＊＊＊　エラーメッセージ　＊＊＊＊＊");
    auto one = [](const char* a) {
        log_text(a);
        log_blank(1);
    };
    auto two = [](const char* a, const char* b) {
        log_text(std::string(a) + b);
        log_blank(1);
    };
    if (code == 100) one(" エラー：節点数、部材数が解析条件を超えている。");
    else if (code <= 1) one(" *** エラー：解析種別が間違っている。***");
    else if (code == 2) two(" コントロールファイルが存在しないので、", "存在するコントロールファイルを指定してください。");
    else if (code == 3) two(" 動的解析ダイアログその１", control_file);
    else if (code == 4) two(" 動的解析ダイアログその２", control_file);
    else if (code == 5) two(" 解析結果の出力ダイアログ", control_file);
    else if (code == 6) two(" 減衰ダイアログ", control_file);
    else if (code == 10) two("構造データファイルが存在しないか、", "オープンできない。");
    else if (code >= 11 && code <= 19) one("構造データファイル中に上記のエラーがある。");
    else if (code == 20) two("制震用セミアクティブダンパーのフィルターが、", "データに矛盾があって定義できなかった。");
    else if (code == 101) one("増分変位における節点が間違っている。");
    else if (code >= 110 && code <= 199) one("節点数及び部材数の制限条件を超えている。");
}

}  // namespace con
