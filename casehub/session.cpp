// casehub/session.cpp
#include "casehub/session.h"

#include "casehub/case_lock.h"
#include "casehub/control_data.h"
#include "casehub/handoff.h"
#include "casehub/launcher.h"
#include "platform/text/text.h"

namespace casehub {
namespace {

// Carries a case from the hand-off file to its case control file and back. A load keeps the raw
// records and also parses them into one entry per kind, each entry remembering the 1-based record
// it came from. Lookups, opens and control-data reads work on those entries; stamps change them in
// memory only, and a rewrite merges them into a copy of the raw records, so it needs a successful
// load first. Clearing the program-start mark uses no session: it reads, edits and writes the
// records itself under a hold.
recio::Result failed(std::string message)
{
    return recio::Result{recio::IoStat::Error, std::move(message)};
}

// Whether Casehub starts `program` after its exclusion test, which marks
// the case.
bool started_under_mark(std::string_view program)
{
    // A command's program is tested before the comparison, so an entry without one never matches.
    for (const StartCommand& c : start_commands())
        if (c.exclusion && c.program && program == c.program) return true;
    return false;
}

}  // namespace

std::string Session::handoff_path() { return handoff_file_path(); }

recio::Result Session::read_handoff(const std::string& file, int unit)
{
    int type = 0;
    std::string ctl;
    const recio::Result r = read_handoff_file(file, type, ctl, unit);
    if (!r) return r;
    analysis_type = type;
    control_path = std::string(text::rtrim(ctl));
    return r;
}

CaseLoad Session::load(const std::string& path, int kind_count, int unit)
{
    // An empty path keeps the control_path already set, for example by the hand-off. The folder is
    // derived from it, so this must come first.
    if (!path.empty()) control_path = std::string(text::rtrim(path));
    folder = case_folder_of(control_path);
    // Everything from an earlier load is dropped before the read, so a failure below leaves loaded
    // false and a later rewrite is refused.
    entries.fill(SessionEntry{});
    title.assign(NAME_WIDTH, ' ');
    title_record = 0;
    stated_count = 0;
    records.clear();
    loaded = false;

    CaseLoad out;
    std::vector<std::string> read_records;
    const CaseFileRead read = read_case_control_file(control_path, read_records, RECORD_CAPACITY, unit);
    if (!read.result) {
        out.result = read.result;
        // Tells a file that does not exist, or an empty path, from one that exists but could not
        // be read.
        out.missing = control_path.empty() || !recio::exists(control_path);
        return out;
    }
    out.result = whole_case_control_file(control_path, read);
    if (!out.result) return out;
    // A kind_count above KIND_COUNT is cut to it, which keeps every k found below inside the
    // entries array.
    const int last = kind_count < KIND_COUNT ? kind_count : KIND_COUNT;
    for (std::size_t i = 1; i <= read_records.size(); ++i) {
        const std::string& record = read_records[i - 1];
        if (is_title_record(record)) {
            title = record_name(record);
            title_record = static_cast<int>(i);
            continue;
        }
        // Skipped records give no entry but still go into `records`, which keeps the file's full
        // list and order.
        if (record_name_blank(record)) continue;
        const int k = kinds->find(record_kind(record), 1, last);
        if (k == 0) continue;
        SessionEntry& e = entry(k);
        e.name = record_name(record);
        e.flag_a = record_flag_a(record);
        e.flag_b = record_flag_b(record);
        e.description = text::fixed(record_description(record), DESCRIPTION_WIDTH);
        // When a kind occurs twice, the later record wins: with records 4 and 9 of one kind, the
        // entry ends with the values of 9 and record = 9.
        e.record = static_cast<int>(i);
    }
    stated_count = read.stated_count;
    records = std::move(read_records);
    loaded = true;
    // Must follow the parsing, because the files to look for come from the entries just filled.
    remove_stale_replacements();
    return out;
}

int Session::remove_stale_replacements() const
{
    // Entries without a record are left out, so a name set only in memory adds no file to the
    // list.
    std::vector<std::string> files{control_path};
    for (int k = 1; k <= KIND_COUNT; ++k)
        if (entry(k).record != 0)
            if (std::string p = path(k); !p.empty()) files.push_back(std::move(p));
    return recio::remove_stale_replacements(files);
}

CaseLoad Session::load_from_handoff(const std::string& file)
{
    CaseLoad out;
    out.result = read_handoff(file);
    if (!out.result) return out;
    // With no path given, this loads the control_path that the hand-off has just set.
    return load();
}

const SessionEntry& Session::entry(int kind) const
{
    // at() throws std::out_of_range for a kind outside the table; kind 0 becomes -1 and then a
    // huge index. Callers with an unchecked kind test valid() first.
    return entries.at(static_cast<std::size_t>(kind - 1));
}

SessionEntry& Session::entry(int kind)
{
    return entries.at(static_cast<std::size_t>(kind - 1));
}

std::string Session::name(int kind) const
{
    return valid(kind) ? entry(kind).name : std::string(NAME_WIDTH, ' ');
}

std::string Session::path(int kind) const
{
    if (!valid(kind)) return "";
    return kind_file_path(base == NameBase::case_folder ? folder : std::string(), entry(kind).name);
}

int Session::find(std::string_view kind, int first, int last) const
{
    return kinds->find(kind, first, last);
}

KindOpen Session::open_kind(int kind, int unit) const
{
    // flag_a gives -1 for a kind out of range or without a record, so those too come back as
    // not_permitted, not as failed.
    if (flag_a(kind) != 1) return KindOpen::not_permitted;
    const std::string p = path(kind);
    // A kind without a file name has no path: it is missing, never the folder.
    const recio::OpenOptions options{recio::Status::Old, recio::Form::Formatted, recio::Access::Read};
    if (!p.empty() && recio::try_open(unit, p, options)) return KindOpen::opened;
    return KindOpen::failed;
}

ControlRead Session::read_control(int kind, std::span<std::int32_t> integers, std::span<float> reals,
                                      int unit) const
{
    ControlRead out;
    // valid() has to stand first, since entry() throws for a kind out of range.
    if (!valid(kind) || entry(kind).flag_a == -1 || text::rtrim(entry(kind).name).empty()) {
        out.status = ControlStatus::no_entry;
        return out;
    }
    if (entry(kind).flag_a != 1) {
        out.status = ControlStatus::not_permitted;
        return out;
    }
    const ControlDataRead r = read_control_data(path(kind), integers, reals, unit);
    if (r.result) return out;
    out.status = r.opened ? ControlStatus::malformed : ControlStatus::not_opened;
    out.message = r.result.message;
    return out;
}

void Session::stamp(int kind, std::string_view text)
{
    if (valid(kind)) entry(kind).description = text::fixed(text, DESCRIPTION_WIDTH);
}

void Session::stamp(int kind) { stamp(kind, date_time_stamp()); }

recio::Result Session::rewrite(const std::string& path, int unit)
{
    const std::string file = path.empty() ? control_path : std::string(text::rtrim(path));
    if (!loaded || records.empty())
        return failed(file + ": no case control file was loaded, so none is written back");
    // The edits go into a copy that replaces `records` only after the write succeeds, so a failed
    // write leaves the session's records as they were.
    std::vector<std::string> out = records;
    for (std::size_t i = 1; i <= out.size(); ++i) {
        std::string& record = out[i - 1];
        const int index = static_cast<int>(i);
        if (is_title_record(record)) {
            if (title_record == 0 || title_record == index) set_record_title(record, title);
            continue;
        }
        const int k = kinds->find(record_kind(record));
        if (k == 0) continue;
        // One entry per kind: a record of a kind whose entry came from
        // another record (a second "dmm   ", a repeated kind) stays as read.
        // A known kind passed over at load (blank name) comes back as its
        // entry stands: blank and refused, unless the program named it.
        const SessionEntry& e = entry(k);
        if (e.record != 0 && e.record != index) continue;
        // A record that gave no entry keeps its own description (the
        // dashes Casehub writes) until the program stamps one: a run that
        // changed nothing gives the file back as it was.
        const bool no_description = e.record == 0 && text::rtrim(e.description).empty();
        // A flag of -1 is written as 0, not permitted.
        set_record_entry(record, e.name, e.flag_a == 1 ? 1 : 0, e.flag_b == 1 ? 1 : 0,
                         no_description ? record_description(record) : e.description);
    }
    const recio::Result r = write_case_control_file(file, out, unit);
    if (r) records = std::move(out);
    return r;
}

recio::Result release_program_start(std::string_view ctl_path, std::string_view program, int unit)
{
    const std::string path(text::rtrim(ctl_path));
    if (path.empty() || !started_under_mark(program)) return {};
    // Taken before the read and kept until the function returns, so the hold covers the read, the
    // edit and the write as one step.
    const CaseControlHold hold(path);
    if (!hold) return failed(hold.result().message + ", so its start mark is left");
    std::vector<std::string> records;
    const CaseFileRead read = read_case_control_file(path, records, RECORD_CAPACITY, unit);
    if (!read.result) return read.result;
    // Written back, a file cut short or run on past its count would lose
    // records.
    if (!whole_case_control_file(path, read))
        return failed(path + ": the count line says " + std::to_string(read.stated_count) +
                      " records, which the file does not hold as they stand, so its start mark is left");
    bool marked = false;
    constexpr std::size_t FLAG_B_COLUMN = 65;   // column 66, 0-based
    for (std::string& record : records) {
        if (is_title_record(record) || FileKindTable.find(record_kind(record)) != KIND_S_CONT) continue;
        // A record whose flag B is already 1 does not count as a change; if no record changes, the
        // file is not written at all.
        if (record_flag_b(record) == 1) continue;
        // A blank in this column reads back as flag B 1, so a further start is permitted again.
        record[FLAG_B_COLUMN] = ' ';
        marked = true;
    }
    if (!marked) return {};
    return write_case_control_file(path, records, unit);
}

}  // namespace casehub
