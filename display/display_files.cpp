/*
 * Reads the fibre-section, information and special-section files of a case into the DisplayModel.
 * Each file is taken in two calls, the first for counts and the second for the tables sized from
 * them. The fibre reader closes its unit in between and starts again from the top, while the other
 * two leave the unit open, so their second call continues where the first stopped and nothing else
 * may move or close that unit. Damage is logged, and the unit is closed when a file is finished or
 * given up.
 */
#include "display/display_files.h"

#include <algorithm>
#include <string>
#include <vector>

#include "casehub/fibre_section_file.h"
#include "casehub/info_head.h"
#include "display/display_log.h"
#include "display/structure_display.h"
#include "platform/recio/recio.h"

namespace dyn::disp {

namespace {

// A negative value would become a huge index, so counts are limited from below before they come
// here.
std::size_t at(std::int32_t k)
{
    return static_cast<std::size_t>(k);
}

// Only the upper limit is tested. A negative count passes and is either raised to 0 by
// none_below_zero or tested separately.
bool count_ok(std::int32_t n)
{
    return n <= MAX_DISPLAY_COUNT;
}

std::int32_t none_below_zero(std::int32_t n)
{
    return std::max<std::int32_t>(n, 0);
}

}  // namespace

void READ_FIBERM_HEADER(const DisplayCase& c, int& count, int& ierr)
{
    // The count is 0 unless a number was really read. An unreadable count leaves ierr at 0, so a
    // caller sees an opened file with no sections.
    count = 0;
    OPEN_KIND_FILE(c, KIND_FIBERM, FIBRE_UNIT, ierr);
    if (ierr != 0) return;
    std::int32_t n = 0;
    if (recio::try_read(FIBRE_UNIT, "*", n).ok()) count = std::clamp<std::int32_t>(n, 0, MAX_DISPLAY_COUNT);
    (void)recio::try_close(FIBRE_UNIT);
}

void READ_FIBERM_DISPLAY(const DisplayCase& c, int& ierr, const int& count, DisplayModel& md)
{
    const std::size_t capacity = static_cast<std::size_t>(std::clamp(count, 0, MAX_DISPLAY_COUNT));
    // Both tables get their size before the open, so they match the count, filled with empty
    // entries, even when the file cannot be read.
    md.fibre_sections.assign(capacity, FibreSectionDisplay{});
    md.fibre_extra.assign(capacity, std::array<float, 20>{});
    OPEN_KIND_FILE(c, KIND_FIBERM, FIBRE_UNIT, ierr);
    if (ierr != 0) {
        // The two failure codes of OPEN_KIND_FILE are merged into 2, which keeps 3 for a file that
        // opened but is damaged.
        ierr = 2;
        return;
    }
    // Failure is assumed first: each early return inside the lambda leaves 3 standing, and only
    // reaching its end sets 0. The closing steps after it then run in both cases.
    ierr = 3;
    [&] {
        std::int32_t n = 0;
        if (!recio::try_read(FIBRE_UNIT, "*", n).ok()) return;
        // A file longer than the header said is read only as far as the
        // tables hold.
        const std::size_t sections = std::min(static_cast<std::size_t>(none_below_zero(n)), capacity);
        for (std::size_t i = 0; i < sections; ++i) {
            std::int32_t number = 0, parts = 0;
            std::array<float, 20> header{};
            if (!recio::try_read(FIBRE_UNIT, "*", number, parts, header).ok()) return;
            // Sections are stored in file order; the number read from the record is not used to
            // place them.
            FibreSectionDisplay& s = md.fibre_sections[i];
            // The header values move up by one because s[0] is kept for the part count:
            // header[13], tested next, becomes s[14].
            std::copy(header.begin(), header.end(), s.begin() + 1);
            if (header[13] == 1.0f && !recio::try_read(FIBRE_UNIT, "*", md.fibre_extra[i]).ok()) return;
            // The part count is stored only after the optional extra record was read, so a section
            // that fails there keeps the count it was created with.
            s[0] = static_cast<float>(parts);
            // The parts are read only to move past them, and their values are dropped. This is
            // still needed, because the next section header follows the last part.
            for (std::int32_t p = 1; p <= parts; ++p) {
                std::int32_t part = 0, code = 0;
                std::array<float, 9> values{};
                if (!recio::try_read(FIBRE_UNIT, "*", part, code, values).ok()) return;
                // Some parts are followed by further values. How many depends on the part code and
                // on one value each from the header and the part, and they must be consumed or the
                // next read would start inside them.
                const int skip = casehub::FIBRE_EXTRA_VALUES(code, header[7], values[8]);
                if (skip == 0) continue;
                std::vector<float> past(static_cast<std::size_t>(skip));
                if (!recio::try_read(FIBRE_UNIT, "*", past).ok()) return;
            }
        }
        ierr = 0;
    }();
    if (ierr != 0) log_line(" エラー：ファイバー断面データが不足しているか間違っている。");
    (void)recio::try_close(FIBRE_UNIT);
}

namespace {

// Fortran advances one record even for a read of no items.
recio::Result read_ints(int unit, std::string_view fmt, std::vector<std::int32_t>& v)
{
    if (v.empty()) {
        std::string skip;
        return recio::try_read_line(unit, skip);
    }
    return recio::try_read(unit, fmt, v);
}

// Only the counts of the last part of the file are cleared; the grid-line and level counts from
// the head stay.
void clear_info_counts(DisplayModel& md)
{
    md.counts.floor_count = md.counts.floor_node_count = 0;
    md.counts.panel_count = md.counts.panel_geometry_count = 0;
}

// First pass after the open; returns false when the file ended or broke
// before the counts record.
bool info_first_pass(DisplayModel& md, int& element_record_count, bool& more)
{
    // The head (counts, labels, heights and spans) has one reader, the
    // builder's and the reporter's; its refusals are this file's damage.
    casehub::InfoHead head;
    try {
        casehub::read_info_counts(INFO_UNIT, head);
        // The counts are tested between the two head reads, so an oversized count ends the pass
        // before the labels are read.
        for (std::int32_t n : {head.n_storey, head.n_y_line, head.n_x_line, head.n_section_param, head.n_level,
                               head.n_y_span, head.n_x_span})
            if (!count_ok(n)) return false;
        casehub::read_info_labels(INFO_UNIT, head);
    } catch (const recio::Error&) {
        return false;
    }
    // The display's names: nx and ny are the first and second grid-line sets.
    const std::int32_t nx = head.n_y_line, ny = head.n_x_line, nl = head.n_level;
    md.counts.first_line_count = nx;
    md.counts.second_line_count = ny;
    md.counts.level_count = nl;
    const std::int32_t a = head.n_section_param;
    std::string line;
    std::array<float, 3> r3{};
    std::int32_t k1 = 0, k2 = 0;
    if (!recio::try_read(INFO_UNIT, "(3F10.2,2I6)", r3, k1, k2).ok()) return false;
    // An optional block that is read past without keeping anything. The loop runs from 0 to m
    // inclusive, so m = 3 means four pairs of records. The nine integer blocks after it go through
    // read_ints because a block of no items still takes up one line.
    if (k1 != 0) {
        std::int32_t m = 0;
        if (!recio::try_read(INFO_UNIT, "(I8)", m).ok() || m < 0 || !count_ok(m)) return false;
        for (std::int32_t i = 0; i <= m; ++i) {
            std::array<std::int32_t, 7> ints{};
            std::array<float, 15> reals{};
            if (!recio::try_read(INFO_UNIT, "(7I8)", ints).ok()) return false;
            if (!recio::try_read(INFO_UNIT, "(15F12.4)", reals).ok()) return false;
        }
        for (std::int32_t k : {ny, nx, nl, ny, ny, nx, nx, nl, nl}) {
            std::vector<std::int32_t> block(at(k));
            if (!read_ints(INFO_UNIT, "(20I4)", block).ok()) return false;
        }
    }
    for (std::int32_t i = 0; i < none_below_zero(k2) && count_ok(k2); ++i) {
        std::array<float, 6> reals{};
        std::array<std::int32_t, 7> ints{};
        if (!recio::try_read(INFO_UNIT, "(6F14.3,7I8)", reals, ints).ok()) return false;
    }
    std::int32_t v = 0, w = 0, third = 0;
    if (!recio::try_read(INFO_UNIT, "*", v, w, third).ok() || !count_ok(v) || !count_ok(w)) return false;
    // Without nodes in the model there is nothing to flag, and the records are only passed over,
    // four integers each. Otherwise the first integer is the node number and the fifth its display
    // flag; a number outside 1..node_count is ignored.
    for (std::int32_t i = 0; i < v; ++i) {
        if (md.node_count <= 0) {
            std::array<std::int32_t, 4> skip{};
            if (!recio::try_read(INFO_UNIT, "*", skip).ok()) return false;
            continue;
        }
        std::array<std::int32_t, 5> node{};
        if (!recio::try_read(INFO_UNIT, "(5I8)", node).ok()) return false;
        if (node[0] >= 1 && node[0] <= md.node_count) md.node_display_flag(at(node[0])) = node[4];
    }
    // The table only grows here, to one entry more than the element count; a larger one keeps its
    // size.
    if (md.member_sections.size() < at(md.element_count) + 1) md.member_sections.resize(at(md.element_count) + 1);
    for (std::int32_t k = 1; k <= w; ++k) {
        std::array<std::int32_t, 6> six{};
        float real = 0.0f;
        std::array<std::int32_t, 8> eight{};
        std::string t8(8, ' '), name(26, ' '), t16(16, ' ');
        if (!recio::try_read(INFO_UNIT, "(6I6,E16.8,8I8,A8,A26,A16)", six, real, eight, t8, name, t16).ok())
            return false;
        // The test comes after the read, so a record without a place in the table is dropped but
        // still consumed, and the file position stays right. Record k goes to entry k - 1.
        if (at(k) > md.member_sections.size()) continue;
        MemberSection& sec = md.member_sections[at(k) - 1];
        sec.shape = eight[7];
        sec.unit = eight[1];
        sec.name = name;
    }
    // One line for each section parameter counted in the head, read past unused.
    for (std::int32_t i = 0; i < a; ++i)
        if (!recio::try_read_line(INFO_UNIT, line).ok()) return false;

    // Cleared before the read, so that a file ending here leaves zeros and no counts of an earlier
    // file.
    clear_info_counts(md);
    std::array<std::int32_t, 5> counts{};
    const recio::Result r = recio::try_read(INFO_UNIT, "(5I8)", counts);
    if (r.end()) return true;   // a file that ends here has no floors, elements or panels
    if (!r.ok()) return false;
    for (std::int32_t& k : counts) {
        if (!count_ok(k)) return false;
        k = none_below_zero(k);
    }
    md.counts.floor_count = counts[0];
    md.counts.floor_node_count = counts[1];
    element_record_count = counts[2];
    md.counts.panel_count = counts[3];
    md.counts.panel_geometry_count = counts[4];
    // Panels alone do not ask for a second pass. Counts of 0 0 0 5 5 give false, and
    // READ_INFO_FILE then clears the panel counts too.
    more = counts[0] > 0 || counts[2] > 0;
    return true;
}

// Goes on from the record after the counts. The end of the file stops it quietly with what was
// read so far, while another read error does not stop the loops. The order floors, floor nodes,
// elements, panels, panel geometry is the order in the file.
void info_second_pass(DisplayModel& md, int element_record_count)
{
    // Two members count as the same group when their member_group values agree after division by
    // 10.
    const auto group = [&](std::int32_t e) { return md.member_group(at(e)) / 10; };
    // Element numbers from the file are checked against the columns of element_display before they
    // are used as an index.
    const auto members = static_cast<std::int32_t>(md.element_display.cols());
    md.floors.assign(at(md.counts.floor_count), FloorRecord{});
    for (FloorRecord& f : md.floors) {
        std::array<std::int32_t, 3> ints{};
        std::array<float, 2> reals{};
        const recio::Result r = recio::try_read(INFO_UNIT, "(3I8,2F16.4)", ints, reals);
        if (r.end()) return;
        f.first = ints[0];
        f.count = ints[1];
        f.element = ints[2];
        f.level = reals[0];
        f.thickness = reals[1];
        f.drawn = 1;
        const std::int32_t e = f.element;
        // Row 1 is set to 2 for the element of a floor, and also for the next element when both
        // are in one group. The element records further down write 1 into the same row, so an
        // element named in both ends with 1.
        if (e >= 1 && e <= members) {
            md.element_display(1, at(e)) = 2;
            if (e + 1 <= members && group(e) == group(e + 1)) md.element_display(1, at(e + 1)) = 2;
        }
    }
    // Floor nodes are read only when there are floors. With floors but a node count of 0,
    // read_ints still consumes one line, which keeps the element records in step.
    if (md.counts.floor_count > 0) {
        md.floor_nodes.assign(at(md.counts.floor_node_count), 0);
        if (read_ints(INFO_UNIT, "(10I8)", md.floor_nodes).end()) return;
    }
    // Panels follow the element records, and a file without element records has its panels left
    // unread.
    if (element_record_count <= 0) return;
    for (std::int32_t i = 0; i < element_record_count; ++i) {
        std::array<std::int32_t, 7> v{};
        const recio::Result r = recio::try_read(INFO_UNIT, "(7I8)", v);
        if (r.end()) return;
        if (!r.ok() || v[0] < 1 || v[0] > members) continue;
        const std::size_t e = at(v[0]);
        md.element_display(1, e) = 1;
        // Values 1..4 go to rows 2..5 and value 5 to row 6; the seventh integer of the record is
        // not kept.
        for (std::size_t w = 1; w <= 4; ++w) md.element_display(w + 1, e) = v[w];
        md.element_display(6, e) = v[5];
    }
    if (md.counts.panel_count == 0) return;
    md.panels.assign(at(md.counts.panel_count), PanelRecord{});
    for (PanelRecord& p : md.panels) {
        std::array<std::int32_t, 4> ints{};
        std::array<float, 6> reals{};
        const recio::Result r = recio::try_read(INFO_UNIT, "(4I8,6E16.8)", ints, reals);
        if (r.end()) return;
        // The first integer of the record is dropped, and of the six reals only the first four are
        // kept.
        std::copy(ints.begin() + 1, ints.end(), p.ints.begin());
        std::copy(reals.begin(), reals.begin() + 4, p.reals.begin());
    }
    md.panel_geometry.assign(at(md.counts.panel_geometry_count), PanelGeometry{});
    for (PanelGeometry& g : md.panel_geometry) {
        std::array<std::int32_t, 2> ints{};
        if (recio::try_read(INFO_UNIT, "(2I8,16E16.8)", ints, g).end()) return;
    }
}

}  // namespace

// The value of pass carries the state between calls. A call with 0 reads up to the counts and sets
// 1 when floors or elements follow, leaving the unit open; the next call reads them, closes the
// unit and returns pass to 0. If pass is still 0 after the first call, there is nothing more to
// read.
void READ_INFO_FILE(const DisplayCase& c, int& pass, DisplayModel& md, int& element_record_count)
{
    if (pass == 0) {
        // All nodes start as displayed, so they stay so when the file cannot be opened or does not
        // mention them.
        for (std::int32_t& f : md.node_display_flag) f = 1;
        int error = 0;
        OPEN_KIND_FILE(c, KIND_INFO, INFO_UNIT, error);
        if (error != 0) return;
        bool more = false;
        if (!info_first_pass(md, element_record_count, more)) {
            log_line(" エラー：情報ファイルが不足しているか間違っている。");
            // Only the counts are withdrawn. Node flags and section names stored before the damage
            // stay in the model.
            clear_info_counts(md);
            element_record_count = 0;
            more = false;
        }
        if (more) {
            pass = 1;
            return;
        }
        if (md.counts.floor_count <= 0 && element_record_count <= 0) clear_info_counts(md);
        (void)recio::try_close(INFO_UNIT);
        return;
    }
    // The second pass runs only while the unit is still open; otherwise the call just resets pass.
    if (recio::opened(INFO_UNIT)) info_second_pass(md, element_record_count);
    (void)recio::try_close(INFO_UNIT);
    pass = 0;
}

// Unlike READ_INFO_FILE, a good first call leaves pass at 0 and the unit open, and the caller sets
// pass before the second call. A failed first call puts 1 or 2 into pass, so the caller must look
// at it before going on. The second call does not change pass.
void READ_TOKU_D(const DisplayCase& c, int& pass, DisplayModel& md)
{
    DisplayModelCounts& k = md.counts;
    if (pass == 0) {
        int error = 0;
        OPEN_KIND_FILE(c, KIND_TOKU_D, TOKU_UNIT, error);
        // Zeroed before the error test, so that a failed open leaves no counts of an earlier case.
        k.special_count = k.special_text_count = k.special_part_count = 0;
        if (error != 0) {
            pass = error;
            return;
        }
        std::array<std::int32_t, 3> counts{};
        std::string title(60, ' ');
        bool ok = recio::try_read(TOKU_UNIT, "*", counts).ok() && recio::try_read(TOKU_UNIT, "(A60)", title).ok();
        for (std::int32_t n : counts) ok = ok && count_ok(n);
        if (!ok) {
            log_line(" エラー：特殊断面ファイルが間違っている。");
            (void)recio::try_close(TOKU_UNIT);
            pass = 2;
            return;
        }
        k.special_count = none_below_zero(counts[0]);
        k.special_text_count = none_below_zero(counts[1]);
        k.special_part_count = none_below_zero(counts[2]);
        k.special_title = title;
        return;
    }
    // One entry more than counted, so the tables are not empty even for a count of 0.
    md.special_headers.assign(at(k.special_count) + 1, SpecialSectionHeader{});
    md.special_texts.assign(at(k.special_text_count) + 1, std::string(30, ' '));
    md.special_parts.assign(at(k.special_part_count) + 1, SpecialSectionPart{});
    const bool complete = [&] {
        for (std::int32_t i = 0; i < k.special_count; ++i) {
            std::int32_t index = 0;
            SpecialSectionHeader& h = md.special_headers[at(i)];
            if (!recio::try_read(TOKU_UNIT, "*", index, h.words).ok()) return false;
            h.present = 1;
            // The limit of a quarter keeps 4 * part_count within MAX_DISPLAY_COUNT. The buffer
            // size only rises here, to the largest need among the sections: part counts of 3, 10
            // and 6 ask for at least 40.
            if (h.part_count() > 0 && h.part_count() <= MAX_DISPLAY_COUNT / 4)
                k.special_buffer_size = std::max(k.special_buffer_size, 4 * h.part_count());
        }
        // The names form a block of their own after all the headers, so a second loop over the
        // same sections is needed. The index in front of each name is read but not used; file
        // order decides.
        for (std::int32_t i = 0; i < k.special_count; ++i) {
            std::int32_t index = 0;
            if (!recio::try_read(TOKU_UNIT, "(I4,A60)", index, md.special_headers[at(i)].name).ok()) return false;
        }
        for (std::int32_t i = 0; i < k.special_text_count; ++i) {
            std::int32_t index = 0;
            if (!recio::try_read(TOKU_UNIT, "(I4,A30)", index, md.special_texts[at(i)]).ok()) return false;
        }
        for (std::int32_t i = 0; i < k.special_part_count; ++i) {
            SpecialSectionPart& p = md.special_parts[at(i)];
            std::int32_t index = 0;
            if (!recio::try_read(TOKU_UNIT, "*", index, p.head).ok()) return false;
            for (std::size_t q = 0; q < 4; ++q) {
                std::array<float, 3> ay{}, az{};
                std::array<std::int32_t, 3> jy{}, jz{};
                if (!recio::try_read(TOKU_UNIT, "*", p.count_y[q], ay, jy, p.count_z[q], az, jz).ok()) return false;
                // The four groups of three are laid end to end: q = 2 and i3 = 1 give place 7.
                for (std::size_t i3 = 0; i3 < 3; ++i3) {
                    p.coeff_y[3 * q + i3] = ay[i3];
                    p.index_y[3 * q + i3] = jy[i3];
                    p.coeff_z[3 * q + i3] = az[i3];
                    p.index_z[3 * q + i3] = jz[i3];
                }
            }
        }
        return true;
    }();
    // Damage in this pass is only logged. The counts and the entries filled so far stay, and the
    // remaining entries keep their initial values.
    if (!complete) log_line(" エラー：特殊断面データが不足しているか間違っている。");
    (void)recio::try_close(TOKU_UNIT);
}

}  // namespace dyn::disp
