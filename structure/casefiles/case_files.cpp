/*
 * Keeps the files of one case in the global CaseFileTable and moves that table between memory and
 * the case control file. The hand-off file yields the control file's path, a load fills the table,
 * and the path, open and stamp routines then work from it, so they need a load first. Reading,
 * opening and rewriting are done by a casehub::Session: case_session copies the table into one,
 * and what must last is copied back afterwards. Stamping and clearing change descriptions in
 * memory only; they reach the file through CTL_REGISTRY_IO with mode 1.
 */
#include "structure/casefiles/case_files.h"

#include <algorithm>
#include <string_view>

#include "casehub/case_records.h"
#include "casehub/file_kinds.h"
#include "casehub/handoff.h"
#include "casehub/session.h"
#include "structure/casefiles/message_log.h"
#include "platform/recio/recio.h"
#include "platform/text/text.h"

namespace dyn {

CaseFileTableRecord CaseFileTable;

namespace {

const casehub::KindTable& dyn_kinds()
{
    return casehub::dynsolve_kind_table();
}

bool valid_kind(int kind)
{
    return kind >= 1 && kind <= KIND_COUNT;
}

}  // namespace

std::string file_kind_text(int kind)
{
    return dyn_kinds().kind_field(kind);
}

int find_file_kind(std::string_view kind)
{
    return dyn_kinds().find(kind);
}

bool file_kind_shared(int kind)
{
    // A number outside 1 to 100 is answered before the comparison, so it never counts as shared.
    if (!valid_kind(kind)) return false;
    const std::string text = file_kind_text(kind);
    for (int k = 1; k <= KIND_COUNT; ++k)
        if (k != kind && file_kind_text(k) == text) return true;
    return false;
}

bool is_full_path(std::string_view name)
{
    return casehub::is_full_path(name);
}

void HANDOFF_FILE_PATH(std::string& path)
{
    // The case manager writes the file into the temporary folder named whole
    // (blanks included); the reader takes the same folder so that both meet.
    path = text::fixed(casehub::handoff_file_path(), PATH_WIDTH);
    if (text::rtrim(path).size() != text::rtrim(casehub::handoff_file_path()).size())
        path.assign(PATH_WIDTH, ' ');   // a folder too long for the field: no path at all
}

void READ_HANDOFF_FILE(std::string& control_path, int& analysis_type)
{
    std::string path;
    HANDOFF_FILE_PATH(path);
    // Blanked before the read, so a throw leaves 550 blanks here and the caller's analysis_type
    // untouched.
    control_path.assign(PATH_WIDTH, ' ');
    casehub::Session session;
    const recio::Result r = session.read_handoff(std::string(text::rtrim(path)), HANDOFF_UNIT);
    if (!r.ok()) {
        // The reader's message names the unit, the file and the record
        // already; the error takes what was expected from it, so that its
        // text says each of them once.
        constexpr std::string_view expected = ": expected ";
        const std::size_t at = r.message.find(expected);
        // A message without the marker is passed on whole; otherwise only the text after it is
        // used.
        throw recio::Error(HANDOFF_UNIT, std::string(text::rtrim(path)), 0,
                           at == std::string::npos ? r.message : r.message.substr(at + expected.size()));
    }
    control_path = text::fixed(session.control_path, PATH_WIDTH);
    analysis_type = session.analysis_type;
}

void SET_PROJECT_FOLDER(const std::string& control_path)
{
    const std::string field = text::fixed(control_path, PATH_WIDTH);
    const std::size_t slash = field.rfind('/');
    // slash counts from 0, so slash + 1 is the folder's length with its '/': "/a/b" gives slash 2,
    // length 3 and folder "/a/". A length of exactly 500 still fits. On refusal the table keeps
    // the folder it had.
    if (slash == std::string::npos || slash + 1 > FOLDER_WIDTH) {
        log_list("エラー ", field);
        return;
    }
    CaseFileTable.folder_length = static_cast<std::int32_t>(slash + 1);
    CaseFileTable.project_folder = text::fixed(std::string_view(field).substr(0, slash + 1), FOLDER_WIDTH);
}

casehub::Session case_session()
{
    const CaseFileTableRecord& t = CaseFileTable;
    // The session is filled with copies, so what a routine changes in it reaches the table only if
    // the caller copies it back, as rewrite_control_file does with the records.
    casehub::Session s(dyn_kinds());
    // Cut to the folder's own length, since the field is padded with blanks that would otherwise
    // stand between folder and file name; a negative length counts as 0.
    s.folder = t.project_folder.substr(0, static_cast<std::size_t>(std::max(t.folder_length, 0)));
    s.records = t.stored_records;
    s.loaded = t.loaded;
    s.stated_count = t.record_count;
    s.title = t.title;
    s.title_record = t.title_record;
    for (int k = 1; k <= KIND_COUNT; ++k) {
        casehub::SessionEntry& e = s.entry(k);
        e.name = t.file_name(k);
        e.flag_a = t.input_flag(k);
        e.flag_b = t.output_flag(k);
        e.description = t.description(k);
        e.record = t.source_record(k);
    }
    return s;
}

namespace {

void load_control_file(int& mode, const std::string& control_path, std::string& title,
                       Vec1<std::int32_t> input_flags, int kind_count)
{
    CaseFileTableRecord& t = CaseFileTable;
    // Names, flags and source records are cleared before the file is touched, so after a failed
    // load no entry still points to a file of the earlier case.
    for (int k = 1; k <= kind_count; ++k) {
        t.file_name(k).assign(NAME_WIDTH, ' ');
        t.input_flag(k) = -1;
        t.output_flag(k) = -1;
        t.source_record(k) = 0;
    }
    t.title.assign(NAME_WIDTH, ' ');
    t.title_record = 0;
    t.loaded = false;

    casehub::Session s(dyn_kinds());
    const casehub::CaseLoad load = s.load(std::string(text::rtrim(control_path)), kind_count, CONTROL_UNIT);
    if (!load.result.ok()) {
        // A missing file is told apart from an unreadable one; only the latter has a reason worth
        // logging.
        if (load.missing) {
            log_text(" エラー：コントロールファイルが存在しません。");
        } else {
            log_text(" エラー：コントロールファイルが読み取れません。");
            log_list(load.result.message);
        }
        mode = -1;
        return;
    }

    t.record_count = s.stated_count;
    t.stored_records = std::move(s.records);
    // Without a title record the table's title stays blank and the caller's title is left as it
    // was.
    if (s.title_record != 0) {
        t.title = s.title;
        t.title_length = static_cast<std::int32_t>(NAME_WIDTH);
        t.title_record = s.title_record;
        title = t.title;
    }
    for (int k = 1; k <= kind_count; ++k) {
        const casehub::SessionEntry& e = s.entry(k);
        // A kind with no record keeps the blank name and the flags of -1 set above.
        if (e.record == 0) continue;
        t.file_name(k) = e.name;
        t.name_length(k) = static_cast<std::int32_t>(NAME_WIDTH);
        t.input_flag(k) = e.flag_a;
        t.output_flag(k) = e.flag_b;
        t.description(k) = e.description;
        t.source_record(k) = e.record;
    }
    // Set only once every entry is in place, because a rewrite relies on it.
    t.loaded = true;
    // The shorter of the two lengths bounds the copy. LOAD_CASE_FILE_TABLE passes the table's own
    // input_flag, for which this copies each value onto itself.
    const int n = std::min<int>(kind_count, static_cast<int>(input_flags.size()));
    for (int k = 1; k <= n; ++k) input_flags(k) = t.input_flag(k);
}

void rewrite_control_file(int& mode, const std::string& control_path)
{
    CaseFileTableRecord& t = CaseFileTable;
    casehub::Session s = case_session();
    // A table that the last load did not fill would write blank names and
    // refused flags over every entry of the case: the session refuses it.
    if (!s.rewrite(std::string(text::rtrim(control_path)), CONTROL_UNIT).ok()) {
        log_text(" エラー：コントロールファイルがオープンできません");
        mode = -1;
        return;
    }
    // The table takes over the records as rewritten, so a later rewrite starts from them. After a
    // failure this is not reached and the table stays as it was.
    t.stored_records = std::move(s.records);
    t.record_count = static_cast<std::int32_t>(t.stored_records.size());
}

}  // namespace

void CTL_REGISTRY_IO(int& mode, const std::string& control_path, std::string& title,
                     Vec1<std::int32_t> input_flags, const int& kind_count)
{
    // Keeps the loops of the load inside the table: 150 becomes 100 and -1 becomes 0. The rewrite
    // takes no count and covers the whole table.
    const int kinds = std::clamp(kind_count, 0, KIND_COUNT);
    if (mode == 1)
        rewrite_control_file(mode, control_path);
    else
        load_control_file(mode, control_path, title, input_flags, kinds);
}

bool LOAD_CASE_FILE_TABLE(const std::string& control_path)
{
    if (text::rtrim(control_path).empty()) return false;
    const std::string path = text::fixed(text::rtrim(control_path), PATH_WIDTH);
    // The reset must come before SET_PROJECT_FOLDER, as it would wipe the folder, and the load
    // itself does not set one. A path without '/' therefore goes on with folder length 0.
    CaseFileTable.reset();
    SET_PROJECT_FOLDER(path);
    // Any value but 1 loads; it is still 0 after success and -1 after a failure, which the return
    // value tests.
    int mode = 0;
    std::string title = CaseFileTable.title;
    CTL_REGISTRY_IO(mode, path, title, CaseFileTable.input_flag.view(), KIND_COUNT);
    return mode == 0;
}

bool control_file_rewritable(const std::string& control_path, std::string* reason)
{
    const recio::Result w = casehub::can_write_case_control_file(std::string(text::rtrim(control_path)), CONTROL_UNIT);
    if (w.ok()) return true;
    if (reason) *reason = w.message;
    log_text(" エラー：コントロールファイルに書き込めません。");
    log_list(w.message);
    return false;
}

void KIND_FILE_PATH(std::string& path, const int& kind)
{
    if (!valid_kind(kind)) {
        path.assign(PATH_WIDTH, ' ');
        return;
    }
    const CaseFileTableRecord& t = CaseFileTable;
    const std::string folder = t.project_folder.substr(0, static_cast<std::size_t>(t.folder_length));
    path = text::fixed(casehub::kind_file_path(folder, t.file_name(kind)), PATH_WIDTH);
}

void OPEN_KIND_FILE(const int& kind, const int& unit, int& error)
{
    // This name serves the log lines only; the session finds the file from its own copy of the
    // entry.
    const std::string name = valid_kind(kind) ? CaseFileTable.file_name(kind) : std::string(NAME_WIDTH, ' ');
    switch (case_session().open_kind(kind, unit)) {
    case casehub::KindOpen::opened:
        error = 0;
        log_section(" ファイルをオープンします。");
        log_list(name, "--  Now this file was opened.");
        return;
    case casehub::KindOpen::not_permitted:
        error = 1;
        log_dashes();
        log_format("(A,A)", name, " ファイルが入力許可されていない。--");
        log_dashes();
        return;
    case casehub::KindOpen::failed:
        error = 2;
        log_dashes();
        log_list(name, "--  エラー：ファイルが存在しない。--");
        log_dashes();
        return;
    }
}

void DATE_TIME_STAMP(std::string& stamp)
{
    stamp = text::fixed(casehub::date_time_stamp(), STAMP_WIDTH);
}

namespace {

// The slots a run stamps at its end, in the order of STAMP_OUTPUT_KINDS:
// each opened one with a valid kind goes to `take`.
template <class Take>
void each_stamped_kind(Vec1<const std::int32_t> opened, Vec1<const std::int32_t> kinds, int analysis_code,
                       int complex_flag, Take take)
{
    auto slot_kind = [&](std::size_t slot) {
        // Slots count from 1. One beyond either table, or whose opened value is not exactly 1, is
        // skipped, so shorter tables are accepted.
        if (slot > opened.size() || slot > kinds.size() || opened(slot) != 1) return;
        const int kind = kinds(slot);
        if (valid_kind(kind)) take(kind);
    };
    if (analysis_code == 6) {
        if (complex_flag == 0) {
            slot_kind(7);
            slot_kind(8);
        } else {
            slot_kind(18);
        }
        return;
    }
    // Slots 18 and 19 are passed over: 18 belongs to the complex eigenvalue branch, and 19 is
    // taken by neither.
    for (std::size_t s = 1; s <= 17; ++s) slot_kind(s);
    for (std::size_t s = 20; s <= 22; ++s) slot_kind(s);
}

}  // namespace

void STAMP_OUTPUT_KINDS(Vec1<const std::int32_t> opened, Vec1<const std::int32_t> kinds,
                        const int& analysis_code, int& stamped, const int& complex_flag)
{
    stamped = 0;
    each_stamped_kind(opened, kinds, analysis_code, complex_flag, [&](int kind) {
        // The clock is read for each kind, so stamps of one run can differ by a second.
        // STAMP_WIDTH equals DESCRIPTION_WIDTH, so the field keeps its 20 bytes.
        DATE_TIME_STAMP(CaseFileTable.description(kind));
        stamped = 1;
    });
}

void CLEAR_OUTPUT_STAMPS(Vec1<const std::int32_t> opened, Vec1<const std::int32_t> kinds,
                         const int& analysis_code, int& cleared, const int& complex_flag)
{
    cleared = 0;
    each_stamped_kind(opened, kinds, analysis_code, complex_flag, [&](int kind) {
        std::string& description = CaseFileTable.description(kind);
        // An entry already blank does not count, so cleared stays 0 when the table has not
        // changed.
        if (text::rtrim(description).empty()) return;
        description.assign(DESCRIPTION_WIDTH, ' ');
        cleared = 1;
    });
}

}  // namespace dyn
