// modelwork/store/model_case.cpp, namespace mw
#include "modelwork/store/model_case.h"

#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "casehub/case_lock.h"
#include "casehub/case_records.h"
#include "casehub/session.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

namespace mw {

recio::Result load_model_case(const std::string& ctl_path, ModelCase& loaded)
{
    std::vector<std::string> records;
    const casehub::CaseFileRead read = casehub::read_case_control_file(ctl_path, records);
    // A case that cannot be read whole leaves the one in hand as it was.
    if (const recio::Result whole = casehub::whole_case_control_file(ctl_path, read); !whole.ok()) return whole;
    ModelCase c;
    c.ctl_path = ctl_path;
    c.flag_a.fill(-1);
    c.flag_b.fill(-1);
    c.folder = casehub::case_folder_of(ctl_path);
    for (const std::string& r : records) {
        if (casehub::is_title_record(r)) {
            c.title = std::string(text::rtrim(casehub::record_name(r)));
            continue;
        }
        const int k = casehub::FileKindTable.find(casehub::record_kind(r));
        // A record without a name lists no file; of two records of one kind
        // the later counts, as the case manager reads them.
        if (k == 0 || casehub::record_name_blank(r)) continue;
        const std::size_t i = std::size_t(k - 1);
        c.names[i] = std::string(text::trim(casehub::record_name(r)));
        c.flag_a[i] = casehub::record_flag_a(r);
        c.flag_b[i] = casehub::record_flag_b(r);
        c.notes[i] = casehub::record_description(r);
        c.notes_read[i] = c.notes[i];
        c.output_flags[i] = c.flag_b[i];
    }
    // What a save or rewrite killed half-way left beside the case's files.
    std::vector<std::string> files{ctl_path};
    for (int k = 1; k <= casehub::KIND_COUNT; ++k)
        if (std::string p = project_file_path(c, k); !p.empty()) files.push_back(std::move(p));
    recio::remove_stale_replacements(files);
    loaded = std::move(c);
    return {};
}

recio::Result load_handoff_case(ModelCase& c, int& analysis_type)
{
    casehub::Session handed;
    const recio::Result r = handed.read_handoff();
    if (!r.ok()) return r;
    const recio::Result loaded = load_model_case(handed.control_path, c);
    if (loaded.ok()) analysis_type = handed.analysis_type;
    return loaded;
}

std::string project_file_path(const ModelCase& c, int kind)
{
    if (kind < 1 || kind > casehub::KIND_COUNT) return {};
    return casehub::kind_file_path(c.folder, c.name(kind));
}

void OPEN_PROJECT_FILE(const ModelCase& c, const int& kind, const int& unit, int& status)
{
    if (kind < 1 || kind > casehub::KIND_COUNT || c.readable(kind) != 1) {
        status = 1;
        return;
    }
    status = 2;
    const std::string path = project_file_path(c, kind);
    if (path.empty()) return;
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::Read;
    if (!recio::try_open(unit, path, o).ok()) return;
    std::string line;
    // An empty or unreadable file is not a model file; it stays on disk for
    // the user to look at.
    if (!recio::try_read_line(unit, line).ok()) {
        recio::try_close(unit);
        return;
    }
    recio::rewind(unit);
    status = 0;
}

int CHECK_READ_ACCESS(const ModelCase& c, const int& kind, const int& unit)
{
    int status = 0;
    OPEN_PROJECT_FILE(c, kind, unit, status);
    if (status == 0) recio::try_close(unit);
    return status;
}

int CHECK_WRITE_ACCESS(const ModelCase& c, const int& kind, const int& unit)
{
    if (kind < 1 || kind > casehub::KIND_COUNT || c.flag_b[std::size_t(kind - 1)] != 1) return 1;
    const std::string path = project_file_path(c, kind);
    if (path.empty()) return 3;
    const std::size_t slash = path.rfind('/');
    const sys::FolderWritable folder = sys::folder_writable(slash == std::string::npos ? "" : path.substr(0, slash));
    if (folder == sys::FolderWritable::ReadOnly) return 2;
    if (folder == sys::FolderWritable::Missing) return 3;
    if (!recio::exists(path)) return 0;
    // Opened for appending, an existing file keeps every byte.
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::Append;
    if (!recio::try_open(unit, path, o).ok()) return 3;
    recio::try_close(unit);
    return 0;
}

void STAMP_KIND_NOTE(ModelCase& c, const int& kind, int& count)
{
    if (kind >= 1 && kind <= casehub::KIND_COUNT) {
        c.note(kind) = casehub::date_time_stamp();
        c.written[std::size_t(kind - 1)] = true;
    }
    ++count;
}

std::string write_access_report(const ModelCase& c, const int* kinds, std::size_t n)
{
    constexpr int UNIT = 20;
    std::string list;
    bool marks = false, read_only = false, names = false;
    for (std::size_t k = 0; k < n; ++k) {
        const int kind = kinds[k];
        if (kind < 1 || kind > casehub::KIND_COUNT || c.names[std::size_t(kind - 1)].empty()) continue;
        const int code = CHECK_WRITE_ACCESS(c, kind, UNIT);
        if (code == 0) continue;
        const char* what = code == 1 ? "書き込み禁止" : code == 2 ? "読み取り専用" : "ファイル名";
        list += std::string("\n") + what + "：" + c.names[std::size_t(kind - 1)];
        marks = marks || code == 1;
        read_only = read_only || code == 2;
        names = names || code == 3;
    }
    if (list.empty()) return {};
    std::string out = list.substr(1) + "\n\n以上のファイルは保存出来ません。" + "\n但し、それ以外のファイルは保存出来ます。" +
                      "\n保存可能にするには、";
    if (marks)
        out += std::string("\n    [VARDO]で") + "\n         [I/Oﾃﾞｰﾀ]->" + "\n           [ﾌｧｲﾙの入出力ﾁｪｯｸ]" +
               "\n    の各画面で[書き込み可能にする]にﾁｪｯｸを付けて下さい。";
    if (read_only) out += std::string("\n    ﾌｧｲﾙの属性で[") + "読み取り専用" + "]のﾁｪｯｸを外して下さい。";
    if (names) out += "\n    ﾌｧｲﾙ名を確認して下さい。";
    return out;
}

std::string read_access_report(const ModelCase& c)
{
    constexpr int UNIT = 20;
    std::string list;
    for (int kind : MODEL_FILE_KINDS) {
        const std::string path = project_file_path(c, kind);
        std::error_code ec;
        // A missing or empty file is a new case's, not one that cannot be read.
        if (c.names[std::size_t(kind - 1)].empty() || path.empty() ||
            std::filesystem::file_size(text::os_path(path), ec) == 0 || ec)
            continue;
        if (CHECK_READ_ACCESS(c, kind, UNIT) == 2) list += std::string("\n") + "ファイル名" + "：" + c.names[std::size_t(kind - 1)];
    }
    if (list.empty()) return {};
    return list.substr(1) + "\n\n以上のファイルは読み込めません。" + "\n    ﾌｧｲﾙ名を確認して下さい。";
}

recio::Result UPDATE_CTL_FILE(const ModelCase& c, const int& count)
{
    if (count == 0) return {};
    // Held from the read to the rewrite: another writer's rewrite in
    // between would be dropped by this one.
    const casehub::CaseControlHold hold(c.ctl_path);
    if (!hold) return hold.result();
    std::vector<std::string> records;
    const casehub::CaseFileRead read = casehub::read_case_control_file(c.ctl_path, records);
    // Written back, a file cut short would take the count of what is left.
    if (const recio::Result whole = casehub::whole_case_control_file(c.ctl_path, read); !whole.ok()) return whole;
    for (std::string& r : records) {
        if (casehub::is_title_record(r)) continue;
        const int k = casehub::FileKindTable.find(casehub::record_kind(r));
        // A record without a name lists no file: it keeps what it holds.
        if (k == 0 || casehub::record_name_blank(r)) continue;
        const std::size_t i = std::size_t(k - 1);
        if (!c.written[i] && c.notes[i] == c.notes_read[i]) continue;
        const std::string& note = c.notes[i];
        std::string stamped = text::fixed(note, casehub::STAMPED_WIDTH);
        if (r.size() < casehub::RECORD_WIDTH) r.resize(casehub::RECORD_WIDTH, ' ');
        text::put_field(r, 67, casehub::STAMPED_WIDTH, stamped);
        if (c.written[std::size_t(k - 1)]) text::put_field(r, 14, casehub::NAME_WIDTH, c.names[std::size_t(k - 1)]);
    }
    return casehub::write_case_control_file(c.ctl_path, records);
}

}  // namespace mw
