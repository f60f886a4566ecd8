#include "structure/casefiles/static_case_files.h"

#include "casehub/session.h"
#include "structure/casefiles/case_files.h"
#include "structure/casefiles/message_log.h"
#include "platform/recio/recio.h"
#include "platform/text/text.h"

namespace statsolve {

namespace {

bool valid_kind(int kind) { return kind >= 1 && kind <= dyn::KIND_COUNT; }

const char* special_file_name(int code)
{
    switch (code) {
    case LOG_CODE_COLOR_TABLE: return "openglcolor.rgb";
    case 1: case 2: case 3: case 4: return "SOUTPUT";
    case LOG_CODE_BUCKLING: return "SEOUTPUT";
    case LOG_CODE_ENERGY: return "EN_S.dat";
    case LOG_CODE_DISPLAY: return "DAMMY.dat";
    default: return nullptr;
    }
}

// Opens the file of a kind for writing from its start, aside: the old file
// stays until the run closes the unit keeping it, so that a run that dies
// or is dropped never leaves it cut short. False when the kind has no path
// or the open fails.
bool open_for_writing(int kind, int unit, bool unformatted)
{
    std::string path;
    dyn::KIND_FILE_PATH(path, kind);
    if (text::rtrim(path).empty() || text::rtrim(dyn::CaseFileTable.file_name(kind)).empty()) return false;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    o.form = unformatted ? recio::Form::Unformatted : recio::Form::Formatted;
    o.atomic = true;
    // A run killed in its commit may have left its new file under a hidden
    // name beside the old one.
    recio::remove_stale_replacements(path);
    return recio::try_open(unit, path, o).ok();
}

void log_result_open_failure(int kind)
{
    dyn::log_dashes();
    dyn::log_list(dyn::CaseFileTable.file_name(kind), "--  エラー：ファイルが作成できない。--");
    dyn::log_dashes();
}

}  // namespace

void OPEN_KIND_FILE_STATIC(const int& kind, const int& unit, int& ierr)
{
    switch (dyn::case_session().open_kind(kind, unit)) {
    case casehub::KindOpen::opened:
        ierr = 0;
        dyn::log_list(dyn::CaseFileTable.file_name(kind), "--  Now this file was opened.");
        return;
    case casehub::KindOpen::not_permitted:
        ierr = 1;
        return;
    case casehub::KindOpen::failed:
        ierr = 2;
        dyn::log_dashes();
        dyn::log_list(dyn::CaseFileTable.file_name(kind), "--  エラー：ファイルが存在しない。--");
        dyn::log_dashes();
        return;
    }
}

void OPEN_RESULT_FILES_STATIC(Vec1<std::int32_t> opened, Vec1<std::int32_t> kinds, Vec1<std::int32_t> units,
                              int& err, const int& analysis_type)
{
    for (std::size_t i = 1; i <= opened.size(); ++i) opened(i) = 0;
    for (std::size_t i = 1; i <= kinds.size(); ++i) kinds(i) = 0;
    for (std::size_t i = 1; i <= units.size(); ++i) units(i) = 0;
    err = 0;
    const dyn::CaseFileTableRecord& t = dyn::CaseFileTable;
    // The buckling modes are the linear-buckling run's one result, and no
    // other run writes them: each run opens only its own, so that it
    // empties no file of the other's.
    const bool buckling = analysis_type == BUCKLING_ANALYSIS;
    for (int i = 1; i <= 12; ++i) {
        const int k = FIRST_RESULT_KIND - 1 + i;
        if (t.output_flag(k) != 1 || buckling != (i == ENTRY_MODE_S)) continue;
        const bool text_file = (k == 27 || k == 28 || k == 31);
        if (!open_for_writing(k, 10 + i, !text_file)) {
            log_result_open_failure(k);
            err = 1;
            continue;
        }
        opened(i) = 1;
        kinds(i) = k;
        units(i) = 10 + i;
    }
    // The eigenvalue table is written only by a mid-analysis eigenvalue run,
    // and only a case that names it may have it created.
    if (!buckling && t.output_flag(KIND_T_EIGN) == 1) {
        if (!open_for_writing(KIND_T_EIGN, EIGEN_TABLE_UNIT, false)) {
            log_result_open_failure(KIND_T_EIGN);
            err = 1;
        } else {
            opened(ENTRY_T_EIGN) = 1;
            kinds(ENTRY_T_EIGN) = KIND_T_EIGN;
            units(ENTRY_T_EIGN) = EIGEN_TABLE_UNIT;
        }
    }
}

namespace {

// The result kinds a run of `analysis_type` writes, as entries of the
// tables OPEN_RESULT_FILES_STATIC fills: only "mode_s" in a linear-buckling
// run, every opened entry but "mode_s" in any other.
template <class F>
void each_written_kind(Vec1<const std::int32_t> opened, Vec1<const std::int32_t> kinds, int analysis_type, F&& f)
{
    auto visit = [&](std::size_t i) {
        if (i > opened.size() || i > kinds.size() || opened(i) != 1 || !valid_kind(kinds(i))) return;
        f(kinds(i));
    };
    if (analysis_type == 5) {
        visit(ENTRY_MODE_S);
        return;
    }
    for (std::size_t i = 1; i <= ENTRY_T_EIGN; ++i)
        if (i != ENTRY_MODE_S) visit(i);
}

}  // namespace

void STAMP_OUTPUT_KINDS_STATIC(Vec1<const std::int32_t> opened, Vec1<const std::int32_t> kinds,
                               const int& analysis_type, int& stamped)
{
    stamped = 0;
    each_written_kind(opened, kinds, analysis_type, [&](std::int32_t kind) {
        dyn::DATE_TIME_STAMP(dyn::CaseFileTable.description(kind));
        stamped = 1;
    });
}

void CLEAR_OUTPUT_KINDS_STATIC(Vec1<const std::int32_t> opened, Vec1<const std::int32_t> kinds,
                               const int& analysis_type, int& cleared)
{
    cleared = 0;
    each_written_kind(opened, kinds, analysis_type, [&](std::int32_t kind) {
        dyn::CaseFileTable.description(kind).assign(dyn::DESCRIPTION_WIDTH, ' ');
        cleared = 1;
    });
}

void MESSAGE_LOG_PATH_STATIC(std::string& path, const int& code)
{
    const char* name = special_file_name(code);
    const dyn::CaseFileTableRecord& t = dyn::CaseFileTable;
    if (!name || t.folder_length <= 0) {
        path.assign(dyn::PATH_WIDTH, ' ');
        return;
    }
    path = text::fixed(t.project_folder.substr(0, static_cast<std::size_t>(t.folder_length)) +
                           text::fixed(name, dyn::NAME_WIDTH),
                       dyn::PATH_WIDTH);
}

void OPEN_MESSAGE_LOG_STATIC(const int& code)
{
    std::string path;
    MESSAGE_LOG_PATH_STATIC(path, code);
    if (text::rtrim(path).empty()) return;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    (void)recio::try_open(LOG_UNIT, path, o);
}

}  // namespace statsolve
