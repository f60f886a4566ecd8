// reportgen/core/wave_tables.cpp, namespace rg
#include "reportgen/core/wave_tables.h"

#include <algorithm>
#include <array>

#include "platform/recio/recio.h"
#include "reportgen/core/table_file.h"

namespace rg {

namespace {

// Lays out two kinds of report table, node responses with their Fourier spectra and an input wave
// with its response spectrum, each once as comma-separated and once as fixed-column text. Each
// writer sets status to 1, checks that the arrays hold what the counts claim, picks its titles and
// units by an index, and hands write_table a body that emits the lines on the given unit. Status
// becomes 0 when write_table reports success, so a refused call and a failed write look the same
// to the caller. The checks must come first, because the bodies index the spans without testing
// bounds.
struct ResponseTexts {
    const char* spectrum_title;   // CSV line 1
    const char* history_title;    // CSV line 5
    const char* history_column;   // CSV line 7, once per node
    const char* spectrum_unit;    // CSV line 3, once per node
    const char* unit;             // text file, the history's unit
    const char* amplitude_unit;   // text file, the spectrum's unit
};

// The clamp folds response 3 onto entry 2, so relative and absolute acceleration share one set of
// texts. Values outside 0..3 have already been refused by fft_arrays_hold when the writers get
// here.
const ResponseTexts& texts_of(int response)
{
    static const std::array<ResponseTexts, 3> texts{{
        {" 節点変位波形フーリエスペクトル  節点数: ,", " 節点応答変位波形 節点数: ,", ",変位(cm)", ",cm.sec", "cm",
         "cm･sec"},
        {" 節点速度波形フーリエスペクトル  節点数: ,", " 節点応答速度波形 節点数: ,", ",速度(kine)", ",kine.sec",
         "kine", "kine･sec"},
        {" 節点加速度波形フーリエスペクトル  節点数: ,", " 節点応答加速度波形 節点数: ,", ",加速度(gal)",
         ",gal.sec", "gal", "gal･sec"},
    }};
    return texts[std::size_t(std::clamp(response, 0, 2))];   // both accelerations in gal
}

// Tells whether every index the two Fourier writers form stays inside its span. It does not look
// at dt_out or f_max, and counts of zero pass.
bool fft_arrays_hold(int N_s, std::span<const float> histories, int component, std::span<const int32_t> nodes, int K,
                     std::span<const double> spectra, int M, int P, double df, int response)
{
    if (response < 0 || response > 3) return false;
    // Written as !(df > 0.0) so that a NaN is refused along with zero and negative values;
    // spectral_rows divides by df.
    if (N_s < 0 || K < 0 || M < 0 || P < 0 || component < 1 || component > 3 || !(df > 0.0)) return false;
    // The length of nodes has to be settled before the loop below reads its first K entries.
    if (nodes.size() < std::size_t(K) || spectra.size() < std::size_t(K) * std::size_t(M)) return false;
    if (histories.size() < std::size_t(N_s) * std::size_t(P) * 3) return false;
    // Node numbers are 1-based and history subtracts 1, so 0 or P + 1 would read another step's
    // values or leave the array.
    for (int k = 0; k < K; ++k)
        if (nodes[std::size_t(k)] < 1 || nodes[std::size_t(k)] > P) return false;
    return true;
}

// Gives the last spectral line to list. With M = 5, df = 0.5 and f_max = 1.7 the quotient 3.4 is
// below M - 1 = 4 and is cut to 3, so the rows are 0.5, 1.0 and 1.5 Hz.
int spectral_rows(int M, double df, double f_max)
{
    const double by_frequency = f_max / df;
    // The limit is taken in double before the conversion, so a very large f_max / df cannot
    // overflow int. The floor of 0 covers M = 0 and a negative f_max, which then give no spectral
    // rows.
    return int(std::max(0.0, std::min(double(M - 1), by_frequency)));
}

// Component varies fastest, then node, then step. With P = 4, step 2, node 3 and component 2 the
// index is 3 * (4 * 2 + 2) + 1 = 31. Step counts from 0, node and component from 1.
float history(std::span<const float> h, int P, int step, int node, int component)
{
    return h[3 * (std::size_t(P) * std::size_t(step) + std::size_t(node - 1)) + std::size_t(component - 1)];
}

}  // namespace

// Puts the nodes side by side as columns, the spectrum first and the histories below it, so each
// row gathers one value from each of the K nodes.
void WRITE_FFT_SPC_CSV(const std::string& path, const int& length, const float& dt_out, const int& N_s,
                       std::span<const float> histories, int& status, const int& component,
                       std::span<const int32_t> nodes, const int& K, const double& df, std::span<const double> spectra,
                       const int& M, const int& P, const double& f_max, const int& response)
{
    status = 1;
    if (!fft_arrays_hold(N_s, histories, component, nodes, K, spectra, M, P, df, response)) return;
    const ResponseTexts& t = texts_of(response);
    const int R = spectral_rows(M, df, f_max);
    const bool ok = write_table(path, length, [&](int u) {
        recio::write(u, "(A,I4)", t.spectrum_title, K);
        std::string line;
        for (int k = 0; k < K; ++k) line += recio::format("(A,I4)", ",,節点:", nodes[std::size_t(k)]);
        recio::write(u, "(A)", line);
        line = "周波数(Hz),周期(T)";
        for (int k = 0; k < K; ++k) line += t.spectrum_unit;
        recio::write(u, "(A)", line);
        for (int i = 1; i <= R; ++i) {
            const float f = float(i) * float(df), period = 1.0f / f;
            line = recio::format("(F14.5,A,F14.5)", f, ",", period);
            // The blocks of M amplitudes follow one another by node, so moving one column to the
            // right jumps M entries.
            for (int k = 0; k < K; ++k)
                line += recio::format("(A,F14.5)", ",", spectra[std::size_t(k) * std::size_t(M) + std::size_t(i)]);
            recio::write(u, "(A)", line);
        }
        recio::write(u, "(A)", "");
        recio::write(u, "(A)", "");
        recio::write(u, "(A,I10)", t.history_title, K);
        line.clear();
        // The comma before each node leaves the first cell empty above the time column, which puts
        // node k over its own history column.
        for (int k = 0; k < K; ++k) line += recio::format("(A,I4)", ",節点:", nodes[std::size_t(k)]);
        recio::write(u, "(A)", line);
        line = "時刻";
        for (int k = 0; k < K; ++k) line += t.history_column;
        recio::write(u, "(A)", line);
        // Stored step j is listed at (j + 1) * dt_out: with dt_out = 0.02 the first row reads
        // 0.02, not 0.
        for (int j = 0; j < N_s; ++j) {
            line = recio::format("(F14.5)", float(j + 1) * dt_out);
            for (int k = 0; k < K; ++k)
                line += recio::format("(A,F14.5)", ",", history(histories, P, j, nodes[std::size_t(k)], component));
            recio::write(u, "(A)", line);
        }
    });
    if (ok) status = 0;
}

// Takes the same arguments and checks as the CSV writer but writes one block per node, the history
// first and then the spectrum, so two columns are enough for any K.
void WRITE_FFT_SPC_OUT(const std::string& path, const int& length, const float& dt_out, const int& N_s,
                       std::span<const float> histories, int& status, const int& component,
                       std::span<const int32_t> nodes, const int& K, const double& df, std::span<const double> spectra,
                       const int& M, const int& P, const double& f_max, const int& response)
{
    status = 1;
    if (!fft_arrays_hold(N_s, histories, component, nodes, K, spectra, M, P, df, response)) return;
    const ResponseTexts& t = texts_of(response);
    const int R = spectral_rows(M, df, f_max);
    const bool ok = write_table(path, length, [&](int u) {
        for (int k = 0; k < K; ++k) {
            const int node = nodes[std::size_t(k)];
            recio::write(u, "(A,I6)", "node = ", node);
            // The 10 blanks and the 4 letters of "time" end at column 14, where the first F14.5
            // field of the rows also ends.
            recio::write(u, "(10X,A,11X,A)", "time", t.unit);
            for (int j = 0; j < N_s; ++j)
                recio::write(u, "(2F14.5)", float(j + 1) * dt_out, history(histories, P, j, node, component));
            recio::write(u, "(A)", "");
            recio::write(u, "(12X,A,7X,A)", "Hz", t.amplitude_unit);
            for (int i = 1; i <= R; ++i)
                recio::write(u, "(2F14.5)", float(i) * float(df),
                             spectra[std::size_t(k) * std::size_t(M) + std::size_t(i)]);
        }
    });
    if (ok) status = 0;
}

namespace {

// Shared check of the two wave writers. The range of kind matters as much as the lengths, since it
// indexes their three-entry title and unit arrays. N and points may be zero, which leaves headings
// without rows.
bool wave_arrays_hold(std::span<const double> wave, int N, std::span<const double> spectrum,
                      std::span<const double> periods, int points, int kind)
{
    return N >= 0 && points >= 0 && kind >= 0 && kind <= 2 && wave.size() >= std::size_t(N) &&
           spectrum.size() >= std::size_t(points) && periods.size() >= std::size_t(points);
}

}  // namespace

// Writes the wave with a running number, time and value per row, then the spectrum as period and
// value. Kind changes the spectrum's title and unit alone.
void WRITE_WAVE_SPC_CSV(const std::string& path, const int& length, std::span<const double> wave, const float& dt,
                        const int& N, std::span<const double> spectrum, std::span<const double> periods,
                        const int& points, const int& kind, int& status)
{
    status = 1;
    if (!wave_arrays_hold(wave, N, spectrum, periods, points, kind)) return;
    const char* titles[3] = {"加速度応答スペクトル", "速度応答スペクトル", "変位応答スペクトル"};
    const char* units[3] = {"sec,gal", "sec,kine", "sec,cm"};
    const bool ok = write_table(path, length, [&](int u) {
        recio::write(u, "(10X,A)", "地震加速度波形");
        for (int i = 1; i <= N; ++i)
            recio::write(u, "(I10,A,F14.5,A,F14.5)", i, ",", float(i) * dt, ",", wave[std::size_t(i - 1)]);
        recio::write(u, "(A)", titles[kind]);
        recio::write(u, "(A)", units[kind]);
        for (int i = 0; i < points; ++i)
            recio::write(u, "(F14.5,A,F14.5)", periods[std::size_t(i)], ",", spectrum[std::size_t(i)]);
    });
    if (ok) status = 0;
}

// Same data as the CSV form, without the running number and the titles; a blank line parts the
// wave from the spectrum.
void WRITE_WAVE_SPC_OUT(const std::string& path, const int& length, std::span<const double> wave, const float& dt,
                        const int& N, std::span<const double> spectrum, std::span<const double> periods,
                        const int& points, const int& kind, int& status)
{
    status = 1;
    if (!wave_arrays_hold(wave, N, spectrum, periods, points, kind)) return;
    // The gap shrinks as the unit name grows, so the heading ends at column 28 like the second
    // F14.5 field: 14 + 11 + 3 for gal, 14 + 10 + 4 for kine, 14 + 12 + 2 for cm.
    const char* unit_lines[3] = {"(11X,A,11X,A)", "(11X,A,10X,A)", "(11X,A,12X,A)"};
    const char* units[3] = {"gal", "kine", "cm"};
    const bool ok = write_table(path, length, [&](int u) {
        recio::write(u, "(10X,A,11X,A)", "time", "gal");
        for (int i = 0; i < N; ++i) recio::write(u, "(2F14.5)", float(i + 1) * dt, wave[std::size_t(i)]);
        recio::write(u, "(A)", "");
        recio::write(u, unit_lines[kind], "sec", units[kind]);
        for (int i = 0; i < points; ++i) recio::write(u, "(2F14.5)", periods[std::size_t(i)], spectrum[std::size_t(i)]);
    });
    if (ok) status = 0;
}

}  // namespace rg
