/*
 * Turns list-directed text records into one controller block held in memory, and reads the counts
 * from a trailer. Each read first gathers whole records until they hold enough values, then parses
 * the joined text in one go, so a read can span records and the next one begins on a fresh record.
 * The header comes early because its sizes set the length of every later table; they are checked
 * before any table is read. The first failure stops the block, with the reason left in the
 * caller's string. The overload over a span wraps the same reader in a cursor.
 */
#include "structure/control/act_in_file.h"

#include <cmath>
#include <type_traits>

#include "platform/recio/recio.h"

namespace dyn {

namespace {

// The values a list-directed read could take from one record: every value
// and null, a repeat r*v or r* as r. slash: the record holds a `/`, which
// ends the read.
long long count_values(const std::string& r, bool& slash)
{
    long long n = 0;
    // True from the end of a value to the next comma, blanks included, so that comma only closes
    // the value. Any other comma stands for a null: in `1,,3` the first comma closes 1, the second
    // adds a null, and the count is 3.
    bool after_value = false;
    std::size_t i = 0;
    while (i < r.size()) {
        const char ch = r[i];
        if (ch == ' ' || ch == '\t' || ch == '\r') {
            ++i;
            continue;
        }
        if (ch == ',') {
            if (!after_value) ++n;   // a null value
            after_value = false;
            ++i;
            continue;
        }
        if (ch == '/') {
            slash = true;
            return n;
        }
        const std::size_t start = i;
        if (ch == '\'' || ch == '"') {
            for (++i; i < r.size(); ++i)
                if (r[i] == ch) {
                    // A doubled quote inside quoted text is one literal quote, not the end, so
                    // `'it''s'` counts as one value. Text with no closing quote runs to the end of
                    // the record.
                    if (i + 1 < r.size() && r[i + 1] == ch) {
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
        } else {
            while (i < r.size() && r[i] != ' ' && r[i] != '\t' && r[i] != ',' && r[i] != '/') ++i;
        }
        const std::string w = r.substr(start, i - start);
        long long repeat = 1;
        const std::size_t star = w.find('*');
        // Only an unquoted word with something before the star can be a repeat: `3*1.5` counts 3
        // and `3*` counts 3 nulls, while `'3*x'` and `*5` count 1 each. A prefix that is not all
        // digits also leaves the count at 1.
        if (star != std::string::npos && star > 0 && ch != '\'' && ch != '"') {
            long long k = 0;
            bool digits = true;
            for (std::size_t j = 0; j < star; ++j) {
                if (w[j] < '0' || w[j] > '9') digits = false;
                else if (k < 1000000000) k = k * 10 + (w[j] - '0');
            }
            if (digits) repeat = k;
        }
        n += repeat;
        after_value = true;
    }
    return n;
}

// Reads one list-directed read's records from the source.
struct Reader {
    const ActRecordSource& next;
    ActBlock& b;
    std::string& why;
    std::size_t records_at_start = 0;

    // The records of one read of `n` values joined as an internal file, or
    // false when the source ends first.
    bool take(long long n, std::string& joined, const char* what)
    {
        joined.clear();
        const std::size_t first = b.records.size() + 1;
        // A read of no values still uses up a record, which is kept in the block while joined
        // stays empty.
        if (n <= 0) {
            std::string r;
            if (!next(r)) {
                why = "record " + std::to_string(first) + ": the file ends before " + what;
                return false;
            }
            b.records.push_back(std::move(r));
            return true;
        }
        long long got = 0;
        bool slash = false;
        // A read of 14 values over records of 10 and 4 takes two records. A blank record adds 0
        // and the loop goes on; a slash ends the read even when fewer than n values were seen.
        // Surplus values on the last record are not carried into the next read.
        while (got < n && !slash) {
            std::string r;
            if (!next(r)) {
                why = "record " + std::to_string(b.records.size() + 1) + ": the file ends in " + what;
                return false;
            }
            got += count_values(r, slash);
            if (!joined.empty()) joined += '\n';
            joined += r;
            b.records.push_back(std::move(r));
        }
        return true;
    }

    template <class T> bool values(std::vector<T>& out, int32_t n, const char* what)
    {
        std::string joined;
        // The vector gets its length before the parse, with a negative n taken as 0.
        out.assign(std::size_t(std::max(n, 0)), T{});
        if (!take(n, joined, what)) return false;
        if (n <= 0) return true;
        // The record named in a parse failure is the last one this read took, even if the bad
        // value stood in an earlier one.
        if (!recio::try_read_string(joined, "*", out).ok()) {
            why = "record " + std::to_string(b.records.size()) + ": " + what + " do not read as " +
                  (std::is_integral_v<T> ? "whole numbers" : "numbers");
            return false;
        }
        if constexpr (std::is_floating_point_v<T>)
            for (T v : out)
                if (!std::isfinite(v)) {
                    why = "record " + std::to_string(b.records.size()) + ": " + what + " hold a value that is not finite";
                    return false;
                }
        return true;
    }

    // Every row is a separate read, so it starts on a new record. With no rows nothing is
    // consumed, but 3 rows of width 0 still pass 3 records.
    template <class T> bool rows(std::vector<T>& out, int32_t rows, int32_t n, const char* what)
    {
        out.clear();
        std::vector<T> row;
        for (int32_t r = 0; r < rows; ++r) {
            if (!values(row, n, what)) return false;
            out.insert(out.end(), row.begin(), row.end());
        }
        return true;
    }

    bool text(std::string& out, const char* what)
    {
        std::string joined;
        // Asking for one value makes take step over wholly blank records, so the text comes from
        // the first record that holds a value.
        if (!take(1, joined, what)) return false;
        // A text value of at most 100 bytes, trailing blanks cut.
        out.assign(100, ' ');
        if (!recio::try_read_string(joined, "*", out).ok()) {
            why = "record " + std::to_string(b.records.size()) + ": " + what + " does not read";
            return false;
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        return true;
    }

    bool heading(const char* what)
    {
        std::string h;
        if (!text(h, what)) return false;
        b.section_headings.push_back(std::move(h));
        return true;
    }
};

}  // namespace

int READ_ACT_BLOCK(const ActRecordSource& next, const std::array<int32_t, 5>* maxima, ActBlock& block,
                   std::string& why)
{
    // Clearing the block first keeps tables of an earlier read from surviving a failure partway.
    block = ActBlock{};
    ActBlock& b = block;
    Reader in{next, b, why};
    if (!in.text(b.title, "the title") || !in.text(b.heading, "the heading")) return ACT_BLOCK_SHORT;

    // Twelve whole numbers and two reals in one read.
    b.header_first = b.records.size();
    std::string joined;
    if (!in.take(14, joined, "the header")) return ACT_BLOCK_SHORT;
    b.header_end = b.records.size();
    {
        int32_t* h = b.h.data();
        if (!recio::try_read_string(joined, "*", h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7], h[8], h[9], h[10],
                                    h[11], b.delay, b.real2)
                 .ok() ||
            !std::isfinite(b.delay) || !std::isfinite(b.real2)) {
            why = "record " + std::to_string(b.header_end) + ": the header does not read (12 whole numbers, 2 reals)";
            // A failed parse may already have stored some of the numbers, so the sizes are put
            // back to zero.
            b.h = {};
            return ACT_BLOCK_SHORT;
        }
        const std::vector<std::string> words = act_record_words(joined);
        for (std::size_t i = 0; i < 14 && i < words.size(); ++i) b.header_words[i] = words[i];
    }
    // The array counts from 0, so h[5] is H6 and h[9] is H10.
    const int32_t L = b.h[5], n_s = b.h[6], n_m = b.h[7], n_q = b.h[8], n_n = b.h[9];
    // These sizes become vector lengths and row counts, so they are checked before the first
    // section is read. Without maxima this is the only limit on them.
    if (L < 0 || n_s < 0 || n_m < 0 || n_q < 0 || n_n < 0) {
        why = "record " + std::to_string(b.header_end) + ": a negative size in the header";
        return ACT_BLOCK_SIZES;
    }
    if (maxima && (L > (*maxima)[0] || n_s > (*maxima)[1] || n_m > (*maxima)[2] || n_n > (*maxima)[4])) {
        why = "record " + std::to_string(b.header_end) + ": a size of the header beyond the trailer's maxima";
        return ACT_BLOCK_SIZES;
    }
    // The operands stand in file order and && stops at the first failure, so moving one would read
    // every later section from the wrong records. With L = 2, n_s = 3, n_m = 4 and n_n = 6, the
    // reduced matrix is 2 rows of 3, the state gains 4 rows of 6 and the sensors 3 rows of 3.
    const bool read = in.heading("a section heading") && in.values(b.modes, L, "the adopted modes") &&
                      in.heading("a section heading") && in.rows(b.reduced, L, n_s, "the reduced-order matrix") &&
                      in.heading("a section heading") &&
                      in.rows(b.directions, 3, n_m, "the control-force directions") &&
                      in.heading("a section heading") && in.rows(b.state_gain, n_m, n_n, "the state gains") &&
                      in.heading("a section heading") && in.rows(b.disp_gain, n_m, n_s, "the displacement gains") &&
                      in.heading("a section heading") && in.rows(b.vel_gain, n_m, n_s, "the velocity gains") &&
                      in.heading("a section heading") && in.rows(b.sensors, 3, n_s, "the sensors") &&
                      in.heading("a section heading") && in.rows(b.actuators, 3, n_m, "the actuators") &&
                      in.values(b.values, n_m, "the actuator values") &&
                      in.values(b.codes, n_m, "the actuator codes") &&
                      in.values(b.groups, n_m, "the actuator groups") &&
                      in.values(b.serial, n_m, "the actuator serial numbers") &&
                      in.values(b.order, n_m, "the control order") &&
                      in.values(b.same, n_m, "the same-layer counts");
    return read ? ACT_BLOCK_READ : ACT_BLOCK_SHORT;
}

int READ_ACT_BLOCK(std::span<const std::string> records, std::size_t& at, std::size_t end,
                   const std::array<int32_t, 5>* maxima, ActBlock& block, std::string& why)
{
    // Reading advances a private cursor; the caller's position moves only after a whole block, so
    // on failure it still points at the block's first record.
    std::size_t p = at;
    const ActRecordSource next = [&](std::string& r) {
        if (p >= end || p >= records.size()) return false;
        r = records[p++];
        return true;
    };
    const int status = READ_ACT_BLOCK(next, maxima, block, why);
    if (status == ACT_BLOCK_READ) at = p;
    return status;
}

// The split is purely textual: a run of separators yields no empty word, so `1,,2` gives two
// words, and a repeat such as `2*5` stays one word.
std::vector<std::string> act_record_words(const std::string& joined)
{
    std::vector<std::string> w;
    std::string cur;
    for (char ch : joined) {
        if (ch == ' ' || ch == '\t' || ch == ',' || ch == '\n' || ch == '\r') {
            if (!cur.empty()) w.push_back(std::move(cur));
            // A moved-from string has no guaranteed content, so it is cleared before the next word
            // is built.
            cur.clear();
        } else {
            cur += ch;
        }
    }
    if (!cur.empty()) w.push_back(std::move(cur));
    return w;
}

int READ_ACT_TRAILER_COUNTS(std::span<const std::string> lines, ActTrailerCounts& counts)
{
    // With fewer than two records the unsigned index size() - 2 would wrap around.
    if (lines.size() < 2) return 3;
    int32_t nc = 0;
    if (!recio::try_read_string(lines[lines.size() - 2], "*", nc).ok()) return 3;
    counts.count = nc;
    // The maxima are parsed into a local array, so the caller's stay unchanged unless all five
    // read.
    std::array<int32_t, 5> m{};
    if (!recio::try_read_string(lines.back(), "*", m[0], m[1], m[2], m[3], m[4]).ok()) return 3;
    counts.maxima = m;
    return 0;
}

}  // namespace dyn
