// casehub/control_data.cpp
#include "casehub/control_data.h"

#include "casehub/registry.h"
#include "casehub/session.h"
#include "platform/text/text.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

namespace casehub {
namespace {

constexpr int INTS_PER_RECORD = 10;
constexpr int REALS_PER_RECORD = 5;

recio::Result failed(std::string message)
{
    return recio::Result{recio::IoStat::Error, std::move(message)};
}

std::string shown(const std::string& path) { return std::string(text::rtrim(path)); }

// Capacity of an array whose slot 0 carries the count.
int capacity(std::size_t size) { return size == 0 ? -1 : static_cast<int>(size - 1); }

// Reads `values` in records of at most `per_record` fields of `width`
// columns, each record by itself, so that the last record holds the
// remainder. The layout fixes every record, so a record that does not match
// it is refused rather than read as something else: bytes beyond its fields,
// or (reals) a field without a decimal point, which is what an integer
// record read in the place of a real one shows.
template <class T>
recio::Result read_values(int unit, const std::string& path, const char* format, int per_record,
                          std::size_t width, std::span<T> values)
{
    std::string line;
    for (std::size_t done = 0; done < values.size(); done += static_cast<std::size_t>(per_record)) {
        const std::size_t n = std::min(values.size() - done, static_cast<std::size_t>(per_record));
        recio::Result r = recio::try_read_line(unit, line);
        if (!r) return r;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const long record = recio::record_of(unit);
        auto mismatch = [&](const std::string& what) {
            return failed(shown(path) + ", record " + std::to_string(record) + ": " + what +
                          "; the record does not match the layout of the file's counts");
        };
        if (line.find_first_not_of(' ', std::min(line.size(), n * width)) != std::string::npos)
            return mismatch("more than " + std::to_string(n) + " values");
        if constexpr (std::is_floating_point_v<T>) {
            for (std::size_t f = 0; f < n && f * width < line.size(); ++f) {
                const std::string_view field = std::string_view(line).substr(f * width, width);
                if (field.find_first_not_of(' ') != std::string_view::npos &&
                    field.find('.') == std::string_view::npos)
                    return mismatch("a real without a decimal point");
            }
        }
        std::span<T> part = values.subspan(done, n);
        r = recio::try_read_string(line, format, part);
        if (!r) return failed(shown(path) + ", record " + std::to_string(record) + ": " + r.message);
    }
    return {};
}

template <class T>
void write_values(int unit, const char* format, int per_record, std::span<const T> values)
{
    for (std::size_t done = 0; done < values.size(); done += static_cast<std::size_t>(per_record)) {
        const std::size_t n = std::min(values.size() - done, static_cast<std::size_t>(per_record));
        recio::write(unit, format, values.subspan(done, n));
    }
}

}  // namespace

// Nearest integer, a half going down: NR + 0.1 (what callers pass) and
// NR + 0.5 (what a read leaves) both give NR, so arrays filled by a read are
// written back with their own count and never one real more.
int real_count(float r0)
{
    // A count that is not a number or lies beyond any array is no count:
    // -1, which every caller refuses (converting it would be undefined).
    const double v = std::ceil(static_cast<double>(r0) - 0.5);
    if (!(v >= -1.0 && v <= 1.0e9)) return -1;
    return static_cast<int>(v);
}

ControlDataRead read_control_data(const std::string& path, std::span<std::int32_t> integers,
                                  std::span<float> reals, int unit)
{
    ControlDataRead out;
    const recio::OpenOptions options{recio::Status::Old, recio::Form::Formatted, recio::Access::Read};
    out.result = recio::try_open(unit, path, options);
    if (!out.result) return out;
    out.opened = true;

    std::vector<std::int32_t> ints;
    std::vector<float> reals_read;
    try {
        std::int32_t ni = 0, nr = 0;
        std::string counts;
        recio::Result r = recio::try_read_line(unit, counts);
        if (r) {
            if (!counts.empty() && counts.back() == '\r') counts.pop_back();
            // A blank field reads as 0: a counts line of blanks would pass
            // as a file of no data, and every switch of the kind as 0.
            const std::string_view line(counts);
            const bool blank_count = line.substr(0, 10).find_first_not_of(' ') == std::string_view::npos ||
                                     line.substr(std::min<std::size_t>(10, line.size()), 10)
                                             .find_first_not_of(' ') == std::string_view::npos;
            r = blank_count ? failed("blank") : recio::try_read_string(counts, "(2I10)", ni, nr);
        }
        if (!r) {
            out.result = failed(shown(path) + ": not a control-data file (" +
                                (r.end() ? std::string("it is empty") : "no counts on its first line") + ")");
        } else {
            out.ni = ni;
            out.nr = nr;
            if (ni < 0 || nr < 0) {
                out.result = failed(shown(path) + ": not a control-data file (negative count)");
            } else if (ni > capacity(integers.size()) || nr > capacity(reals.size())) {
                out.result = failed(shown(path) + ": the file holds " + std::to_string(ni) + " integers and " +
                                    std::to_string(nr) + " reals; this data takes at most " +
                                    std::to_string(std::max(capacity(integers.size()), 0)) + " and " +
                                    std::to_string(std::max(capacity(reals.size()), 0)));
            } else {
                ints.resize(static_cast<std::size_t>(ni));
                reals_read.resize(static_cast<std::size_t>(nr));
                r = read_values(unit, path, "(10I8)", INTS_PER_RECORD, 8, std::span<std::int32_t>(ints));
                if (r) r = read_values(unit, path, "(5E16.6)", REALS_PER_RECORD, 16, std::span<float>(reals_read));
                // Nothing follows the last record the counts give: a record
                // more (a repeated line) means the records are not the ones
                // the counts describe.
                std::string rest;
                while (r) {
                    const recio::Result more = recio::try_read_line(unit, rest);
                    if (!more) break;
                    if (rest.find_first_not_of(" \r\t") != std::string::npos)
                        r = failed(shown(path) + ", record " + std::to_string(recio::record_of(unit)) +
                                   ": a record beyond the " + std::to_string(ni) + " integers and " +
                                   std::to_string(nr) + " reals of its counts");
                }
                if (!r)
                    out.result = r.end() ? failed(shown(path) + ": the file ends before its " + std::to_string(ni) +
                                                  " integers and " + std::to_string(nr) + " reals")
                                         : r;
            }
        }
    } catch (const recio::Error& e) {
        out.result = failed(e.what());
    }
    recio::try_close(unit);
    if (!out.result) return out;

    integers[0] = out.ni;
    std::copy(ints.begin(), ints.end(), integers.begin() + 1);
    reals[0] = static_cast<float>(out.nr) + 0.5f;
    std::copy(reals_read.begin(), reals_read.end(), reals.begin() + 1);
    return out;
}

recio::Result write_control_data(const std::string& path, std::span<const std::int32_t> integers,
                                 std::span<const float> reals, int unit)
{
    if (integers.empty() || reals.empty()) return failed(shown(path) + ": no counts to write");
    const int ni = integers[0];
    const int nr = real_count(reals[0]);
    if (ni < 0 || nr < 0 || ni > capacity(integers.size()) || nr > capacity(reals.size()))
        return failed(shown(path) + ": the counts " + std::to_string(ni) + " and " + std::to_string(nr) +
                      " do not fit the data given");

    // An integer wider than its 8 columns would be written as asterisks,
    // a file that no read takes back.
    for (int i = 1; i <= ni; ++i) {
        const std::int32_t v = integers[static_cast<std::size_t>(i)];
        if (v > 99999999 || v < -9999999)
            return failed(shown(path) + ": integer " + std::to_string(i) + " (" + std::to_string(v) +
                          ") does not fit its 8 columns");
    }

    recio::OpenOptions options{recio::Status::Replace, recio::Form::Formatted, recio::Access::Write};
    options.atomic = true;
    recio::Result r = recio::try_open(unit, path, options);
    if (!r) return r;
    try {
        recio::write(unit, "(2I10)", static_cast<std::int32_t>(ni), static_cast<std::int32_t>(nr));
        write_values(unit, "(10I8)", INTS_PER_RECORD, integers.subspan(1, static_cast<std::size_t>(ni)));
        write_values(unit, "(5E16.6)", REALS_PER_RECORD, reals.subspan(1, static_cast<std::size_t>(nr)));
    } catch (const recio::Error& e) {
        recio::try_close(unit, recio::Dispose::Delete);
        return failed(e.what());
    }
    return recio::try_close(unit);
}

void CTL_DATA_FILE_IO_CH(int& mode, const int& kind, std::span<std::int32_t> integers, std::span<float> reals)
{
    CaseTable& table = CaseFileTable;
    table.error.clear();
    const bool known = kind >= 1 && kind <= KIND_COUNT;
    const bool blank = !known || text::rtrim(table.entry(kind).name).empty();

    if (mode == 1) {
        if (!known) {
            table.error = "no file kind " + std::to_string(kind);
            mode = -2;
            return;
        }
        CaseFileEntry& e = table.entry(kind);
        if (e.flag_b != 1) {
            mode = -1;
            return;
        }
        if (blank) {
            table.error = "the file of kind " + std::string(table.kinds->kind(kind)) + " has no name";
            mode = -2;
            return;
        }
        const recio::Result r = write_control_data(table.file_path(kind), integers, reals);
        if (!r) {
            table.error = r.message;
            mode = -4;
            return;
        }
        e.description = date_time_stamp();
        return;
    }

    Session session(*table.kinds);
    session.folder = table.folder();
    if (known) {
        session.entry(kind).name = table.entry(kind).name;
        session.entry(kind).flag_a = table.entry(kind).flag_a;
    }
    const ControlRead r = session.read_control(kind, integers, reals);
    table.error = r.message;
    switch (r.status) {
    case ControlStatus::read: return;
    case ControlStatus::no_entry: mode = -2; return;
    case ControlStatus::not_permitted: mode = -3; return;
    case ControlStatus::malformed: mode = -4; return;
    case ControlStatus::not_opened: break;
    }
    // A missing file reads as zeros of the caller's counts, so that the
    // editor shows its defaults and the next write creates the file.
    const int ni = integers.empty() ? 0 : std::clamp(integers[0], 0, capacity(integers.size()));
    const int nr = reals.empty() ? 0 : std::clamp(real_count(reals[0]), 0, capacity(reals.size()));
    std::fill_n(integers.begin() + (integers.empty() ? 0 : 1), ni, 0);
    std::fill_n(reals.begin() + (reals.empty() ? 0 : 1), nr, 0.0f);
    mode = -1;
}

}  // namespace casehub
