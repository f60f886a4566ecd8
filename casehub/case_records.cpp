// casehub/case_records.cpp
#include "casehub/case_records.h"

#include "casehub/case_lock.h"

#include "platform/sys/sys.h"
#include "platform/text/text.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace casehub {
namespace {

// Reads, edits and rewrites a case control file as fixed 120-byte records addressed by 1-based
// columns. The accessors go through two helpers that give blanks for missing columns, while the
// setters go through put_bytes, which first grows the record to full width. A read gathers records
// locally and hands them over only on success; whole_case_control_file then turns a count mismatch
// into an error. A write resolves the path to its real target, takes the hold on that target, and
// then either overwrites it where it lies or replaces it atomically.
char column(std::string_view record, std::size_t pos)
{
    return pos - 1 < record.size() ? record[pos - 1] : ' ';
}

std::string columns(std::string_view record, std::size_t pos, std::size_t width)
{
    // substr throws when it starts past the end, so a record that ends before the field gives an
    // empty view instead. A 70-byte record read at column 67 for 20 bytes yields its last 4 bytes
    // and 16 blanks.
    std::string s(pos - 1 < record.size() ? record.substr(pos - 1, width) : std::string_view());
    s.resize(width, ' ');
    return s;
}

// Copies a field byte for byte, so that what was read goes back unchanged;
// only a value longer than the field is cut, at a character boundary.
void put_bytes(std::string& record, std::size_t pos, std::size_t width, std::string_view value)
{
    // The record must reach full width first, because replace throws when its start lies past the
    // end.
    if (record.size() < RECORD_WIDTH) record.resize(RECORD_WIDTH, ' ');
    std::string field = value.size() <= width ? std::string(value) : text::fixed(value, width);
    field.resize(width, ' ');
    // The field is exactly `width` bytes by now, so the replacement shifts no later column.
    record.replace(pos - 1, width, field);
}

recio::Result failed(std::string message)
{
    return recio::Result{recio::IoStat::Error, std::move(message)};
}

std::string shown(const std::string& path) { return std::string(text::rtrim(path)); }

}  // namespace

bool is_title_record(std::string_view record)
{
    const char c = column(record, 3);
    return c == 'T' || c == 't';
}

std::string record_kind(std::string_view record) { return columns(record, 6, 6); }
std::string record_name(std::string_view record) { return columns(record, 14, NAME_WIDTH); }
bool record_name_blank(std::string_view record) { return column(record, 14) == ' '; }
int record_flag_a(std::string_view record) { return column(record, 3) == ' ' ? 1 : 0; }
int record_flag_b(std::string_view record) { return column(record, 66) == ' ' ? 1 : 0; }
std::string record_description(std::string_view record) { return columns(record, 67, DESCRIPTION_WIDTH); }

void set_record_entry(std::string& record, std::string_view name, int flag_a, int flag_b,
                      std::string_view description)
{
    // This call comes first because it grows the record to 120 bytes; only then are the indexes 2
    // and 65 below certain to exist.
    put_bytes(record, 14, NAME_WIDTH, name);
    record[2] = flag_a == 1 ? ' ' : '*';
    record[65] = flag_b == 1 ? ' ' : '*';
    // Index 66 is column 67, and 18 bytes end at column 84. A date-time stamp fits whole: 8 date
    // bytes, " /" and 8 time bytes make 18.
    if (description.empty())
        record.replace(66, STAMPED_WIDTH, STAMPED_WIDTH, '-');
    else
        put_bytes(record, 67, STAMPED_WIDTH, description.substr(0, STAMPED_WIDTH));
}

void set_record_title(std::string& record, std::string_view title)
{
    put_bytes(record, 14, NAME_WIDTH, title);
}

std::string make_kind_record(std::string_view kind, std::string_view name)
{
    // The pieces add up to the column layout: 5 bytes here, 6 of kind and 2 bars put the name at
    // column 14, and 50 more with the closing bars end at 65. Columns 3 and 66 are therefore
    // blank, so both flags of a new record read as 1.
    std::string r = "|| ||";
    std::string k(kind.substr(0, 6));
    k.resize(6, ' ');
    r += k;
    r += "||";
    std::string n = name.size() <= NAME_WIDTH ? std::string(name) : text::fixed(name, NAME_WIDTH);
    n.resize(NAME_WIDTH, ' ');
    r += n;
    r += "||";
    r.resize(RECORD_WIDTH, ' ');
    return r;
}

std::string make_title_record()
{
    // These 13 bytes place the title at column 14, where record_name reads it. The "T" in column 3
    // also makes record_flag_a give 0 for this record.
    std::string r = "||T||      ||";
    r.append(NAME_WIDTH, ' ');
    r += "||";
    r.resize(RECORD_WIDTH, ' ');
    return r;
}

CaseFileRead read_case_control_file(const std::string& path, std::vector<std::string>& records,
                                    int capacity, int unit)
{
    CaseFileRead out;
    // Emptied before anything can fail, so a caller never keeps the records of an earlier file
    // after an error.
    records.clear();
    const recio::OpenOptions options{recio::Status::Old, recio::Form::Formatted, recio::Access::Read};
    out.result = recio::try_open(unit, path, options);
    if (!out.result) return out;

    std::vector<std::string> read;
    try {
        std::int32_t count = 0;
        recio::Result r = recio::try_read(unit, "*", count);
        if (!r) {
            out.result = failed(shown(path) + ": not a case control file (" +
                                (r.end() ? std::string("it is empty") : "its first line holds no record count") + ")");
        } else if (count < 0) {
            // With a count of 0 the loop reads no record, and the result is Ok with an empty list,
            // which write_case_control_file would refuse.
            out.result = failed(shown(path) + ": not a case control file (record count " +
                                std::to_string(count) + ")");
        } else if (count > capacity) {
            // Checked before any record is read: with a capacity of 106, a count of 107 is refused
            // outright rather than cut to the first 106.
            out.result = failed(shown(path) + ": the file lists " + std::to_string(count) +
                                " records; a case control file holds at most " + std::to_string(capacity));
        } else {
            out.stated_count = count;
            std::string line;
            for (int i = 0; i < count; ++i) {
                r = recio::try_read_line(unit, line);
                if (r.end()) {
                    // Running out of lines is noted, not treated as an error; the records read so
                    // far are still handed over. Any other read failure below makes the whole read
                    // fail.
                    out.short_file = true;
                    break;
                }
                if (!r) {
                    out.result = r;
                    break;
                }
                // The CR goes before the padding; otherwise a short line would carry it as a data
                // byte in the middle of the record.
                if (!line.empty() && line.back() == '\r') line.pop_back();
                line.resize(RECORD_WIDTH, ' ');
                read.push_back(line);
            }
            // Runs only after all the stated records were read. The end of the file or a failed
            // read ends the count of extra lines without changing the result.
            while (out.result && !out.short_file) {
                r = recio::try_read_line(unit, line);
                if (!r) break;
                if (line.find_first_not_of(" \r\t") != std::string::npos) ++out.extra_records;
            }
        }
    } catch (const recio::Error& e) {
        out.result = failed(e.what());
    }
    // Reached from each branch above and from the catch, so the unit is released however the read
    // went.
    recio::try_close(unit);
    out.records_read = static_cast<int>(read.size());
    // On an error records_read still tells how far the read came, though `records` stays empty.
    if (out.result) records = std::move(read);
    return out;
}

recio::Result whole_case_control_file(const std::string& path, const CaseFileRead& read)
{
    if (!read.result) return read.result;
    const std::string counted = shown(path) + ": the count line says " + std::to_string(read.stated_count) + " records";
    if (read.short_file) {
        // short_file implies fewer records than stated, so `first` never passes stated_count. With
        // 10 stated, 9 read gives "record 10 is missing" and 7 read gives "records 8 to 10 are
        // missing".
        const int first = read.records_read + 1;
        const std::string missing = first == read.stated_count
                                        ? "record " + std::to_string(first) + " is missing"
                                        : "records " + std::to_string(first) + " to " +
                                              std::to_string(read.stated_count) + " are missing";
        return failed(counted + ", the file holds " + std::to_string(read.records_read) + ": " + missing);
    }
    if (read.extra_records > 0)
        return failed(counted + ", the file holds " + std::to_string(read.extra_records) + " more after them");
    return {};
}

namespace {

// Where a rewrite of the case control file `path` goes: the file a
// symbolic link names (the link stays a link, and the replacement is made
// beside the file it names), and whether the file has a second name (a
// hard link), which a replacement would leave on the old file.
struct WriteTarget {
    std::string path;        // CP932
    bool in_place = false;   // a second hard link: rewritten where it lies
    recio::Result result;
};

WriteTarget write_target(const std::string& path)
{
    WriteTarget t{shown(path), false, {}};
    const std::string os = text::os_path(path);
    struct stat st{};
    // lstat looks at the link itself, where stat would follow it and hide that the path is a link.
    if (::lstat(os.c_str(), &st) != 0) return t;   // a new file
    if (S_ISLNK(st.st_mode)) {
        char* real = ::realpath(os.c_str(), nullptr);
        if (!real) {
            t.result = failed(shown(path) + ": the symbolic link names no file that can be rewritten (" +
                              std::strerror(errno) + ")");
            return t;
        }
        const std::optional<std::string> cp932 = text::from_utf8(real);
        // Copied because realpath allocated the buffer and it is freed on the next line; the copy
        // also serves the message and the stat below.
        const std::string named = real;
        std::free(real);
        if (!cp932) {
            t.result = failed(shown(path) + ": the symbolic link names " + named +
                              ", whose path has no Shift-JIS (CP932) form");
            return t;
        }
        t.path = *cp932;
        // Refills `st` from the file the link names, so that the link count tested below is that
        // file's and not the link's own.
        if (::stat(named.c_str(), &st) != 0) return t;
    }
    t.in_place = S_ISREG(st.st_mode) && st.st_nlink > 1;
    return t;
}

// The lines of the file: the count right-aligned in 8 columns, then each
// record as exactly 120 bytes (padded or cut).
std::vector<std::string> file_lines(std::span<const std::string> records)
{
    std::vector<std::string> lines{text::c_format("%8d", static_cast<int>(records.size()))};
    for (const std::string& record : records) {
        std::string line(record, 0, std::min(record.size(), RECORD_WIDTH));
        line.resize(RECORD_WIDTH, ' ');
        lines.push_back(std::move(line));
    }
    return lines;
}

// The rewrite of a file with a second name, where it lies: the room for
// the new text is taken first, so that a full disk refuses the write
// before a byte of the old file changes.
recio::Result write_in_place(const std::string& path, const std::string& text)
{
    const std::string os = text::os_path(path);
    const int fd = ::open(os.c_str(), O_WRONLY | O_CLOEXEC);
    const auto refused = [&](const char* what) {
        // Taken before close, which may itself change errno.
        const std::string why = std::strerror(errno);
        if (fd >= 0) ::close(fd);
        return failed(shown(path) + ": the case control file (a file of several names, rewritten where it lies) " +
                      what + " (" + why + ")");
    };
    if (fd < 0) return refused("cannot be opened for writing");
    const off_t size = static_cast<off_t>(text.size());
    // posix_fallocate returns its error instead of setting errno, so the code is stored there for
    // `refused` to report. EOPNOTSUPP and EINVAL mean that the room cannot be reserved this way,
    // and the write goes on without it.
    if (const int e = ::posix_fallocate(fd, 0, size); e != 0 && e != EOPNOTSUPP && e != EINVAL) {
        errno = e;
        return refused("has no room for its new records; it was left as it was");
    }
    // pwrite may take fewer bytes than asked, so the loop continues from the offset reached.
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::pwrite(fd, text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (n <= 0) return refused("could not be written whole");
        done += static_cast<std::size_t>(n);
    }
    // Cuts off what remains of a longer old file. Three records make 9 + 3 * 121 = 372 bytes; over
    // an old file of four, 493 bytes, the last 121 must go.
    if (::ftruncate(fd, size) != 0 || ::fsync(fd) != 0) return refused("could not be written whole");
    // Does not go through `refused`, which would close the descriptor a second time.
    if (::close(fd) != 0) return failed(shown(path) + ": the case control file could not be written whole");
    return {};
}

}  // namespace

recio::Result write_case_control_file(const std::string& path, std::span<const std::string> records,
                                      int unit)
{
    if (records.empty())
        return failed(shown(path) + ": no records to write (no case control file was loaded)");
    const WriteTarget target = write_target(path);
    if (!target.result) return target.result;
    // Within the writer's own hold this one nests; without one, the write
    // still never goes in between another writer's load and rewrite.
    CaseControlHold hold(target.path);
    if (!hold) return hold.result();
    const std::vector<std::string> lines = file_lines(records);
    if (target.in_place) {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        const recio::Result r = write_in_place(target.path, text);
        // The hold is told of a replacement only when the write succeeded; on a failure it is left
        // to its destructor.
        if (r) hold.replaced();
        return r;
    }
    recio::OpenOptions options{recio::Status::Replace, recio::Form::Formatted, recio::Access::Write};
    options.atomic = true;
    recio::Result r = recio::try_open(unit, target.path, options);
    if (!r) return r;
    try {
        for (const std::string& line : lines) recio::write(unit, "(A)", line);
    } catch (const recio::Error& e) {
        recio::try_close(unit, recio::Dispose::Delete);
        return failed(e.what());
    }
    // The result of the close is the result of the write: a failure reported only here still
    // reaches the caller, and the hold is not told of a replacement.
    const recio::Result closed = recio::try_close(unit);
    if (closed) hold.replaced();
    return closed;
}

recio::Result can_write_case_control_file(const std::string& path, int unit)
{
    const WriteTarget target = write_target(path);
    if (!target.result) return target.result;
    recio::OpenOptions options{recio::Status::Old, recio::Form::Formatted, recio::Access::Write};
    options.atomic = !target.in_place;
    // The target is the real file in this case, not a new one beside it, so it is opened for
    // appending and closed with Keep.
    if (target.in_place) options.access = recio::Access::Append;
    recio::Result r = recio::try_open(unit, target.path, options);
    if (!r) return failed(shown(path) + ": the case control file cannot be rewritten (" + r.message + ")");
    return recio::try_close(unit, target.in_place ? recio::Dispose::Keep : recio::Dispose::Delete);
}

std::string case_folder_of(std::string_view ctl_path)
{
    const std::string_view p = text::rtrim(ctl_path);
    const std::size_t slash = p.rfind('/');
    // The slash stays, so "/a/b.ctl" gives "/a/" and a name can be appended directly.
    return slash == std::string_view::npos ? std::string() : std::string(p.substr(0, slash + 1));
}

bool is_full_path(std::string_view name) { return sys::is_full_path(text::rtrim(name)); }

std::string kind_file_path(std::string_view folder, std::string_view name)
{
    const std::string_view n = text::rtrim(name);
    // Returns before the join, which would otherwise turn a blank name into the folder itself.
    if (n.empty() || n.find_first_not_of(' ') == std::string_view::npos) return {};
    if (sys::is_full_path(n)) return std::string(n);
    return sys::join_path(text::rtrim(folder), n);
}

std::string date_time_stamp() { return date_time_stamp(sys::now()); }

std::string date_time_stamp(const sys::DateTime& t)
{
    // Gives 18 bytes, padded to 20 below; set_record_entry writes just those 18 into a record.
    std::string s = sys::date8(t) + " /" + sys::time8(t);
    s.resize(DESCRIPTION_WIDTH, ' ');
    return s;
}

}  // namespace casehub
