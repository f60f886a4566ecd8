// modelwork/store/model_tables.cpp, namespace mw
#include "modelwork/store/model_tables.h"

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

#include "modelwork/store/record_read.h"
#include "platform/text/text.h"

namespace mw {

namespace {

// Both tables are read and written on this one unit, so one file has to be closed before the next
// is opened.
constexpr int TABLE_UNIT = 5;

[[noreturn]] void refuse(const std::string& expected)
{
    throw recio::Error(TABLE_UNIT, recio::path_of(TABLE_UNIT), recio::record_of(TABLE_UNIT), expected);
}

// Both bounds are allowed values. A model number of 71 is refused with "a model number from 51 to
// 70, not 71". The readers call this before a value becomes an index or a loop bound, and the
// throw ends in their own catch block.
void check(int value, int low, int high, const char* what)
{
    if (value < low || value > high)
        refuse(std::string(what) + " from " + std::to_string(low) + " to " + std::to_string(high) + ", not " +
               std::to_string(value));
}

// Recognises an end of file by the wording of the error, which read_text also uses for its own
// error. If either wording changes, READ_SCOM_M_MW refuses a file that merely ends early instead
// of keeping what it read.
bool at_end(const recio::Error& e) { return e.expected().find("end of file") != std::string::npos; }

std::string read_text(std::size_t width)
{
    std::string line;
    const recio::Result r = recio::try_read_line(TABLE_UNIT, line);
    if (!r.ok()) throw recio::Error(TABLE_UNIT, recio::path_of(TABLE_UNIT), recio::record_of(TABLE_UNIT) + 1, "a text line (end of file)");
    // Bringing the line to its width first and trimming second undoes the blank padding the
    // writers add.
    return std::string(text::rtrim(text::fixed(line, width)));
}

// Writes a kind's file whole, then stamps it and records the stamp.
void write_table_file(ModelCase& c, int kind, const std::function<void()>& body, int& status, std::string& message)
{
    status = 1;
    // Kinds count from 1 and flag_b from 0, so kind 65 is looked up at index 64. Leaving here
    // keeps status 1 and touches no file.
    if (kind < 1 || kind > casehub::KIND_COUNT || c.flag_b[std::size_t(kind - 1)] != 1) return;
    // From here on each early return means a failed write, so 2 is set once and replaced only at
    // the very end.
    status = 2;
    const std::string path = project_file_path(c, kind);
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    o.atomic = true;
    // An empty path is turned into a failed result, so that it takes the same exit as a file that
    // does not open.
    const recio::Result opened = path.empty() ? recio::Result{recio::IoStat::Error, "no file name"} : recio::try_open(TABLE_UNIT, path, o);
    if (!opened.ok()) {
        message = opened.message;
        return;
    }
    try {
        body();
    } catch (const recio::Error& e) {
        // A body that threw has left a partial file, which is discarded on closing so that it does
        // not replace the old one.
        recio::try_close(TABLE_UNIT, recio::Dispose::Delete);
        message = e.what();
        return;
    }
    // The close can fail after each write has succeeded, so its result is checked before the kind
    // is stamped. Stamping earlier would record a file that was never completed.
    const recio::Result closed = recio::try_close(TABLE_UNIT);
    if (!closed.ok()) {
        message = closed.message;
        return;
    }
    int count = 0;
    STAMP_KIND_NOTE(c, kind, count);
    const recio::Result ctl = UPDATE_CTL_FILE(c, count);
    if (!ctl.ok()) {
        message = ctl.message;
        return;
    }
    status = 0;
}

}  // namespace

void READ_SCOM_M_MW(const ModelCase& c, ModelCounts& counts, AnyModelTable& t, int& fibre_max, ReadReport& report)
{
    report = {};
    int status = 0;
    OPEN_PROJECT_FILE(c, KIND_SCOM_M, TABLE_UNIT, status);
    if (status != 0) {
        counts.n_scom_model = -1;
        report.status = -1;
        return;
    }
    // Everything is read into a local table and moved to the caller's only at the end, so a
    // refused file leaves t and fibre_max as they were.
    AnyModelTable read;
    int models = 0, most_fibres = fibre_max;
    try {
        std::int32_t lines = 0;
        read_fields(TABLE_UNIT, "*", lines);
        check(lines, 0, 1000, "a title line count");
        // Title lines after the second are read and dropped, because the model count can only be
        // found by passing over them.
        for (int k = 0; k < lines; ++k) {
            const std::string title = read_text(80);
            if (k == 0) read.title_1 = title;
            if (k == 1) read.title_2 = title;
        }
        std::int32_t d = 0, last = 0;
        read_fields(TABLE_UNIT, "*", d, last);
        check(d, 0, MODEL_SLOTS, "a model count");
        models = d;
        for (int k = 0; k < d; ++k) {
            const std::string name = read_text(40);
            std::int32_t f = 0, n = 0;
            read_fields(TABLE_UNIT, "*", f, n);
            check(f, 51, 50 + MODEL_SLOTS, "a model number");
            check(n, 0, MAX_INTERNAL, "an internal element count");
            // The slot follows from the model number and not from the order in the file: model 53
            // goes to index 2 even if it comes first.
            AnyModelSlot& s = read.models[std::size_t(f - 51)];
            // Emptying the slot first means that a number given twice keeps nothing of its earlier
            // model.
            s = AnyModelSlot{};
            s.defined = 1;
            s.number = f;
            s.n = n;
            s.name = name;
            // The vectors are sized to n because a read fills as many values as its container
            // holds; reading into the 50-entry arrays directly would ask for too many.
            std::vector<std::int32_t> ints(static_cast<std::size_t>(n));
            std::vector<float> reals(static_cast<std::size_t>(n));
            if (n > 0) {
                read_fields(TABLE_UNIT, "*", ints);
                std::copy(ints.begin(), ints.end(), s.kind.begin());
                read_fields(TABLE_UNIT, "*", reals);
                std::copy(reals.begin(), reals.end(), s.length.begin());
            }
            // A chain of n elements has n + 1 points, hence the inclusive bound: 3 elements bring
            // 4 records of six codes.
            for (int j = 0; j <= n; ++j) {
                std::int32_t dof[6] = {};
                read_fields(TABLE_UNIT, "*", std::span<std::int32_t>(dof));
                std::copy(std::begin(dof), std::end(dof), s.dof[std::size_t(j)].begin());
            }
            if (n > 0) {
                read_fields(TABLE_UNIT, "*", ints);
                std::copy(ints.begin(), ints.end(), s.stress_position.begin());
            }
            std::int32_t out[6] = {};
            read_fields(TABLE_UNIT, "*", std::span<std::int32_t>(out));
            // The record holds a count and then five element numbers. All five are stored whatever
            // the count, which is held to the size of that array.
            check(out[0], 0, 5, "an output count");
            s.output_count = out[0];
            std::copy(out + 1, out + 6, s.output_elements.begin());
            // Only the first n kinds are counted. The maximum starts from the caller's fibre_max,
            // so a table can raise that value but not lower it: with 8 coming in and models of 5
            // and 12 fibres, 12 goes out.
            most_fibres = std::max<int>(most_fibres, static_cast<int>(std::count(s.kind.begin(), s.kind.begin() + n, 2)));
        }
        std::vector<std::int32_t> serial(static_cast<std::size_t>(d));
        if (d > 0) read_fields(TABLE_UNIT, "*", serial);
        // Serials are assigned by slot, so the first belongs to model 51 and the second to model
        // 52, whatever order the models had in the file. WRITE_SCOM_M lists them the same way.
        for (int k = 0; k < d; ++k) read.models[std::size_t(k)].serial = serial[std::size_t(k)];
    } catch (const recio::Error& e) {
        recio::try_close(TABLE_UNIT);
        // An end of file is not a refusal here: control falls through to the normal finish. A file
        // holding only titles, as WRITE_SCOM_M leaves for an empty table, ends this way with a
        // count of 0.
        if (!at_end(e)) {
            report.status = 3;
            report.message = e.what();
            counts.n_scom_model = -1;
            return;
        }
    }
    recio::try_close(TABLE_UNIT);
    t = std::move(read);
    counts.n_scom_model = models;
    fibre_max = most_fibres;
}

void WRITE_SCOM_M(ModelCase& c, const ModelCounts& counts, const AnyModelTable& t, int& status, std::string& message)
{
    // The body only writes records; opening, closing, stamping and status belong to
    // write_table_file, which also catches what the body throws.
    auto body = [&] {
        // This is the title line count that READ_SCOM_M_MW reads first, so it must match the
        // number of title records below.
        const std::int32_t two = 2;
        recio::write(TABLE_UNIT, "(I4)", two);
        recio::write(TABLE_UNIT, "(A)", text::fixed(t.title_1, 80));
        recio::write(TABLE_UNIT, "(A)", text::fixed(t.title_2, 80));
        std::vector<const AnyModelSlot*> used;
        for (int k = 0; k < std::min(counts.n_scom_model, MODEL_SLOTS); ++k)
            if (t.models[std::size_t(k)].defined == 1) used.push_back(&t.models[std::size_t(k)]);
        const std::int32_t d = static_cast<std::int32_t>(used.size());
        if (d == 0) return;
        // The largest number among the models written: with a deleted slot
        // between them, the d-th slot is not the last one written.
        std::int32_t largest = 0;
        for (const AnyModelSlot* s : used) largest = std::max(largest, static_cast<std::int32_t>(s->number));
        recio::write(TABLE_UNIT, "(2I8)", d, largest);
        for (const AnyModelSlot* s : used) {
            // The clamp keeps the spans and the dof loop inside the slot's fixed arrays.
            const std::size_t n = static_cast<std::size_t>(std::clamp(s->n, 0, MAX_INTERNAL));
            recio::write(TABLE_UNIT, "(A)", text::fixed(s->name, 40));
            recio::write(TABLE_UNIT, "(3I10)", s->number, s->n);
            recio::write(TABLE_UNIT, "(50I4)", std::span<const int>(s->kind.data(), n));
            recio::write(TABLE_UNIT, "(50F8.4)", std::span<const float>(s->length.data(), n));
            for (std::size_t j = 0; j <= n; ++j) recio::write(TABLE_UNIT, "(6I8)", std::span<const int>(s->dof[j]));
            recio::write(TABLE_UNIT, "(50I4)", std::span<const int>(s->stress_position.data(), n));
            recio::write(TABLE_UNIT, "(8I4)", s->output_count, std::span<const int>(s->output_elements));
        }
        std::vector<std::int32_t> serial;
        // Value k of the list belongs to model 50 + k, the order in which the reader hands serials
        // to slots. A number that no written model carries gets 0, which holds its place.
        for (int number = 51; number <= 50 + d; ++number) {
            std::int32_t v = 0;
            for (const AnyModelSlot* s : used)
                if (s->number == number) v = s->serial;
            serial.push_back(v);
        }
        recio::write(TABLE_UNIT, "(10I4)", serial);
    };
    write_table_file(c, KIND_SCOM_M, body, status, message);
}

void READ_MENSIN_MW(const ModelCase& c, IsolationTable& t, ReadReport& report)
{
    report = {};
    // The caller's table is emptied before the file is opened, so each failure leaves no elements.
    // READ_SCOM_M_MW instead keeps the old table.
    t = IsolationTable{};
    int status = 0;
    OPEN_PROJECT_FILE(c, KIND_MENSIN, TABLE_UNIT, status);
    if (status != 0) {
        report.status = -1;
        return;
    }
    IsolationTable read;
    try {
        read_fields(TABLE_UNIT, "(2I10,F10.5,I10)", read.n, read.mss_springs, read.strain, read.divisions);
        check(read.n, 0, 20, "an isolation element count");
        // The defaults replace a zero in the table itself, so a later WRITE_MENSIN writes 0.13 and
        // 1 rather than the zeros.
        if (read.strain == 0.0f) read.strain = 0.13f;
        if (read.divisions == 0) read.divisions = 1;
        read.title = read_text(50);
        for (int i = 0; i < read.n; ++i) {
            IsolationElement& e = read.element[std::size_t(i)];
            read_fields(TABLE_UNIT, "(2I10)", e.rows, e.type);
            check(e.rows, 0, 15, "a row count");
            e.subtitle = read_text(30);
            for (int r = 0; r < e.rows; ++r) {
                IsolationRow& row = e.row[std::size_t(r)];
                read_fields(TABLE_UNIT, "(I4,10E14.6)", row.divisions, std::span<float>(row.values));
            }
        }
    } catch (const recio::Error& e) {
        // An end of file is refused here like any other error, and the elements read so far are
        // dropped with the local table.
        recio::try_close(TABLE_UNIT);
        report.status = 3;
        report.message = e.what();
        return;
    }
    recio::try_close(TABLE_UNIT);
    t = std::move(read);
}

void WRITE_MENSIN(ModelCase& c, const IsolationTable& t, int& status, std::string& message)
{
    // This runs before write_table_file, so an oversized table gives status 2 even when the case
    // does not mark the kind for writing. The count is tested first, and elements are inspected
    // only if it is in range.
    if (t.n < 0 || t.n > 20 ||
        std::any_of(t.element.begin(), t.element.begin() + std::clamp(t.n, 0, 20), [](const IsolationElement& e) {
            return e.rows < 0 || e.rows > 15;
        })) {
        status = 2;
        message = "an isolation table of more than 20 elements or 15 rows";
        return;
    }
    auto body = [&] {
        recio::write(TABLE_UNIT, "(2I10,F10.5,I10)", t.n, t.mss_springs, t.strain, t.divisions);
        recio::write(TABLE_UNIT, "(A)", text::fixed(t.title, 50));
        for (int i = 0; i < t.n; ++i) {
            const IsolationElement& e = t.element[std::size_t(i)];
            recio::write(TABLE_UNIT, "(2I10)", e.rows, e.type);
            recio::write(TABLE_UNIT, "(A)", text::fixed(e.subtitle, 30));
            // Just the rows in use are written, with the format READ_MENSIN_MW reads: one integer
            // and seven reals.
            for (int r = 0; r < e.rows; ++r)
                recio::write(TABLE_UNIT, "(I4,10E14.6)", e.row[std::size_t(r)].divisions,
                             std::span<const float>(e.row[std::size_t(r)].values));
        }
    };
    write_table_file(c, KIND_MENSIN, body, status, message);
}

ConsecutiveNumbers consecutive_numbers(const AnyModelTable& t)
{
    ConsecutiveNumbers out{};
    // All slots are looked at, not just the counted ones. Model 51 fills entry 1 and model 70
    // entry 20; if two slots carry one number, the later slot wins.
    for (const AnyModelSlot& m : t.models)
        if (m.defined == 1 && m.number >= 51 && m.number <= 50 + MODEL_SLOTS)
            out[std::size_t(m.number - 50)] = m.serial;
    return out;
}

}  // namespace mw
