/*
 * Turns controller files into lists of text records, checks them, and builds the edited files
 * record by record. An edit runs from read_lines through read_controller_block and
 * read_controller_file into a ControllerFile, then add_block and add_trailer fill a new list that
 * write_lines stores. Range, flag and content checks come before the write, so an early return
 * leaves the disk alone. The backup modes share their paths through the caller: mode 1 fills them,
 * and modes 2 and 3 use them.
 */
#include "modelwork/control/controller_files.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>

#include "casehub/file_kinds.h"
#include "modelwork/control/text_file.h"
#include "modelwork/store/view_setup.h"
#include "platform/recio/recio.h"
#include "structure/control/act_in_file.h"

namespace mw {

namespace {

// Reads open this unit and writes are handed the other. read_lines closes its unit before it
// returns, so the next read can open it again.
constexpr int READ_UNIT = 20;
constexpr int WRITE_UNIT = 21;

std::vector<std::string> words_of(const std::string& record)
{
    return dyn::act_record_words(record);
}

bool read_lines(const std::string& path, std::vector<std::string>& lines)
{
    // Cleared before the first check, so a path that is empty, missing or refused leaves no
    // records of an earlier read behind. A file that opens but holds nothing returns true with an
    // empty list.
    lines.clear();
    if (path.empty() || !recio::exists(path)) return false;
    if (!recio::try_open(READ_UNIT, path, {recio::Status::Old, recio::Form::Formatted, recio::Access::Read}).ok())
        return false;
    std::string line;
    while (recio::try_read_line(READ_UNIT, line).ok()) lines.push_back(line);
    recio::try_close(READ_UNIT);
    return true;
}

// Writes the records as a whole: the old file is replaced only when every
// record is in.
bool write_lines(const std::string& path, const std::vector<std::string>& lines)
{
    return WRITE_TEXT_RECORDS(path, lines, WRITE_UNIT);
}

std::string numbers(std::span<const int32_t> v)
{
    // Each value gets a blank in front, which keeps neighbours apart as words: 6, 1, 2 becomes " 6
    // 1 2".
    std::string s;
    for (int32_t x : v) s += ' ' + std::to_string(x);
    return s;
}

void add_trailer(std::vector<std::string>& lines, const char* heading, int32_t count, std::span<const int32_t> dims)
{
    // The trailer is exactly three records: heading, count, maxima. read_controller_file finds it
    // by counting three back from the end of the file, so nothing may be added after it.
    lines.push_back(heading);
    lines.push_back(numbers(std::span<const int32_t>(&count, 1)));
    lines.push_back(numbers(dims));
}

void add_block(std::vector<std::string>& lines, const ControllerBlock& b)
{
    lines.insert(lines.end(), b.records.begin(), b.records.end());
}

// Takes the larger value place by place, on a copy of m. For example 6 1 1 2 12 with a block of 8
// 1 1 2 10 gives 8 1 1 2 12.
std::array<int32_t, 5> maxima(std::array<int32_t, 5> m, const ControllerBlock& b)
{
    const auto d = b.dims();
    for (std::size_t i = 0; i < 5; ++i) m[i] = std::max(m[i], d[i]);
    return m;
}

// The new controller: the first block of the kind's file.
bool read_new_block(const ModelCase& c, int kind, ControllerBlock& b, bool& opened)
{
    std::vector<std::string> lines;
    // opened lets the caller tell two failures apart: false means the kind is not readable or its
    // file did not open, while true with a false return means the file opened but its first block
    // is incomplete.
    opened = c.readable(kind) == 1 && read_lines(project_file_path(c, kind), lines);
    if (!opened) return false;
    std::size_t at = 0;
    std::string why;
    // Reading stops after the first block, so records behind it do not affect the answer.
    return read_controller_block(lines, at, lines.size(), b, why);
}

bool writable(const ModelCase& c, int kind)
{
    // The range test must come first: kinds count from 1 and the flags from 0, so kind 0 would
    // index before the first flag.
    return kind >= 1 && kind <= casehub::KIND_COUNT && c.flag_b[std::size_t(kind - 1)] == 1;
}

// Called only once the new analysis file is written, so a refused edit keeps its notes. Each note
// becomes 20 blanks, and the control file is updated once, after both.
void clear_notes(ModelCase& c, int a, int b)
{
    for (int kind : {a, b})
        if (kind >= 1 && kind <= casehub::KIND_COUNT) c.note(kind).assign(20, ' ');
    UPDATE_CTL_FILE(c, 1);
}

void remove_file(const std::string& path)
{
    // The error code overload keeps a missing or locked file from throwing. The code is not looked
    // at, so callers do not learn whether the file went.
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove(path, ec);
}

}  // namespace

bool read_controller_block(const std::vector<std::string>& records, std::size_t& at, std::size_t end,
                           ControllerBlock& block, std::string& why)
{
    const std::size_t first = at;
    // Works on a copy of the position and on a local block. Both reach the caller only after a
    // complete read, so a failure leaves at and block as they were.
    std::size_t p = at;
    dyn::ActBlock a;
    if (dyn::READ_ACT_BLOCK(records, p, end, nullptr, a, why) != dyn::ACT_BLOCK_READ) {
        // Records are numbered from 1 in messages, so a block starting at index 0 is reported as
        // record 1.
        why = "record " + std::to_string(first + 1) + " on, " + why;
        return false;
    }
    ControllerBlock b;
    b.records = std::move(a.records);
    b.header_first = a.header_first;
    b.header_end = a.header_end;
    b.header = a.header_words;
    b.h = a.h;
    b.delay = float(a.delay);
    b.title = a.title;
    block = std::move(b);
    at = p;
    return true;
}

int read_controller_file(const std::string& path, ControllerFile& file, std::string& why)
{
    std::vector<std::string> lines;
    if (!read_lines(path, lines)) {
        why = path + " does not open";
        return 1;
    }
    ControllerFile f;
    if (lines.size() < 3) {
        why = path + ": no management trailer";
        return 2;
    }
    // Blocks may use only the records before the trailer. With exactly three records end is 0,
    // which is how a file with no controllers looks.
    const std::size_t end = lines.size() - 3;
    const std::vector<std::string> heading = words_of(lines[end]);
    dyn::ActTrailerCounts counts;
    // Only the first word is compared, so all four trailer headings pass. The test for an empty
    // list guards heading[0] against a blank record.
    const bool trailer = !heading.empty() && heading[0] == "Management" &&
                         dyn::READ_ACT_TRAILER_COUNTS(lines, counts) == 0;
    if (!trailer) {
        why = path + ": the management trailer is damaged";
        return 2;
    }
    f.heading = lines[end];
    f.count = counts.count;
    f.dims = counts.maxima;
    std::size_t at = 0;
    // Stops at the trailer's count or at the trailer itself, whichever comes first. A negative
    // count is taken as 0 here and refused below.
    while (at < end && std::ssize(f.blocks) < std::max(f.count, 0)) {
        ControllerBlock b;
        if (!read_controller_block(lines, at, end, b, why)) {
            why = path + ": controller " + std::to_string(f.blocks.size() + 1) + ", " + why;
            return 2;
        }
        f.blocks.push_back(std::move(b));
    }
    // Blank records between the last block and the trailer are accepted. If the trailer counts 2
    // and a third block follows, two are read, the rest is not blank, and the message says the
    // file holds more.
    const bool rest_blank = std::all_of(lines.begin() + std::ptrdiff_t(at), lines.begin() + std::ptrdiff_t(end),
                                        [](const std::string& l) { return words_of(l).empty(); });
    if (f.count < 0 || std::ssize(f.blocks) != f.count || !rest_blank) {
        why = path + ": the trailer counts " + std::to_string(f.count) + " controllers, the file holds " +
              (rest_blank ? std::to_string(f.blocks.size()) : "more");
        return 2;
    }
    // The solver sizes its tables from the trailer's maxima and refuses a
    // block beyond them.
    for (std::size_t k = 0; k < f.blocks.size(); ++k) {
        const auto d = f.blocks[k].dims();
        // These indexes stand for H6, H7, H8 and H10. H9, at index 3, is not compared.
        for (std::size_t i : {0u, 1u, 2u, 4u})
            if (d[i] > f.dims[i]) {
                why = path + ": controller " + std::to_string(k + 1) + " is larger than the trailer's maxima";
                return 2;
            }
    }
    // The caller's file is replaced only here, after all checks, so a nonzero return leaves it
    // unchanged.
    file = std::move(f);
    return 0;
}

void GET_KIND_FILE_NAME(const ModelCase& c, std::string& buffer, const int& length, const int& kind)
{
    buffer.clear();
    if (kind < 1 || kind > casehub::KIND_COUNT || length < 1) return;
    const std::string& name = c.name(kind);
    std::size_t n = 0;
    while (n < name.size()) {
        const unsigned char b = static_cast<unsigned char>(name[n]);
        // These ranges are the lead bytes of two-byte Shift JIS characters, so such a pair is
        // counted as one step.
        const std::size_t w = ((b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC)) ? 2 : 1;
        // Stops before a character that would not fit whole. With length 5, four bytes are
        // allowed: three single bytes followed by a double-byte character give 3 + 2 = 5, so only
        // the first three are kept.
        if (n + w > std::size_t(length - 1)) break;
        n += w;
    }
    buffer = name.substr(0, n);
    while (!buffer.empty() && buffer.back() == ' ') buffer.pop_back();
}

void CHECK_CONTROLLER_FILES(const ModelCase& c, const int& check, int& result, const int& kind)
{
    const bool in_range = kind >= 1 && kind <= casehub::KIND_COUNT;
    std::vector<std::string> lines;
    ControllerFile f;
    std::string why;
    switch (check) {
    case 2:
        if (!in_range || !writable(c, kind)) result = 1;
        else if (read_controller_file(project_file_path(c, kind), f, why) != 0 || f.count == 0) result = 2;
        else result = 0;
        return;
    case 3: {
        ControllerBlock b;
        bool opened = false;
        const bool whole = in_range && read_new_block(c, kind, b, opened);
        // A file that is absent or does not open gives 0 here; only an opened file with an
        // incomplete block gives 1. Check 1 is the one that reports a file that cannot be opened.
        result = !opened ? 0 : whole ? 0 : 1;
        return;
    }
    case 4:
        result = in_range && writable(c, kind) && read_controller_file(project_file_path(c, kind), f, why) == 0
                     ? f.count
                     : 0;
        return;
    default:
        if (!in_range || c.readable(kind) != 1) result = 1;
        else result = read_lines(project_file_path(c, kind), lines) ? 0 : 2;
    }
}

void READ_ANALYSIS_CONTROLLER_ENTRY(const ModelCase& c, const int& i, const int& kind, int& error, const int& n,
                                    ControllerSummary& summary)
{
    (void)n;
    // Set to failure first, so each early return reports it. The whole file is read and checked on
    // every call, so one damaged block makes all entries fail, not just its own.
    error = 1;
    if (kind < 1 || kind > casehub::KIND_COUNT || i < 0) return;
    ControllerFile f;
    std::string why;
    if (read_controller_file(project_file_path(c, kind), f, why) != 0 || std::size_t(i) >= f.blocks.size()) return;
    const ControllerBlock& b = f.blocks[std::size_t(i)];
    // h counts from 0 while the H numbers count from 1, so h[10] is H11.
    summary.kind = b.h[0];
    summary.model = b.h[3];
    summary.method = b.h[2];
    summary.brace_type = b.h[10];
    // F8.5 fills eight columns, so a delay of 0.02 reads " 0.02000" and is then padded to ten. The
    // resize of the title also cuts one longer than 60 bytes.
    summary.delay = recio::format("(F8.5)", b.delay);
    summary.delay.resize(10, ' ');
    summary.title = b.title;
    summary.title.resize(60, ' ');
    error = 0;
}

void REGISTER_CONTROLLER(ModelCase& c, const int& operation, int& status, const int& new_kind,
                         const int& analysis_kind)
{
    const bool kinds = new_kind >= 1 && new_kind <= casehub::KIND_COUNT && analysis_kind >= 1 &&
                       analysis_kind <= casehub::KIND_COUNT;
    const std::string path = kinds ? project_file_path(c, analysis_kind) : std::string();
    std::string why;
    if (operation == 1 || operation == 2) {
        // Replace and append share their refusals, shifted by 10: a failed write is 2 for replace
        // and 12 for append.
        const int base = operation == 1 ? 0 : 10;
        if (!kinds || c.readable(new_kind) != 1) {
            status = base + 1;
            return;
        }
        if (!writable(c, analysis_kind)) {
            status = base + 2;
            return;
        }
        ControllerBlock b;
        bool opened = false;
        const bool whole = read_new_block(c, new_kind, b, opened);
        if (!opened) {
            status = base + 1;
            return;
        }
        std::vector<std::string> lines;
        // Replacing never reads the old analysis file, so a damaged one can still be replaced.
        // Appending has to read it, because its blocks are carried over.
        if (operation == 1) {
            if (!whole) {
                status = 1;
                return;
            }
            add_block(lines, b);
            const auto d = b.dims();
            add_trailer(lines, TRAILER_REPLACE, 1, d);
        } else {
            ControllerFile f;
            if (read_controller_file(path, f, why) != 0) {
                status = 12;
                return;
            }
            // Tested after the analysis file, so when both files are bad the status is 12, not 13.
            if (!whole) {
                status = 13;
                return;
            }
            for (const ControllerBlock& k : f.blocks) add_block(lines, k);
            add_block(lines, b);
            // Starts from the trailer's own maxima, so appending can raise them but never lower
            // them.
            const auto m = maxima(f.dims, b);
            add_trailer(lines, TRAILER_APPEND, f.count + 1, m);
        }
        if (!write_lines(path, lines)) {
            status = base + 2;
            return;
        }
        status = base;
        clear_notes(c, new_kind, analysis_kind);
        return;
    }
    // Any other operation leaves status as it came in.
    if (operation != 3) return;
    // status carries the selected entry in and the outcome out, so the entry is saved before a
    // result overwrites it.
    const int k = status;
    if (!kinds || !writable(c, analysis_kind)) {
        status = 32;
        return;
    }
    ControllerFile f;
    if (read_controller_file(path, f, why) != 0) {
        status = 32;
        return;
    }
    if (k < 0 || k >= f.count) {
        status = 30;
        return;
    }
    std::vector<std::string> lines;
    // Starts from zeros and takes in only the kept blocks, so the maxima shrink when the largest
    // block goes. Deleting the only block writes a count of 0 and five zeros.
    std::array<int32_t, 5> m{};
    for (std::size_t i = 0; i < f.blocks.size(); ++i) {
        if (i == std::size_t(k)) continue;
        add_block(lines, f.blocks[i]);
        m = maxima(m, f.blocks[i]);
    }
    add_trailer(lines, TRAILER_COPY, f.count - 1, m);
    if (!write_lines(path, lines)) {
        status = 32;
        return;
    }
    status = 31;
    clear_notes(c, new_kind, analysis_kind);
}

void UPDATE_CONTROLLER_DELAY(ModelCase& c, const int& kind, std::span<const int> modes, const float& delay,
                             int& error)
{
    error = 100;
    // An infinite or NaN delay is refused because its text would otherwise go into the header
    // record.
    if (kind < 1 || kind > casehub::KIND_COUNT || !writable(c, kind) || !std::isfinite(delay)) return;
    const std::string path = project_file_path(c, kind);
    ControllerFile f;
    std::string why;
    // modes is indexed by block below, so its size must equal the number of blocks.
    if (read_controller_file(path, f, why) != 0 || modes.size() != f.blocks.size()) return;
    char text[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // whatever the locale: 0.02f becomes "0.02", not a long decimal tail.
    const auto r = std::to_chars(text, text + sizeof text, delay);
    const std::string delay_text(text, r.ptr);
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < f.blocks.size(); ++i) {
        ControllerBlock& b = f.blocks[i];
        if (modes[i] == 2) {
            std::string header;
            // Index 12 is H13, the delay. The other 13 values are put back as the words that were
            // read, so they lose no digits.
            for (std::size_t v = 0; v < 14; ++v) header += ' ' + (v == 12 ? delay_text : b.header[v]);
            // The header may span several records, and one record takes their place: with
            // header_first 3 and header_end 5, records 3 and 4 become a single record at 3.
            // header_end is stale from here on, but the block is only written out.
            b.records.erase(b.records.begin() + std::ptrdiff_t(b.header_first),
                            b.records.begin() + std::ptrdiff_t(b.header_end));
            b.records.insert(b.records.begin() + std::ptrdiff_t(b.header_first), header);
        }
        add_block(lines, b);
    }
    // The delay is not among H6-H10, so the old maxima still hold.
    add_trailer(lines, TRAILER_COPY, f.count, f.dims);
    if (!write_lines(path, lines)) return;
    error = 0;
}

void ANALYSIS_CONTROLLER_BACKUP(const ModelCase& c, const int& mode, const int& kind, std::string& analysis_path,
                                std::string& backup_path, int& result, int& count)
{
    result = 0;
    if (kind < 1 || kind > casehub::KIND_COUNT) {
        result = 1;
        return;
    }
    std::string path, second;
    std::vector<std::string> lines;
    switch (mode) {
    case -1:
    case -2:
        // Only the second path is used: selector 1 gives the backup and 3 the edit work file. The
        // caller's own path strings are not touched.
        ACTIVE_FILE_PATHS(c, mode == -1 ? 1 : 3, kind, path, second);
        remove_file(second);
        return;
    case 1: {
        ACTIVE_FILE_PATHS(c, 1, kind, analysis_path, backup_path);
        count = 0;
        if (!recio::exists(analysis_path)) {
            // Only a file the case lets the builder write is made.
            if (!writable(c, kind)) {
                result = 1;
                return;
            }
            std::vector<std::string> empty;
            const std::array<int32_t, 5> ones{1, 1, 1, 1, 1};
            // A trailer with no blocks before it is a complete file with count 0, so later reads
            // and appends can start from it.
            add_trailer(empty, TRAILER_FIRST, 0, ones);
            if (!write_lines(analysis_path, empty)) {
                result = 1;
                return;
            }
        }
        ControllerFile f;
        std::string why;
        // A damaged file leaves count at 0 but does not stop the backup, which copies records
        // without checking them.
        if (read_controller_file(analysis_path, f, why) == 0) count = f.count;
        // The backup is the file as it stands, so Cancel restores exactly it.
        if (!read_lines(analysis_path, lines) || !write_lines(backup_path, lines)) result = 1;
        return;
    }
    case 2:
        if (!read_lines(backup_path, lines) || !write_lines(analysis_path, lines)) {
            result = 1;
            return;
        }
        // Reached only after the restore is written, so a failed restore keeps the backup for
        // another try.
        remove_file(backup_path);
        return;
    case 3:
        remove_file(backup_path);
        return;
    default:
        return;
    }
}

void DELETE_ACTIVE_RUN_FILES(const ModelCase& c)
{
    // A kind without a file name is skipped before any path is built from it.
    for (int kind : {KIND_ACT_LM, KIND_ACT_MN})
        if (!c.name(kind).empty()) remove_file(project_file_path(c, kind));
}

}  // namespace mw
