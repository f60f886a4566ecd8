// casehub/registry.cpp
#include "casehub/registry.h"

#include "casehub/case_lock.h"
#include "casehub/session.h"

#include "platform/text/text.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <tuple>
#include <utility>

namespace casehub {

CaseTable CaseFileTable;

void reset_globals()
{
    CaseFileTable.reset();
}

namespace {

enum class Loader {
    Load,    // CTL_REGISTRY_LOAD: defaults completed, blank names absent
    LoadC,   // CTL_REGISTRY_LOAD_C: kinds 1..n, blank names taken, no completion
    Op,      // CTL_REGISTRY_OP: as Load, and kind 100 completed
};

// Kinds that a load completes with their default names when the file lists
// none, in this order.
constexpr int DEFAULT_KINDS[] = {74, 75, 76, 77, 78, 79, 80, 81, 82, 83, 50, 66, 67, 68, 69, 70};
constexpr int KIND_DMMM = 20;
constexpr int OP_LOADED = 0;

const std::string BLANK_NAME(NAME_WIDTH, ' ');

std::string path_arg(const std::string& path, int path_length)
{
    const std::size_t n = std::min(path.size(), static_cast<std::size_t>(std::max(path_length, 0)));
    return std::string(text::rtrim(std::string_view(path).substr(0, n)));
}

std::string padded(std::string_view s, std::size_t width)
{
    std::string f = s.size() <= width ? std::string(s) : text::fixed(s, width);
    f.resize(width, ' ');
    return f;
}

int trimmed_length(std::string_view s) { return static_cast<int>(text::rtrim(s).size()); }

void reset_entries(CaseTable& t, int n)
{
    for (int k = 1; k <= n; ++k) {
        CaseFileEntry& e = t.entry(k);
        e.name = BLANK_NAME;
        e.length = 0;
        e.flag_a = -1;
        e.flag_b = -1;
    }
    t.title = BLANK_NAME;
    t.title_length = 0;
}

void take_records(CaseTable& t, Loader loader, int n)
{
    for (const std::string& record : t.records) {
        if (is_title_record(record)) {
            t.title = record_name(record);
            t.title_length = trimmed_length(t.title);
            continue;
        }
        const int k = t.kinds->find(record_kind(record));
        if (k == 0 || k > n) continue;
        if (loader != Loader::LoadC && record_name_blank(record)) continue;
        CaseFileEntry& e = t.entry(k);
        e.name = record_name(record);
        e.length = trimmed_length(e.name);
        e.flag_a = record_flag_a(record);
        e.flag_b = record_flag_b(record);
        e.description = record_description(record);
    }
}

bool placeholder_kind(std::string_view kind) { return kind == "dmm   " || kind == "DMMM  "; }

// Gives an absent kind its default name and the flags, and puts its record
// at position k when the file is in the standard layout there: position k
// holds the kind itself or an unnamed placeholder. Any other record at k
// (another kind's file, an unknown kind) is never overwritten; the
// completed entry then lives in the table only, as it does in a file with
// fewer than k records.
void complete_kind(CaseTable& t, int k, int flag_a, int flag_b)
{
    CaseFileEntry& e = t.entry(k);
    e.name = padded(t.kinds->default_name(k), NAME_WIDTH);
    e.length = t.kinds->default_name_length(k);
    e.flag_a = flag_a;
    e.flag_b = flag_b;
    if (static_cast<std::size_t>(k) > t.records.size()) return;
    std::string& at = t.records[static_cast<std::size_t>(k - 1)];
    if (is_title_record(at)) return;
    const std::string kind = record_kind(at);
    const bool same = t.kinds->find(kind) == k;
    if (same || (placeholder_kind(kind) && record_name_blank(at)))
        at = make_kind_record(t.kinds->kind_field(k), t.kinds->default_name(k));
}

void complete_defaults(CaseTable& t)
{
    for (int k : DEFAULT_KINDS)
        if (t.entry(k).flag_a == -1) complete_kind(t, k, 0, 0);
}

// 0 loaded (the file or the fallback), REGISTRY_NEW_TABLE when neither
// exists, REGISTRY_UNREADABLE when the file that exists cannot be read as a
// case control file; the table then holds no records, so nothing can be
// rewritten over it.
int load(CaseTable& t, const std::string& path, Loader loader, int n)
{
    t.error.clear();
    reset_entries(t, loader == Loader::LoadC ? n : KIND_COUNT);
    std::string source;
    if (!path.empty() && recio::exists(path))
        source = path;
    else if (recio::exists(FALLBACK_CASE_FILE))
        source = FALLBACK_CASE_FILE;
    else
        return REGISTRY_NEW_TABLE;

    // The case's one reader: a file that ends before its count or holds
    // records after it is refused as every program refuses it. Rewritten,
    // a cut file would take the count of the records it still holds, and
    // the kinds its lost records named would be gone from the case for good.
    Session session(*t.kinds);
    const CaseLoad read = session.load(source, KIND_COUNT, CASE_FILE_UNIT);
    if (!read.result) {
        t.records.clear();
        t.loaded = false;
        t.error = read.result.message;
        return REGISTRY_UNREADABLE;
    }
    t.records = std::move(session.records);
    t.loaded = true;
    take_records(t, loader, loader == Loader::LoadC ? n : KIND_COUNT);
    return 0;
}

// The flags a new frame case (CTL_REGISTRY_LOAD mode -1) gives kind k: the
// model, the first static load and the control data read and written; the
// second static load and the load files of the dynamic analysis read only
// where such a file lies in the case folder already (so that no analysis
// asks for a file the case does not have: the static solver stops on any
// load file it may read and cannot open); and the result files of both
// analyses written and read, so that a run of a new case writes its
// results: the static kinds but the section stresses, the fibre strains
// and the three kinds of the maxima; the dynamic kinds with the kind
// table's own initial flags.
std::pair<int, int> new_frame_flags(const KindTable& kinds, int k, const std::string& folder)
{
    if (k >= 4 && k <= 7) {
        std::error_code ec;
        const std::string path = kind_file_path(folder, std::string(kinds.default_name(k)));
        return {std::filesystem::is_regular_file(text::os_path(path), ec) ? 1 : 0, 1};
    }
    if (k <= 19 && k != 16) return {1, 1};
    if (k >= 21 && k <= 31 && k != 26) return {1, 1};
    if (k >= 36 && k <= 51) return {kinds.flag_a(k), kinds.flag_b(k)};
    return {0, 0};
}

// The table of a case without a file: the title record and one record per
// kind (kind 20 left out), each entry with its default name.
void new_table(CaseTable& t, Loader loader, int n, bool all_permitted, const std::string& folder = {})
{
    const int last = loader == Loader::LoadC ? n : KIND_COUNT;
    t.records.assign(1, make_title_record());
    t.title = BLANK_NAME;
    t.title_length = 0;
    for (int k = 1; k <= last; ++k) {
        if (k == KIND_DMMM) continue;
        t.records.push_back(make_kind_record(t.kinds->kind_field(k), ""));
        CaseFileEntry& e = t.entry(k);
        const bool wave = k >= 57 && k <= 59;
        const std::string_view name = loader == Loader::LoadC && wave ? std::string_view() : t.kinds->default_name(k);
        e.name = padded(name, NAME_WIDTH);
        e.length = static_cast<int>(name.size());
        if (loader == Loader::LoadC && k == KIND_S_CONT) {
            // A new case is free: neither held nor marked as running a
            // program, which no program that ends would ever clear.
            e.flag_a = e.flag_b = 1;
        } else if (loader == Loader::LoadC) {
            e.flag_a = t.kinds->flag_a(k);
            e.flag_b = t.kinds->flag_b(k);
        } else if (all_permitted) {
            std::tie(e.flag_a, e.flag_b) = new_frame_flags(*t.kinds, k, folder);
        } else {
            e.flag_a = e.flag_b = 0;
        }
        e.description = std::string(DESCRIPTION_WIDTH, '-');
    }
    t.loaded = true;
}

// Writes the record list with the table's columns; the table changes only
// once the file has been replaced.
int rewrite(CaseTable& t, const std::string& path)
{
    if (!t.loaded || t.records.empty()) {
        t.error = "no case control file has been loaded, so there is nothing to write to " + path;
        return REGISTRY_WRITE_FAILED;
    }
    std::vector<std::string> records = t.records;
    for (std::string& record : records) {
        if (record.size() < RECORD_WIDTH) record.resize(RECORD_WIDTH, ' ');
        if (is_title_record(record)) {
            set_record_title(record, t.title);
        } else if (const int k = t.kinds->find(record_kind(record)); k != 0) {
            const CaseFileEntry& e = t.entry(k);
            set_record_entry(record, e.name, e.flag_a, e.flag_b, e.description);
        }
        if (record[66] == '\0') record.replace(66, STAMPED_WIDTH, STAMPED_WIDTH, '-');
    }
    const recio::Result r = write_case_control_file(path, records);
    if (!r) {
        t.error = r.message;
        return REGISTRY_WRITE_FAILED;
    }
    t.records = std::move(records);
    t.error.clear();
    return 0;
}

// Sets the marks of kind 100 and rewrites; on failure the marks in memory
// go back to what they were.
int set_marks(CaseTable& t, const std::string& path, int flag_a, int flag_b)
{
    CaseFileEntry& e = t.entry(KIND_S_CONT);
    const int old_a = e.flag_a, old_b = e.flag_b;
    if (flag_a >= 0) e.flag_a = flag_a;
    if (flag_b >= 0) e.flag_b = flag_b;
    const int r = rewrite(t, path);
    if (r != 0) {
        e.flag_a = old_a;
        e.flag_b = old_b;
    }
    return r;
}

void copy_flags(const CaseTable& t, Vec1<int> flags, int n)
{
    const int m = std::min({n, static_cast<int>(flags.size()), KIND_COUNT});
    for (int k = 1; k <= m; ++k) flags(static_cast<std::size_t>(k)) = t.entry(k).flag_a;
}

constexpr int KEEP = -1;

}  // namespace

std::string CaseTable::folder() const
{
    return case_folder.substr(0, static_cast<std::size_t>(std::clamp<int>(folder_length, 0, static_cast<int>(case_folder.size()))));
}

std::string CaseTable::file_path(int k) const
{
    if (k < 1 || k > KIND_COUNT) return {};
    return kind_file_path(folder(), entry(k).name);
}

namespace {

// The load both loaders share: true when a file was loaded (the caller
// completes it); false with `mode` set when the file is unreadable, or when
// a new table was built and written (its title handed out).
bool load_or_create(int& mode, CaseTable& t, const std::string& p, Loader loader, int kinds, bool all_flags,
                    std::string& title)
{
    const int r = load(t, p, loader, kinds);
    if (r == REGISTRY_UNREADABLE) {
        mode = r;
        return false;
    }
    if (r != REGISTRY_NEW_TABLE) return true;
    new_table(t, loader, kinds, all_flags, case_folder_of(p));
    title = t.title;
    mode = rewrite(t, p) == 0 ? REGISTRY_NEW_TABLE : REGISTRY_WRITE_FAILED;
    return false;
}

}  // namespace

void CTL_REGISTRY_LOAD(int& mode, const std::string& path, const int& path_length, std::string& title,
                       Vec1<int> flags, const int& n)
{
    CaseTable& t = CaseFileTable;
    const std::string p = path_arg(path, path_length);
    if (mode == 1) {
        if (rewrite(t, p) != 0) mode = REGISTRY_WRITE_FAILED;
        return;
    }
    if (mode == 2) {
        if (set_marks(t, p, 0, 1) != 0) mode = REGISTRY_WRITE_FAILED;
        return;
    }
    if (!load_or_create(mode, t, p, Loader::Load, KIND_COUNT, mode == -1, title)) return;
    complete_defaults(t);
    title = t.title;
    copy_flags(t, flags, n);
}

void CTL_REGISTRY_LOAD_C(int& mode, const std::string& path, const int& path_length, std::string& title,
                         Vec1<int> flags, const int& n)
{
    CaseTable& t = CaseFileTable;
    const std::string p = path_arg(path, path_length);
    if (mode == 1) {
        if (rewrite(t, p) != 0) mode = REGISTRY_WRITE_FAILED;
        return;
    }
    const int kinds = std::clamp(n, 0, KIND_COUNT);
    if (!load_or_create(mode, t, p, Loader::LoadC, kinds, false, title)) return;
    title = t.title;
    copy_flags(t, flags, kinds);
}

void CTL_REGISTRY_OP(int& operation, const std::string& path, const int& path_length, std::string& title,
                     Vec1<int> flags, const int& n)
{
    CaseTable& t = CaseFileTable;
    const std::string p = path_arg(path, path_length);
    switch (operation) {
    case 1: if (set_marks(t, p, 1, KEEP) != 0) operation = REGISTRY_WRITE_FAILED; return;
    case 2: if (set_marks(t, p, KEEP, 0) != 0) operation = REGISTRY_WRITE_FAILED; return;
    case 3: if (set_marks(t, p, 0, KEEP) != 0) operation = REGISTRY_WRITE_FAILED; return;
    case 4: if (set_marks(t, p, 1, 1) != 0) operation = REGISTRY_WRITE_FAILED; return;
    case 0:
    case 10: break;
    default:
        t.error = "no registry operation " + std::to_string(operation);
        operation = REGISTRY_WRITE_FAILED;
        return;
    }

    const int r = load(t, p, Loader::Op, KIND_COUNT);
    if (r == REGISTRY_UNREADABLE) {
        operation = r;
        return;
    }
    if (r == REGISTRY_NEW_TABLE) {
        new_table(t, Loader::Op, KIND_COUNT, false);
        title = t.title;
        operation = REGISTRY_NEW_TABLE;
        return;
    }
    title = t.title;
    CaseFileEntry& marks = t.entry(KIND_S_CONT);
    if (marks.flag_a == -1) complete_kind(t, KIND_S_CONT, 0, 1);
    else if (operation == 0 && marks.flag_a == 0) {
        operation = -1;
        return;
    }
    marks.flag_a = 0;
    if (operation == 10 && marks.flag_b == 0) {
        operation = -1;
        return;
    }
    complete_defaults(t);
    copy_flags(t, flags, n);
    operation = OP_LOADED;
}

void CTL_KIND_ENTRY(int& mode, const int& kind, int& flag_a, std::string& name, int& length, int& flag_b,
                    std::string& description)
{
    CaseTable& t = CaseFileTable;
    if (mode == 1) {
        if (kind < 0 || kind > KIND_COUNT || length < 0 || length > static_cast<int>(NAME_WIDTH)) {
            t.error = "a file name holds at most " + std::to_string(NAME_WIDTH) + " bytes";
            mode = -1;
            return;
        }
        const std::string_view given = std::string_view(name).substr(0, static_cast<std::size_t>(length));
        std::string field(given);
        field.resize(NAME_WIDTH, ' ');
        if (kind == 0) {
            t.title = field;
            t.title_length = length;
            return;
        }
        CaseFileEntry& e = t.entry(kind);
        e.name = field;
        e.length = length;
        e.flag_a = flag_a;
        e.flag_b = flag_b;
        return;
    }
    if (kind == 0) {
        name = t.title;
        length = t.title_length;
        return;
    }
    if (kind < 1 || kind > KIND_COUNT) return;
    const CaseFileEntry& e = t.entry(kind);
    name = e.name;
    length = e.length;
    flag_a = e.flag_a;
    flag_b = e.flag_b;
    if (e.flag_a != -1) description = padded(e.description, DESCRIPTION_WIDTH);
}

void CTL_SET_OUTPUT_EXTENSION(const std::string& extension)
{
    CaseTable& t = CaseFileTable;
    const std::string ext = padded(extension, 3);
    auto apply = [&](int k) {
        CaseFileEntry& e = t.entry(k);
        e.description = std::string(DESCRIPTION_WIDTH, '-');
        std::string& name = e.name;
        name.resize(NAME_WIDTH, ' ');
        if (name[0] == ' ') {
            e.length = 0;
            return;
        }
        // '.' and ' ' never occur as the second byte of a CP932 character,
        // so a byte scan finds them safely.
        const std::size_t dot = name.find_first_of(". ");
        if (dot == std::string::npos) return;
        // No extension: the base name alone, never a dot followed by blanks.
        if (ext == "   ") {
            std::fill(name.begin() + static_cast<std::ptrdiff_t>(dot), name.end(), ' ');
            e.length = static_cast<int>(dot);
            return;
        }
        name[dot] = '.';
        for (std::size_t i = 0; i < 3 && dot + 1 + i < NAME_WIDTH; ++i) name[dot + 1 + i] = ext[i];
        e.length = static_cast<int>(std::min(dot + 1 + 3, NAME_WIDTH));
    };
    for (int k = 21; k <= 51; ++k) apply(k);
    apply(55);
    apply(56);
}

void CTL_KIND_FILE_NAME(std::string& buffer, const int& buffer_length, const int& kind)
{
    buffer.clear();
    if (kind < 1 || kind > KIND_COUNT || buffer_length <= 1) return;
    const std::string& name = CaseFileTable.entry(kind).name;
    const std::size_t room = static_cast<std::size_t>(buffer_length - 1);
    buffer = std::string(text::rtrim(name.size() <= room ? std::string(name) : text::fixed(name, room)));
}

void CTL_SET_CASE_FOLDER(const std::string& folder, const int& length)
{
    CaseTable& t = CaseFileTable;
    const std::size_t n = std::min(folder.size(), static_cast<std::size_t>(std::max(length, 0)));
    std::string f = folder.substr(0, n);
    if (!f.empty() && f.back() != '/') f.push_back('/');
    t.folder_length = static_cast<int>(f.size());
    if (f.size() < FOLDER_WIDTH) f.resize(FOLDER_WIDTH, ' ');
    t.case_folder = std::move(f);
}

int release_start_mark(const std::string& ctl_path)
{
    CaseTable& t = CaseFileTable;
    const std::string p(text::rtrim(ctl_path));
    const CaseControlHold hold(p);
    if (!hold) {
        t.error = hold.result().message;
        return REGISTRY_WRITE_FAILED;
    }
    const int r = load(t, p, Loader::Op, KIND_COUNT);
    if (r == REGISTRY_UNREADABLE) return r;
    if (r == REGISTRY_NEW_TABLE) return 0;  // no file, so no mark to release
    if (t.entry(KIND_S_CONT).flag_a == -1) return 0;
    complete_defaults(t);
    return set_marks(t, p, KEEP, 1);
}

}  // namespace casehub
