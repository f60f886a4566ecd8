/*
 * Reads and writes the colour file by walking one fixed sequence of records, so that both
 * directions share a single description of the format. The walk takes two callables, one for real
 * records and one for integer records, and hands them the fields of a table and a settings block
 * in file order. Reading fills the caller's objects as it goes; saving walks a copy twice, first
 * to check the values and then to print them. Both directions use COLOUR_UNIT and close it again
 * before they return.
 */
#include "display/colour_table.h"

#include <cmath>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/sys/sys.h"
#include "platform/text/text.h"

namespace dyn::disp {

namespace {

// The longest real record has twelve values and fills one line; shorter arrays use only the
// leading fields.
const char* const REALS = "(12F12.6)";

// The materials of records 5-28 and 40-63, in file order.
constexpr int FIRST_GROUPS[8] = {1, 2, 3, 4, 0, 7, 8, 9};
// Index 100 is not an array position: material_slot turns it into slot 17. The three lists
// together name 0..16 and 100 once each, so a full read sets all 18 slots.
constexpr int SECOND_GROUPS[8] = {5, 6, 10, 11, 100, 13, 14, 12};
constexpr int LAST_GROUPS[2] = {15, 16};

// One pass over the records, reading or writing through `io`; false when a
// record failed. io(values) moves one real record, io_int(value, fmt) one
// integer record.
template <class Io, class IoInt>
bool each_record(SolidColourTable& t, SectionDrawSettings& settings, std::int32_t& version, Io io, IoInt io_int)
{
    // The five values are gathered because they share one record. Copying them back matters for
    // reading; when writing, they return unchanged.
    auto material = [&](int index) {
        GlMaterial& m = t.material(index);
        std::array<float, 5> first{m.shininess, m.ambient_diffuse[0], m.ambient_diffuse[1], m.ambient_diffuse[2],
                                   m.ambient_diffuse[3]};
        if (!io(first)) return false;
        m.shininess = first[0];
        for (std::size_t k = 0; k < 4; ++k) m.ambient_diffuse[k] = first[k + 1];
        return io(m.specular) && io(m.emission);
    };
    if (!io(t.solid_light.position) || !io(t.solid_light.ambient) || !io(t.solid_light.diffuse) ||
        !io(t.solid_light.specular))
        return false;
    for (int m : FIRST_GROUPS)
        if (!material(m)) return false;
    // Only words 0..10 travel here, through an 11-value array that fixes the record length. The
    // 12-word records further down carry the same words again and replace them on a read.
    for (std::size_t r = 0; r < 10; ++r) {
        std::array<float, 11> head{};
        std::copy(settings[r].begin(), settings[r].begin() + 11, head.begin());
        if (!io(head)) return false;
        std::copy(head.begin(), head.end(), settings[r].begin());
    }
    if (!io(t.background_colour)) return false;
    for (int m : SECOND_GROUPS)
        if (!material(m)) return false;
    if (!io_int(t.colour_file_int, "(I12)")) return false;
    for (int m : LAST_GROUPS)
        if (!material(m)) return false;
    for (SectionDrawSetting& s : settings)
        if (!io(s)) return false;
    return io_int(version, "(I6)");
}

bool path_field(const std::string& path, int length, std::string& out)
{
    // A negative length counts as 0, and one beyond the string as its size. The width is checked
    // before trimming, so 551 bytes are refused even when the last is a blank.
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(length, 0)), path.size());
    if (n > CASE_PATH_WIDTH) return false;
    out = std::string(text::rtrim(path.substr(0, n)));
    return !out.empty();
}

void read_file(int& result, const std::string& path, SolidColourTable& table, SectionDrawSettings& work)
{
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::Read;
    if (!recio::try_open(COLOUR_UNIT, path, o).ok()) {
        result = COLOUR_NOT_OPENED;
        return;
    }
    std::int32_t version = 0;
    // Nothing reads the version, so a file whose settings are all there but
    // whose version line is missing or unreadable is taken whole.
    bool only_version_missing = false;
    const bool complete = each_record(
        table, work, version,
        [](auto& values) { return recio::try_read(COLOUR_UNIT, REALS, values).ok(); },
        [&](std::int32_t& v, const char* fmt) {
            const bool read = recio::try_read(COLOUR_UNIT, fmt, v).ok();
            // Two integer records pass through here, and the address tells them apart: a failure
            // on colour_file_int leaves the flag false and ends as COLOUR_STOPPED.
            only_version_missing = !read && &v == &version;
            return read;
        });
    (void)recio::try_close(COLOUR_UNIT);
    result = complete || only_version_missing ? COLOUR_DONE : COLOUR_STOPPED;
}

// Largest magnitudes F12.6 can show: 5 digits before the point, 4 when a
// minus sign takes a column.
bool fits_field(float v)
{
    // The largest float below 100000 is 99999.9921875, printed as 99999.992188 in exactly 12
    // columns, so rounding cannot widen a value that passes. Infinities fail the comparisons.
    return !std::isnan(v) && v < 100000.0f && v > -10000.0f;
}

}  // namespace

int material_slot(int material_index)
{
    if (material_index >= 0 && material_index <= 16) return material_index;
    return material_index == 100 ? MATERIAL_SLOTS - 1 : -1;
}

void READ_OPENGL_COLOR(int& result, const DisplayCase& c, SolidColourTable& table, SectionDrawSettings& work)
{
    if (c.folder.empty()) {
        result = COLOUR_NOT_OPENED;
        return;
    }
    read_file(result, sys::join_path(c.folder, "openglcolor.rgb"), table, work);
}

void LOAD_OPENGL_COLOR_FILE(int& result, const std::string& path, const int& path_length,
                            SolidColourTable& table, SectionDrawSettings& work)
{
    std::string p;
    if (!path_field(path, path_length, p)) {
        result = COLOUR_NOT_OPENED;
        return;
    }
    read_file(result, p, table, work);
}

void SAVE_OPENGL_COLOR_FILE(int& result, const std::string& path, const int& path_length,
                            const SolidColourTable& table, const int& version)
{
    std::string p;
    if (!path_field(path, path_length, p)) {
        result = COLOUR_NOT_OPENED;
        return;
    }
    // The walk needs objects it can assign to, because the material step stores its values back;
    // the caller's table is const.
    SolidColourTable copy = table;
    SectionDrawSettings settings = table.section_draw_settings;
    std::int32_t record_version = version;
    // Every value checked before the file is touched: a value that would
    // print as asterisks is refused, never written.
    bool fits = true;
    each_record(
        copy, settings, record_version,
        [&](auto& values) {
            for (float v : values) fits = fits && fits_field(v);
            return true;
        },
        [](std::int32_t&, const char*) { return true; });
    if (!fits) {
        result = COLOUR_STOPPED;
        return;
    }
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    o.atomic = true;
    if (!recio::try_open(COLOUR_UNIT, p, o).ok()) {
        result = COLOUR_NOT_OPENED;
        return;
    }
    bool written = true;
    // The writing callables report failure by exception, not by returning false, so the result of
    // the walk is not needed.
    try {
        each_record(
            copy, settings, record_version,
            [](auto& values) {
                recio::write(COLOUR_UNIT, REALS, values);
                return true;
            },
            [](std::int32_t& v, const char* fmt) {
                recio::write(COLOUR_UNIT, fmt, v);
                return true;
            });
    } catch (const recio::Error&) {
        written = false;
    }
    if (!written) {
        (void)recio::try_close(COLOUR_UNIT, recio::Dispose::Delete);
        result = COLOUR_STOPPED;
        return;
    }
    // A write counts as done only when the close succeeds too.
    result = recio::try_close(COLOUR_UNIT).ok() ? COLOUR_DONE : COLOUR_STOPPED;
}

}  // namespace dyn::disp
