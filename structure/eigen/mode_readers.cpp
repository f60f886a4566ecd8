// The readers of omeg_d, mode_d and T_Eign (mode_tables.h).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "structure/eigen/mode_tables.h"
#include "platform/recio/recio.h"

namespace dyn {

namespace {

// Every reader here opens its file on this one unit, so one file must be closed before the next is
// opened. That is why omeg_d is read to its end and closed before mode_d is opened.
constexpr int UNIT = STEP_READ_UNIT;
// Single precision, matching the float tables: a circular frequency of 12.56637 becomes 2 Hz.
constexpr float TWO_PI_FREQUENCY = 6.283185f;

struct OmegRow {
    int32_t mode = 0;
    float omega = 0, period = 0, damping = 0;
    std::array<float, 3> beta{};
};

// Every line of a formatted file of a kind; false when not available.
bool lines_of(const ResultCase& c, int kind, std::vector<std::string>& lines)
{
    // Emptied before the open, so a file that is not available leaves no lines of an earlier call
    // behind.
    lines.clear();
    if (!open_result_file(c, kind, UNIT, false)) return false;
    std::string line;
    while (recio::try_read_line(UNIT, line).ok()) lines.push_back(line);
    // The unit is free again before any line is interpreted; the parsing in read_omeg works on the
    // strings alone.
    recio::try_close(UNIT);
    return true;
}

// Where omeg_d's reading stopped: the record (line, from 1) and what it
// was expected to hold, or a file that holds no line at all.
struct OmegEnd {
    // 0 stands for no stop at all, and say_fault then stays silent.
    std::size_t record = 0;
    const char* expected = nullptr;
};

// omeg_d's first record, the end of a file that holds no count.
const OmegEnd OMEG_HEAD = {1, "the count of modes and of nodes (2I6)"};

// omeg_d: the mode count of line 1 and the rows of the last table, with
// that table's node count when asked; where the last table's rows stopped
// in `end` (record 0 when it holds every row its head counts).
bool read_omeg(const ResultCase& c, int& count, std::vector<OmegRow>& rows, int32_t* last_nodes = nullptr,
               OmegEnd* end = nullptr, int* tables = nullptr, int wanted = 0)
{
    // Set before the first return, so that a failed read reports no tables rather than the
    // caller's old value.
    if (tables) *tables = 0;
    int read_tables = 0;
    OmegEnd stop;
    std::vector<std::string> lines;
    if (!lines_of(c, RESULT_OMEG_D, lines)) return false;
    int32_t m = 0;
    if (lines.empty() || !recio::try_read_string(lines[0], "(I6)", m).ok()) {
        if (end) *end = OMEG_HEAD;
        return false;
    }
    count = m;
    std::size_t at = 0;
    bool any = false;
    while (at < lines.size()) {
        int32_t n = 0, nodes = 0;
        // A line that does not read as two counts, or holds a negative one, ends the scan. The
        // tables read so far stay valid, and `any` tells whether there was one.
        if (!recio::try_read_string(lines[at], "(2I6)", n, nodes).ok() || n < 0) break;
        if (last_nodes) *last_nodes = nodes;
        std::vector<OmegRow> table;
        // Cleared for each table, so `end` describes the last table read and not a short one
        // before it.
        stop = {};
        // A table is a head, a title line and n rows. With its head at index 0 and n = 3 the rows
        // are at indices 2 to 4 and the next head is at 5; a row that fails at index 3 is reported
        // as record 4.
        for (std::size_t i = at + 2; i < at + 2 + std::size_t(n); ++i) {
            OmegRow r;
            if (i >= lines.size() ||
                !recio::try_read_string(lines[i], "*", r.mode, r.omega, r.period, r.damping, r.beta[0], r.beta[1],
                                        r.beta[2]).ok()) {
                stop = {i + 1, "a mode's number, circular frequency, period, damping factor and three "
                               "participation factors"};
                break;
            }
            table.push_back(r);
        }
        // Replaces the rows even when the table stopped short, so a true result does not promise n
        // rows; callers compare rows.size() with what they need.
        rows = std::move(table);
        any = true;
        if (tables) ++*tables;
        // Moves on by the count in the head, not by the rows read. A damaged row therefore does
        // not hide the next table, and a file cut short takes `at` past the end, which closes the
        // loop.
        at += 2 + std::size_t(n);
        // With wanted = 2 the scan stops after the second table and `rows` holds that one. The
        // counter is at least 1 here, so wanted = 0 never matches and the last table wins.
        if (++read_tables == wanted) break;
    }
    if (end) *end = stop;
    return any;
}

// The fault of a table that stops short, for the caller's message.
void say_fault(std::string* fault, const ResultCase& c, const OmegEnd& end)
{
    // A file that could not be opened leaves record at 0, so the caller's message stays as it was;
    // only a stop inside the file is described.
    if (!fault || end.record == 0 || !end.expected) return;
    *fault = c.path(RESULT_OMEG_D) + ": record " + std::to_string(end.record) + ": expected " + end.expected;
}

}  // namespace

// Reads the first record only. A count of -1 covers both a file that is not available and an
// unreadable count; `fault` is filled only in the second case.
void READ_MODE_COUNT(const ResultCase& c, int& count, std::string* fault)
{
    count = -1;
    if (!open_result_file(c, RESULT_OMEG_D, UNIT, false)) return;
    int32_t m = 0;
    if (recio::try_read(UNIT, "(I6)", m).ok()) count = m;
    else say_fault(fault, c, OMEG_HEAD);
    recio::try_close(UNIT);
}

void READ_MODE_COUNTS(const ResultCase& c, int& modes, int& nodes, int& last_nodes, int& status)
{
    status = -1;
    std::vector<std::string> lines;
    if (!lines_of(c, RESULT_OMEG_D, lines) || lines.empty()) return;
    int32_t m = 0, k = 0;
    if (!recio::try_read_string(lines[0], "(2I6)", m, k).ok()) return;
    int count = 0;
    // Starts from the first head's node count, so last_nodes still has a value when read_omeg
    // accepts no table, as with a negative mode count.
    int32_t last = k;
    std::vector<OmegRow> rows;
    read_omeg(c, count, rows, &last);
    modes = m;
    nodes = k;
    last_nodes = last;
    status = 0;
}

void READ_MODE_TABLE_COUNT(const ResultCase& c, int& tables)
{
    int count = 0;
    std::vector<OmegRow> rows;
    if (!read_omeg(c, count, rows, nullptr, nullptr, &tables)) tables = 0;
}

// Fills `table` with the first mode_count modes of table number `stage`, or of the last table when
// stage is 0 or less. status is 0 when filled, 1 for a mode_count below 1 and -1 for anything
// else; `table` and `extremes` are written only on the way to 0.
void READ_MODE_TABLE(const ResultCase& c, std::span<float> table, const int& mode_count, int& status,
                     const int& participation, std::span<float> extremes, std::string* fault, const int& stage)
{
    if (mode_count < 1) {
        status = 1;
        return;
    }
    status = -1;
    int count = 0;
    std::vector<OmegRow> rows;
    OmegEnd end;
    const std::size_t n = std::size_t(mode_count);
    int tables = 0;
    const bool read = read_omeg(c, count, rows, nullptr, &end, &tables, std::max(stage, 0));
    // read_omeg returns the last table when there are fewer than asked for. Without this test,
    // stage 3 of a file with two tables would pass off the second as the third.
    if (read && stage > 0 && tables < stage) {
        status = -1;
        return;
    }
    if (!read || rows.size() < n) say_fault(fault, c, end);
    // Room for five blocks and six extremes is required for every value of participation, even 0,
    // which fills three blocks.
    if (!read || rows.size() < n || table.size() < 5 * n || extremes.size() < 6) return;
    // Blocks count from 1 and lie one after another, n values each: with n = 10, block 2 of the
    // mode at i = 3 is table[13].
    auto block = [&](int b, std::size_t i) -> float& { return table[std::size_t(b - 1) * n + i]; };
    for (std::size_t i = 0; i < n; ++i) {
        const OmegRow& r = rows[i];
        const float f = r.omega / TWO_PI_FREQUENCY;
        if (participation == 0) {
            block(1, i) = f;
            block(2, i) = r.period;
            block(3, i) = r.damping;
        } else {
            for (int b = 1; b <= 3; ++b) {
                const float beta = r.beta[std::size_t(b - 1)];
                // 2 keeps the sign of the participation factor; the other non-zero values give its
                // magnitude.
                block(b, i) = participation == 2 ? beta : std::abs(beta);
            }
            block(4, i) = f;
            block(5, i) = r.period;
        }
    }
    // Largest by magnitude, so a signed factor of -0.8 counts as 0.8 and the result is never below
    // 0.
    auto largest = [&](int b) {
        float e = 0.0f;
        for (std::size_t i = 0; i < n; ++i) e = std::max(e, std::abs(block(b, i)));
        return e;
    };
    for (int b = 1; b <= 3; ++b) extremes[std::size_t(b - 1)] = largest(b);
    // The common maximum of the three factors, then those of frequency and period. With
    // participation 0 these three entries keep what the caller had in them.
    if (participation == 1 || participation == 2) {
        extremes[3] = std::max({extremes[0], extremes[1], extremes[2], 0.0f});
        extremes[4] = largest(4);
        extremes[5] = largest(5);
    }
    status = 0;
}

namespace {

// Reads node_count node lines of mode_d into shape [nodes][3]; false on a
// short or damaged file.
bool read_shape_lines(int node_count, std::span<float> shape)
{
    // Lines are placed by their order, not by the node number they carry. Only the first three
    // values of a line are taken, the translations; an empty `shape` reads past the lines without
    // storing them.
    for (int j = 0; j < node_count; ++j) {
        int32_t node = 0;
        std::array<float, 3> v{};
        if (!recio::try_read(UNIT, "(I5,3F10.5)", node, v).ok()) return false;
        if (!shape.empty()) std::copy(v.begin(), v.end(), shape.begin() + std::ptrdiff_t(3 * j));
    }
    return true;
}

}  // namespace

void READ_MODE_SHAPE(const ResultCase& c, std::span<float> shape, const int& node_count, float& omega,
                     const int& mode, int& status)
{
    status = 1;
    int count = 0, tables = 0;
    std::vector<OmegRow> rows;
    // read_omeg comes last in the test, so bad arguments are refused before any file is touched.
    // It also has to finish before mode_d is opened on the same unit.
    if (mode < 1 || node_count < 0 || shape.size() < 3 * std::size_t(node_count) ||
        !read_omeg(c, count, rows, nullptr, nullptr, &tables))
        return;
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const OmegRow& r) { return r.mode == mode; });
    if (row == rows.end()) return;
    omega = row->omega;
    if (!open_result_file(c, RESULT_MODE_D, UNIT, false)) return;
    // mode_d holds the shapes of every table in its order: the last table's
    // follow those of the tables before it, so that a shape and its
    // frequency are of one stage.
    std::string heading;
    // Counts each earlier table as having as many modes as the last one. With 3 tables of 5 modes,
    // 10 shapes come first and mode 2 is the 12th shape in the file.
    const int before = (std::max(tables, 1) - 1) * int(rows.size());
    // Each shape passed on the way is read into `shape` too and overwritten by the next, so the
    // wanted one is left at the end. After a failure `shape` may hold another mode or a part of
    // one.
    for (int d = 1; d <= before + mode; ++d)
        if (!recio::try_read_line(UNIT, heading).ok() || !read_shape_lines(node_count, shape))
            return void(recio::try_close(UNIT));
    recio::try_close(UNIT);
    status = 0;
}

// Puts the shape of mode selected[j] in slot j, scaled to unit length. status 1 means no mode
// count or no mode_d flagged, 2 that `shapes` is too small or some wanted shape was not read, 0
// that all were.
void READ_SELECTED_MODE_SHAPES(const ResultCase& c, const int& n, std::span<const int32_t> selected,
                               std::span<float> shapes, int& status, const int& node_count)
{
    const std::size_t wanted = std::size_t(std::clamp(n, 0, int(selected.size())));
    const std::size_t per = 3 * std::size_t(std::max(node_count, 0));
    std::vector<bool> missing(wanted, true);
    status = 1;
    int M = 0;
    READ_MODE_COUNT(c, M);
    if (M < 0) return;
    if (c.flag(RESULT_MODE_D) != 1) return;
    // The shapes of the last table, after those of the tables before it
    // (counted first: omeg_d is read on the same unit).
    int tables = 0;
    READ_MODE_TABLE_COUNT(c, tables);
    status = 2;
    if (shapes.size() < wanted * per || !open_result_file(c, RESULT_MODE_D, UNIT, false)) return;
    std::size_t found = 0;
    std::string heading;
    for (int d = 1; d <= (std::max(tables, 1) - 1) * M; ++d)
        if (!recio::try_read_line(UNIT, heading).ok() || !read_shape_lines(node_count, {})) {
            recio::try_close(UNIT);
            return;
        }
    for (int d = 1; d <= M && found < wanted; ++d) {
        if (!recio::try_read_line(UNIT, heading).ok()) break;
        // Finds the first slot that asks for mode d, so the selected modes must differ: a repeated
        // number fills one slot, the other stays missing and status stays 2.
        const auto slot = std::find(selected.begin(), selected.begin() + std::ptrdiff_t(wanted), d);
        if (slot == selected.begin() + std::ptrdiff_t(wanted)) {
            // A shape nobody asked for must still be read through to reach the next heading.
            if (!read_shape_lines(node_count, {})) break;
            continue;
        }
        const std::size_t j = std::size_t(slot - selected.begin());
        const std::span<float> shape = shapes.subspan(j * per, per);
        if (!read_shape_lines(node_count, shape)) break;
        // Summed in double and scaled to Euclidean length 1: (3, 4, 0) has the sum 25 and becomes
        // (0.6, 0.8, 0). A shape of zeros is left alone, as it has no length to divide by.
        double sum = 0.0;
        for (float v : shape) sum += double(v) * double(v);
        if (sum != 0.0) {
            const float scale = float(1.0 / std::sqrt(sum));
            for (float& v : shape) v *= scale;
        }
        missing[j] = false;
        ++found;
    }
    recio::try_close(UNIT);
    if (std::none_of(missing.begin(), missing.end(), [](bool b) { return b; })) status = 0;
}

namespace {

// Kept between calls. Each slot starts as blanks of full width, so a slot without a block still
// takes up its place in the joined string.
std::array<std::string, MODE_BLOCK_LABELS> mode_block_labels = [] {
    std::array<std::string, MODE_BLOCK_LABELS> a;
    a.fill(std::string(MODE_LABEL_WIDTH, ' '));
    return a;
}();

// One T_Eign block head: its label, mode count and node count. 0 read, -1
// end of file, 1 damaged.
int block_head(std::string& label, int32_t& modes, int32_t& nodes)
{
    std::string line;
    const recio::Result r = recio::try_read_line(UNIT, line);
    if (r.end()) return -1;
    if (!r.ok()) return 1;
    std::string l(MODE_LABEL_WIDTH, ' ');
    if (!recio::try_read_string(line, "(A22,2I6)", l, modes, nodes).ok() || modes < 0 || nodes < 0) return 1;
    // Assigned only once the whole head has been read, so a damaged head leaves the caller's label
    // as it was.
    label = l;
    return 0;
}

bool skip_lines(long n)
{
    std::string line;
    for (long k = 0; k < n; ++k)
        if (!recio::try_read_line(UNIT, line).ok()) return false;
    return true;
}

}  // namespace

// Works in two ways. Mode 0 scans the file, returns the joined labels and puts the number of
// blocks in mode_number; any other mode takes mode_number as input and returns that mode's shape
// and frequency from the given block.
void READ_TRANS_EIGEN(const ResultCase& c, int& status, const int& mode, int& mode_number, const int& block,
                      float& frequency, std::span<float> shape, std::string& labels)
{
    status = 1;
    if (!open_result_file(c, RESULT_T_EIGN, UNIT, false)) return;
    // Every return after the open goes through here, so the unit is closed on each path.
    auto done = [&](int s) {
        recio::try_close(UNIT);
        status = s;
    };
    // Takes the first two columns of a mode row. The second is the ω that MODE_TABLE_MIDCOURSE_AT
    // writes, so `frequency` receives the circular frequency.
    auto mode_line = [&](float& w) {
        int32_t i = 0;
        return recio::try_read(UNIT, "(I10,F18.3)", i, w).ok();
    };
    if (mode == 0) {
        for (auto& l : mode_block_labels) l.assign(MODE_LABEL_WIDTH, ' ');
        int k = 0;
        while (k < MODE_BLOCK_LABELS) {
            int32_t nm = 0, nn = 0;
            std::string label;
            if (block_head(label, nm, nn) != 0) break;
            // Stored and counted before the rest of the block is checked, so a last block that was
            // cut short is still listed.
            mode_block_labels[std::size_t(k)] = label;
            ++k;
            if (!skip_lines(1)) break;
            bool whole = true;
            for (int i = 1; i <= nm && whole; ++i) whole = mode_line(frequency);
            // Each shape is a heading and nn node lines: with 2 modes and 10 nodes, 22 lines lie
            // between the mode rows and the next head.
            for (int i = 1; i <= nm && whole; ++i) whole = skip_lines(1 + long(nn));
            if (!whole) break;
        }
        labels.clear();
        for (const auto& l : mode_block_labels) labels += l;
        mode_number = k;
        return done(0);
    }
    for (int k = 1; k <= block && k <= MODE_BLOCK_LABELS; ++k) {
        int32_t nm = 0, nn = 0;
        if (block_head(mode_block_labels[std::size_t(k - 1)], nm, nn) != 0 || !skip_lines(1)) return done(1);
        for (int i = 1; i <= nm; ++i) {
            float w = 0.0f;
            if (!mode_line(w)) return done(1);
            if (k == block && i == mode_number) frequency = w;
        }
        // Tested before any shape line is stored. nm and nn are known only from this block's head,
        // so the test cannot be made on entry.
        if (k == block && (mode_number < 1 || mode_number > nm || shape.size() < 3 * std::size_t(nn))) return done(1);
        for (int i = 1; i <= nm; ++i) {
            if (!skip_lines(1)) return done(1);
            if (k == block && i == mode_number) {
                for (int j = 0; j < nn; ++j) {
                    int32_t node = 0;
                    std::array<float, 3> v{};
                    if (!recio::try_read(UNIT, "(I6,3F14.5)", node, v).ok()) return done(1);
                    std::copy(v.begin(), v.end(), shape.begin() + std::ptrdiff_t(3 * j));
                }
                return done(0);
            }
            if (!skip_lines(nn)) return done(1);
        }
    }
    // Reached only when block is below 1 or above MODE_BLOCK_LABELS; a block in range returns from
    // inside the loop.
    done(1);
}

}  // namespace dyn
