// presenter/graphs/graph_export.cpp, namespace dynview
#include "presenter/graphs/graph_export.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/recio/recio.h"

namespace dynview {
namespace {

// Turns result series and dialog snapshots into text tables, as CSV or as fixed columns. Each
// public writer, directly or through a shared helper, passes its rows as a callback to write_file,
// which checks the path, opens the unit, runs the callback and settles the error code. Most
// numeric rows go through reals, which builds the format and the item list together, with times
// from step_time and values from the bounds-checked at. All tables use the one unit EXPORT_UNIT,
// so a callback must not start another writer.
constexpr const char* SEP = ",";

// A title or header in the table's language.
const char* tx(TableLanguage l, const char* japanese, const char* english)
{
    return l == TableLanguage::english ? english : japanese;
}

// Opens the file of the path field, runs `body` and closes it; error 0 only
// when all of it was written.
void write_file(const std::string& path, int length, int& error, const std::function<void()>& body)
{
    // Failure is assumed from the start, so every early return and the catch below leave 1 without
    // setting it; the line after the close is the one place that clears it.
    error = 1;
    // The test for length below 1 comes first because a negative length cast to size_t would turn
    // into a huge number. A length of 551, or one beyond the string itself, is refused too.
    if (length < 1 || static_cast<std::size_t>(length) > EXPORT_PATH_WIDTH ||
        static_cast<std::size_t>(length) > path.size())
        return;
    std::string name = path.substr(0, static_cast<std::size_t>(length));
    while (!name.empty() && name.back() == ' ') name.pop_back();
    // A field of blanks alone is stripped to nothing and refused here, before any file is touched.
    if (name.empty()) return;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    // With atomic set, the new text takes the place of an earlier file only on a successful close,
    // which is what lets a failed export leave that file as it was.
    o.atomic = true;
    if (!recio::try_open(EXPORT_UNIT, name, o).ok()) return;
    try {
        body();
        // The close stands inside the try because a failure while finishing the file must count as
        // a failed write; error becomes 0 only after it.
        recio::close(EXPORT_UNIT);
        error = 0;
    } catch (const recio::Error&) {
        (void)recio::try_close(EXPORT_UNIT, recio::Dispose::Delete);
    }
}

void line(std::string_view text)
{
    recio::write(EXPORT_UNIT, "(A)", text);
}

// A header of texts with "," items between them.
void header(std::initializer_list<std::string_view> texts)
{
    std::vector<recio::Item> items;
    bool first = true;
    for (std::string_view t : texts) {
        if (!first) items.push_back(recio::detail::out_item(std::string_view(SEP)));
        items.push_back(recio::detail::out_item(t));
        first = false;
    }
    // 100 is just an upper bound on the items: a row of seven headings needs 13, the seven texts
    // and six separators.
    recio::write_items(EXPORT_UNIT, "(100A)", items);
}

// One row of reals in `edit`, separated by "," items when csv.
void reals(std::span<const double> values, const char* edit, bool csv, const int32_t* lead = nullptr)
{
    // Format and items must grow in step, one edit for each item. Three values in E16.8 as CSV
    // give "(E16.8,A,E16.8,A,E16.8)"; with a lead and no CSV they give "(I6,E16.8,E16.8,E16.8)".
    std::string fmt = "(";
    std::vector<recio::Item> items;
    // The item refers to the caller's integer, so the variable behind lead has to live until the
    // row is written.
    if (lead) {
        fmt += "I6";
        items.push_back(recio::detail::out_item(*lead));
    }
    for (std::size_t k = 0; k < values.size(); ++k) {
        // A separator goes before each value except one that opens the row; after a lead number
        // even the first value needs it.
        if (lead || k > 0) {
            if (csv) {
                fmt += ",A";
                items.push_back(recio::detail::out_item(std::string_view(SEP)));
            }
        }
        // This comma belongs to the format text, not to the output, and is needed in both forms;
        // it is left out straight after the opening parenthesis.
        if (fmt.size() > 1 && fmt.back() != '(') fmt += ",";
        fmt += edit;
        items.push_back(recio::detail::out_item(values[k]));
    }
    fmt += ")";
    recio::write_items(EXPORT_UNIT, fmt, items);
}

// The time of step k of dt: k times the decimal the single-precision step
// stands for (0.01 for 0.01f, its shortest text that reads back), one
// product in double precision, so that row 30 of 0.01 s reads 0.3 and row
// 500 reads 5.0 rather than the float's 0.29999998 or a running sum's
// 4.9999976.
double step_time(int k, float dt)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, dt).ptr;
    // Starting from dt keeps the plain float value should the text not parse, as from_chars leaves
    // its target alone on failure. For 0.02f the text is "0.02", so step 3 gives 0.06.
    double decimal = dt;
    std::from_chars(text, end, decimal);
    return static_cast<double>(k) * decimal;
}

// An index past the end reads as 0, so a series shorter than the row count fills its missing cells
// with zeros instead of reading outside the span.
float at(std::span<const float> v, std::size_t i)
{
    return i < v.size() ? v[i] : 0.0f;
}
double at(std::span<const double> v, std::size_t i)
{
    return i < v.size() ? v[i] : 0.0;
}

void hw(const std::string& path, int length, std::span<const double> amplitude, std::span<const double> phase,
        std::span<const double> abscissa, int n, int& error, bool csv, TableLanguage l)
{
    // The callback captures by reference, which holds because write_file runs it before returning
    // and does not keep it.
    write_file(path, length, error, [&] {
        // The listing form has neither title nor headings, so with n below 0 its file stays empty
        // while the CSV still has its two text lines.
        if (csv) {
            line(tx(l, " 周波数応答関数", " Frequency response function"));
            header({tx(l, " 時刻(T)", " Period(T)"), " |Hω(T)|", tx(l, " 位相", " Phase")});
        }
        // The upper bound is inclusive: n divisions give n + 1 rows.
        for (int i = 0; i <= n; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            // Columns run abscissa, amplitude, phase, which is not the order of the parameters.
            const std::array<double, 3> v{at(abscissa, k), at(amplitude, k), at(phase, k)};
            reals(v, csv ? "E16.8" : "E16.6", csv);
        }
    });
}

// The layout of one wave table. For codes 2 to 10 there is one heading for the time and one for
// each series; codes 0 and 1 have a further heading in front for the step number. A new code has
// to keep the two lists matched, as nothing compares them.
struct WaveContent {
    const char* title;
    std::vector<std::string_view> headers;
    std::vector<int> series;   // 1-based series of the row after the time
};

// Returns false for an unknown code and leaves c untouched, so the caller can stop before a file
// is opened.
bool wave_content(int code, WaveContent& c, TableLanguage l)
{
    const char* displacement = tx(l, "変位(cm)", "Displacement(cm)");
    const char* damper_stress = tx(l, "ダンパー応力", "Damper stress");
    switch (code) {
    // These are the displacement texts; name_wave_series may replace the title and the third
    // heading afterwards.
    case 0:
    case 1:
        c = {tx(l, "変位波形の出力", "Output of the displacement wave"),
             {tx(l, "N.ステップ", "N.Step"), "T(sec)", displacement},
             {1}};
        return true;
    case 2:
    case 3:
        c = {tx(l, "塑性関数など時刻歴の出力", "Time history of the plastic function and capacities"),
             {"T(sec)", tx(l, "塑性関数", "Plastic function"), "Np", "Mpy", "Mpz"},
             {1, 2, 3, 4}};
        return true;
    // {3, 2} puts series 3 under the displacement heading and series 2 under the force; series 1
    // is not written.
    case 4:
    case 5:
        c = {tx(l, "せん断力時刻歴の出力", "Time history of the shear force"),
             {"T(sec)", displacement, tx(l, "せん断力(kN)", "Shear force(kN)")},
             {3, 2}};
        return true;
    case 6:
        c = {tx(l, "軸力時刻歴の出力", "Time history of the axial force"),
             {"T(sec)", displacement, tx(l, "軸力(kN)", "Axial force(kN)")},
             {3, 2}};
        return true;
    case 7:
        c = {tx(l, "制振装置(Maxwellmodel)の軸力ー変位関係", "Axial force and displacement of a damper (Maxwell model)"),
             {"T(sec)", displacement, tx(l, "軸力(kN)", "Axial force(kN)")},
             {3, 2}};
        return true;
    case 8:
        c = {tx(l, "制振装置(Maxwellmodel)の軸力ー速度関係", "Axial force and velocity of a damper (Maxwell model)"),
             {"T(sec)", displacement, tx(l, "速度(cm/sec)", "Velocity(cm/sec)")},
             {3, 2}};
        return true;
    case 9:
        c = {tx(l, "制振装置(Maxwll model)変位時刻歴の出力", "Time history of a damper (Maxwell model)"),
             {"T(sec)", tx(l, "フィルター出力速度", "Filter output velocity"), tx(l, "装置速度", "Device velocity"),
              tx(l, "ダンパー速度", "Damper velocity"), damper_stress},
             {1, 2, 3, 4}};
        return true;
    case 10:
        c = {tx(l, "制振装置(Maxwll model)変位時刻歴の出力", "Time history of a damper (Maxwell model)"),
             {"T(sec)", tx(l, "ダンパー変位", "Damper displacement"), tx(l, "ばね変位", "Spring displacement"),
              tx(l, "部材変位", "Member displacement"), damper_stress},
             {1, 2, 3, 4}};
        return true;
    default: return false;
    }
}

// The title and value heading of a wave of codes 0 and 1 by what its
// series holds: an input wave's accelerations are in gal, a node's
// velocities in cm/sec; the displacements keep the displacement wave's.
void name_wave_series(int code, int quantity, WaveContent& c, TableLanguage l)
{
    struct Names { const char *title_ja, *title_en, *head_ja, *head_en; };
    static const Names ground = {"入力地震波の出力", "Output of the input earthquake wave", "加速度(gal)",
                                 "Acceleration(gal)"};
    // Indexed by quantity. Entry 0 is a filler that is never picked, since the selection below
    // starts at 1 and a displacement keeps the texts it already has.
    static const Names node[5] = {
        {nullptr, nullptr, nullptr, nullptr},
        {"速度波形の出力", "Output of the velocity wave", "速度(cm/sec)", "Velocity(cm/sec)"},
        {"相対加速度波形の出力", "Output of the relative acceleration wave", "相対加速度(gal)",
         "Relative acceleration(gal)"},
        {"絶対加速度波形の出力", "Output of the absolute acceleration wave", "絶対加速度(gal)",
         "Absolute acceleration(gal)"},
        {"モード波形の出力", "Output of the mode's time history", "モード倍率", "Mode magnification"},
    };
    const Names* names = nullptr;
    if (code == 0 && quantity == 0) names = &ground;
    else if (code == 1 && quantity >= 1 && quantity <= 4) names = &node[quantity];
    // No match means the displacement texts stay. The size test protects the write to headers[2],
    // the value column behind step and time.
    if (!names || c.headers.size() < 3) return;
    c.title = tx(l, names->title_ja, names->title_en);
    c.headers[2] = tx(l, names->head_ja, names->head_en);
}

void wave(int code, const std::string& path, int length, float dt, int n, std::span<const float> series, int& error,
          float scale, bool csv, int first_step, TableLanguage l, int quantity)
{
    WaveContent c;
    // Checked ahead of write_file so that an unknown code cannot disturb an existing file.
    if (!wave_content(code, c, l)) {
        error = 1;
        return;
    }
    name_wave_series(code, quantity, c, l);
    // A negative n counts as no rows; cast directly to size_t it would become an enormous count.
    const std::size_t rows = n > 0 ? static_cast<std::size_t>(n) : 0;
    float factor = 1.0f;
    if (code <= 1) {
        float m = 0.0f;
        for (std::size_t i = 0; i < rows; ++i) m = std::max(m, std::fabs(at(series, i)));
        // Brings the largest magnitude to scale while keeping signs: a peak of -250 with scale 100
        // gives a factor of 0.4, so the peak is written as -100. For a series of zeros the divisor
        // 1 avoids 0 / 0.
        factor = scale / (m == 0.0f ? 1.0f : m);
    }
    write_file(path, length, error, [&] {
        line(c.title);
        std::vector<recio::Item> items;
        // Built by hand because header takes a braced list and these headings sit in a vector.
        // Title and headings are written in both forms here, commas included.
        for (std::size_t k = 0; k < c.headers.size(); ++k) {
            if (k > 0) items.push_back(recio::detail::out_item(std::string_view(SEP)));
            items.push_back(recio::detail::out_item(c.headers[k]));
        }
        recio::write_items(EXPORT_UNIT, "(100A)", items);
        for (std::size_t i = 0; i < rows; ++i) {
            // Row index 0 falls at first_step * dt: with first_step 1 and dt 0.01 the first row
            // reads 0.01, with first_step 0 it reads 0.
            std::vector<double> v{step_time(first_step + static_cast<int>(i), dt)};
            if (code <= 1) {
                v.push_back(at(series, i) * factor);
                const int32_t row = static_cast<int32_t>(i + 1);
                // The row number goes out in the CSV as well, since the headings of codes 0 and 1
                // begin with a step column.
                reals(v, "E16.8", csv, &row);
            } else {
                // The series lie one after another, each rows long: with 100 rows, series 3 at i =
                // 5 is element 205. These values are written unscaled.
                for (int s : c.series) v.push_back(at(series, static_cast<std::size_t>(s - 1) * rows + i));
                reals(v, "E16.8", csv);
            }
        }
    });
}

void stress_strain(const std::string& path, int length, float dt, int steps, std::span<const float> stress,
                   std::span<const float> strain, int& error, bool csv, int first_step, TableLanguage l)
{
    write_file(path, length, error, [&] {
        if (csv) {
            line(tx(l, "応力とひずみの関係", "Stress and strain"));
            header({"T(sec)", tx(l, "ひずみ", "Strain"), tx(l, "応力", "Stress")});
        }
        for (int i = 1; i <= steps; ++i) {
            const std::size_t k = static_cast<std::size_t>(i - 1);
            // Strain comes before stress, matching the headings, although the parameters come the
            // other way round.
            const std::array<double, 3> v{step_time(first_step + i - 1, dt), at(strain, k), at(stress, k)};
            const int32_t row = i;
            // Only the listing puts the row number in front; the CSV headings have no column for
            // it.
            reals(v, "E16.8", csv, csv ? nullptr : &row);
        }
    });
}

}  // namespace

// Differs from the OUT writer below in the csv flag alone, which selects the texts, the separators
// and E16.8 in place of E16.6.
void WRITE_HW_CSV(const std::string& path, const int& length, std::span<const double> amplitude,
                  std::span<const double> phase, std::span<const double> abscissa, const int& n, int& error,
                  TableLanguage language)
{
    hw(path, length, amplitude, phase, abscissa, n, error, true, language);
}

void WRITE_HW_OUT(const std::string& path, const int& length, std::span<const double> amplitude,
                  std::span<const double> phase, std::span<const double> abscissa, const int& n, int& error,
                  TableLanguage language)
{
    hw(path, length, amplitude, phase, abscissa, n, error, false, language);
}

void WRITE_STRESS_STRAIN_CSV(const std::string& path, const int& length, const float& dt, const int& steps,
                             std::span<const float> stress, std::span<const float> strain, int& error,
                             const int& first_step, TableLanguage language)
{
    stress_strain(path, length, dt, steps, stress, strain, error, true, first_step, language);
}

void WRITE_STRESS_STRAIN_OUT(const std::string& path, const int& length, const float& dt, const int& steps,
                             std::span<const float> stress, std::span<const float> strain, int& error,
                             const int& first_step, TableLanguage language)
{
    stress_strain(path, length, dt, steps, stress, strain, error, false, first_step, language);
}

// Codes 0 and 1 use scale and quantity; for the other codes both are without effect.
void WRITE_WAVE_CSV(const int& code, const std::string& path, const int& length, const float& dt, const int& n,
                    std::span<const float> series, int& error, const float& scale, const int& first_step,
                    TableLanguage language, const int& quantity)
{
    wave(code, path, length, dt, n, series, error, scale, true, first_step, language, quantity);
}

void WRITE_WAVE_OUT(const int& code, const std::string& path, const int& length, const float& dt, const int& n,
                    std::span<const float> series, int& error, const float& scale, const int& first_step,
                    TableLanguage language, const int& quantity)
{
    wave(code, path, length, dt, n, series, error, scale, false, first_step, language, quantity);
}

namespace {

void story(const std::string& path, int length, float dt, int curves, int steps, std::span<const float> pairs,
           int& error, std::span<const int> stories, int drift_angle, bool csv, TableLanguage l)
{
    write_file(path, length, error, [&] {
        // Unlike the stress and strain listing, this one has its title in both forms; the column
        // headings go to the CSV alone.
        line(tx(l, "層せん断力と層間変位の関係", "Story shear and story drift"));
        if (csv)
            header({"T(sec)", tx(l, "層せん断力(kN)", "Story shear(kN)"),
                    drift_angle == 1 ? tx(l, "層間変形角", "Drift angle") : tx(l, "層間変位(cm)", "Story drift(cm)")});
        for (int c = 1; c <= curves; ++c) {
            const int32_t number = c;
            // A block without an entry in stories is numbered 0 rather than dropped, so the file
            // still holds one block for each curve.
            const int32_t story_number =
                static_cast<std::size_t>(c) <= stories.size() ? stories[static_cast<std::size_t>(c - 1)] : 0;
            const int32_t count = steps;
            // Each block opens with its curve number, story number and row count, so a reader
            // knows how many rows follow before the next block.
            if (csv)
                recio::write(EXPORT_UNIT, "(I6,A,I6,A,I6)", number, SEP, story_number, SEP, count);
            else
                recio::write(EXPORT_UNIT, "(3I6)", number, story_number, count);
            for (int j = 1; j <= steps; ++j) {
                // Each step takes two floats, drift then shear, and the blocks follow one another.
                // With 100 steps, curve 2 at j = 3 gives k = 2 * (100 + 2) = 204: drift at 204,
                // shear at 205.
                const std::size_t k = 2 * (static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(steps) +
                                           static_cast<std::size_t>(j - 1));
                // The pair is swapped to put shear before drift, as the headings name them. Time
                // starts at 0 in each block.
                const std::array<double, 3> v{step_time(j - 1, dt), at(pairs, k + 1), at(pairs, k)};
                const int32_t row = j;
                reals(v, "E16.8", csv, csv ? nullptr : &row);
            }
        }
    });
}

}  // namespace

void WRITE_STORY_SHEAR_OUT(const std::string& path, const int& length, const float& dt, const int& curves,
                           const int& steps, std::span<const float> pairs, int& error, std::span<const int> stories,
                           TableLanguage language)
{
    // The drift angle flag affects a heading that the listing does not write, so a fixed 0 will
    // do.
    story(path, length, dt, curves, steps, pairs, error, stories, 0, false, language);
}

void WRITE_STORY_SHEAR_CSV(const std::string& path, const int& length, const float& dt, const int& curves,
                           const int& steps, std::span<const float> pairs, int& error, std::span<const int> stories,
                           const int& drift_angle, TableLanguage language)
{
    story(path, length, dt, curves, steps, pairs, error, stories, drift_angle, true, language);
}

void WRITE_ENERGY_CSV(const std::string& path, const int& length, const float& dt, const int& n,
                      std::span<const float> series, int& error, TableLanguage language)
{
    const TableLanguage l = language;
    write_file(path, length, error, [&] {
        line(tx(l, "エネルギーの時刻歴", "Time history of the energy"));
        header({"T(sec)", tx(l, "運動エネルギー", "Kinetic energy"), tx(l, "減衰力の成す仕事", "Work of the damping forces"),
                tx(l, "ひずみエネルギー", "Strain energy"), tx(l, "地震力の成す仕事", "Work of the earthquake forces"),
                tx(l, "静的外力の成す仕事", "Work of the static external forces"),
                tx(l, "エネルギー収支", "Energy balance")});
        const std::size_t rows = n > 0 ? static_cast<std::size_t>(n) : 0;
        for (std::size_t i = 0; i < rows; ++i) {
            std::array<double, 7> v{step_time(static_cast<int>(i) + 1, dt)};
            // Slot 0 holds the time, so series k goes to column k + 1. With 100 rows, series k = 2
            // starts at element 200 and fills the strain energy column.
            for (std::size_t k = 0; k < 6; ++k) v[k + 1] = at(series, k * rows + i);
            reals(v, "E18.8", true);
        }
    });
}

void WRITE_POWER_SPECTRUM_CSV(const std::string& path, const int& length, const float& dt, const int& rows,
                              const int& n_fft, const int& axis, std::span<const float> spectrum, int& error,
                              TableLanguage language)
{
    const TableLanguage l = language;
    // The frequency spacing of the transform: 1000 points at 0.01 s give 0.1 Hz.
    const float df = 1.0f / (static_cast<float>(n_fft) * dt);
    write_file(path, length, error, [&] {
        const int32_t r = rows, a = axis, nn = n_fft;
        // The title shares its line with the parameters of the table: time step, row count, axis
        // code, transform length and frequency spacing.
        recio::write(EXPORT_UNIT, "(A,A,F10.3,A,I8,A,I8,A,I8,A,F10.3)", tx(l, "パワースペクトルの表示", "Power spectrum"),
                     SEP, dt, SEP, r, SEP, a, SEP, nn, SEP, df);
        header({axis == 1 ? tx(l, "振動数(Hz)", "Frequency(Hz)") : "T(sec)", tx(l, "パワースペクトル", "Power spectrum"),
                tx(l, "ウインドウによるスペクトル", "Windowed spectrum")});
        float f = 0.0f;
        for (int i = 1; i <= rows; ++i) {
            // On the period axis the row at f = 0 has no finite period, so 2 / df stands in for
            // it: with df = 0.1 it reads 20, twice the 10 of the next row, and the column still
            // falls steadily.
            const double first = axis == 1 ? f : (f <= 0.0f ? 1.0f / (0.5f * df) : 1.0f / f);
            const std::size_t k = static_cast<std::size_t>(i - 1);
            // The windowed half starts n_fft elements in, whatever the number of rows shown. The
            // max keeps a negative length from wrapping in the cast.
            const std::array<double, 3> v{first, at(spectrum, k),
                                          at(spectrum, static_cast<std::size_t>(std::max(n_fft, 0)) + k)};
            reals(v, "E18.8", true);
            f += df;
        }
    });
}

}  // namespace dynview

namespace dynview {
namespace {

// A label, then "," and each value: as `text` writes it when given (the
// dialog's own form), else in F18.6.
void labelled_triple(std::string_view label, const std::array<float, 3>& v, const RealText& text = {})
{
    // An empty RealText tests false and leads to the F18.6 form below; a given one decides the
    // width and digits of each value itself.
    if (text) {
        std::string row(label);
        for (const float x : v) row += SEP + text(x);
        line(row);
        return;
    }
    // The items refer to their values: they must outlive the write.
    const std::array<double, 3> d{v[0], v[1], v[2]};
    std::vector<recio::Item> items{recio::detail::out_item(label)};
    // The loop variable has to be a reference: the items must point at the elements of d, not at a
    // copy that ends with each pass.
    for (const double& x : d) {
        items.push_back(recio::detail::out_item(std::string_view(SEP)));
        items.push_back(recio::detail::out_item(x));
    }
    recio::write_items(EXPORT_UNIT, "(A,3(A,F18.6))", items);
}

}  // namespace

void WRITE_MEMBER_CSV(const std::string& path, const int& length, int& error, const MemberCsvValues& v,
                      TableLanguage language, const RealText& text)
{
    const TableLanguage l = language;
    // Members of code 1 and above 10 carry moments, the others shears.
    const bool moments = v.code == 1 || v.code > 10;
    const std::string_view y =
        moments ? tx(l, " y軸曲げモーメント:", " Bending moment My:") : tx(l, " y軸せん断力:", " Shear force Qy:");
    const std::string_view z =
        moments ? tx(l, " z軸曲げモーメント:", " Bending moment Mz:") : tx(l, " z軸せん断力:", " Shear force Qz:");
    write_file(path, length, error, [&] {
        line(tx(l, " 部材情報の出力", " Information of member"));
        // A named double, because the item built from it refers to it until the head line is
        // written; a temporary would be gone by then.
        const double time = v.time;
        // The labels carry their own commas, so no separator items are added between these fields.
        const std::vector<recio::Item> head{
            recio::detail::out_item(std::string_view(tx(l, " 部材番号,", " Member,"))), recio::detail::out_item(v.member),
            recio::detail::out_item(std::string_view(tx(l, ",部材タイプ,", ",Member type,"))),
            recio::detail::out_item(v.code), recio::detail::out_item(std::string_view(tx(l, ",時刻,", ",Time,"))),
            recio::detail::out_item(time)};
        recio::write_items(EXPORT_UNIT, "(A,I6,A,I6,A,F12.4)", head);
        line("");
        // The order must match the rows of current and maximum: axial force, y, z, plastic
        // function. Both blocks below use the same labels, paired by index alone.
        const std::string_view labels[4] = {tx(l, " 軸力:", " Axial force:"), y, z,
                                            tx(l, " 塑性関数値:", " Plastic function:")};
        line(tx(l, "現在応力,左端,中央,右端", "Present stresses,Left,Centre,Right"));
        for (std::size_t r = 0; r < 4; ++r) labelled_triple(labels[r], v.current[r], text);
        line("");
        line(tx(l, "最大応力,左端,中央,右端", "Maximum stresses of the stored steps,Left,Centre,Right"));
        for (std::size_t r = 0; r < 4; ++r) labelled_triple(labels[r], v.maximum[r], text);
    });
}

void WRITE_NODE_CSV(const std::string& path, const int& length, int& error, const NodeCsvValues& v,
                    TableLanguage language, const RealText& text)
{
    const TableLanguage l = language;
    write_file(path, length, error, [&] {
        line(tx(l, " 節点情報の出力", " Information of node"));
        const double time = v.time;
        // Built like the head line of the member table: commas inside the labels, and items
        // referring to v.node and the local time.
        const std::vector<recio::Item> head{
            recio::detail::out_item(std::string_view(tx(l, " 節点番号,", " Node,"))), recio::detail::out_item(v.node),
            recio::detail::out_item(std::string_view(tx(l, ",時刻,", ",Time,"))), recio::detail::out_item(time)};
        recio::write_items(EXPORT_UNIT, "(A,I6,A,F12.4)", head);
        line("");
        line(tx(l, "現時刻の状態,ｘ方向,ｙ方向,ｚ方向", "Present state,x,y,z"));
        labelled_triple(tx(l, " 変位:(cm)", " Displacement:(cm)"), v.displacement, text);
        labelled_triple(tx(l, " 相対加速度:(cm/sec2)", " Relative acceleration:(cm/sec2)"), v.relative_acceleration, text);
        labelled_triple(tx(l, " 絶対加速度:(cm/sec2)", " Absolute acceleration:(cm/sec2)"), v.absolute_acceleration, text);
        labelled_triple(tx(l, " 速度:(cm/sec)", " Velocity:(cm/sec)"), v.velocity, text);
        line("");
        line(tx(l, "解析結果の最大値,ｘ方向,ｙ方向,ｚ方向", "Maxima of the stored steps,x,y,z"));
        // Displacement keeps its negative and positive extremes on separate rows; the other
        // quantities have one row of maxima each.
        labelled_triple(tx(l, " 負方向変位:(cm)", " Displacement, negative:(cm)"), v.negative, text);
        labelled_triple(tx(l, " 正方向変位:", " Displacement, positive:(cm)"), v.positive, text);
        labelled_triple(tx(l, " 相対加速度:(cm/sec2)", " Relative acceleration:(cm/sec2)"), v.max_relative_acceleration, text);
        labelled_triple(tx(l, " 絶対加速度:(cm/sec2)", " Absolute acceleration:(cm/sec2)"), v.max_absolute_acceleration, text);
        labelled_triple(tx(l, " 速度:(cm/sec)", " Velocity:(cm/sec)"), v.max_velocity, text);
    });
}

}  // namespace dynview
