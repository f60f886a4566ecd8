/*
 * Writes analysis results and stop-motion samples as CSV text through one fixed unit, CSV_UNIT.
 * Both writers follow the same path: check the array sizes, open the file, write line by line,
 * close, and set status. A recio::Error on the way, including the one finite raises, leads to a
 * single catch that discards the output. Because the unit is shared, one file must be closed
 * before the next is opened.
 */
#include "specan/core/csv_output.h"

#include <algorithm>
#include <cmath>

#include "platform/recio/recio.h"
#include "platform/text/text.h"

namespace sa {

namespace {

// A value that is not finite is no result: the write stops there and the
// file is not replaced.
float finite(float v)
{
    // Thrown as recio's own error type so that the writers' catch handles a bad value exactly like
    // a failed write.
    if (!std::isfinite(v))
        throw recio::Error(CSV_UNIT, recio::path_of(CSV_UNIT), recio::record_of(CSV_UNIT), "a finite value");
    return v;
}

std::string e18(float v) { return recio::format("(E18.8)", finite(v)); }
std::string e15(float v) { return recio::format("(E15.7)", finite(v)); }

// Only the first length characters of path count, and trailing blanks are dropped; a length
// outside 1 to CSV_PATH_WIDTH, one beyond the string, or a blank name returns false without
// opening anything.
bool open_csv(const std::string& path, int length)
{
    if (length < 1 || length > CSV_PATH_WIDTH || std::size_t(length) > path.size()) return false;
    const std::string p(text::rtrim(std::string_view(path).substr(0, std::size_t(length))));
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    o.atomic = true;
    return !p.empty() && recio::try_open(CSV_UNIT, p, o).ok();
}

// The carriage return is written as data; the record's own line end supplies the line feed after
// it.
void line(const std::string& s) { recio::write(CSV_UNIT, "(A,A)", s, "\r"); }

// Closing can fail too, so success is reported only from its result.
bool finish()
{
    return recio::try_close(CSV_UNIT).ok();
}

}  // namespace

// Spectra are stored as consecutive columns of NP values, one per damping. RespVel has one more
// column, the energy spectrum, and the Fourier arrays hold three blocks of NFFT, in the order
// acceleration, velocity, displacement.
void WRITE_RESULTS_CSV(const std::string& path, const int& path_length, const int& N, const float& dt,
                       Vec1<const float> WaveAcc, const std::string& comment, int& status, Vec1<const float> RespAcc,
                       Vec1<const float> RespVel, Vec1<const float> RespDisp, Vec1<const float> FourierRaw,
                       Vec1<const float> FourierSmooth, Vec1<const float> PeriodList, Vec1<const float> dampings,
                       const float& header_dt, const int& NP, const int& damping_count, const int& nlines,
                       const int& NFFT, const int& frequency_axis, const int& /*linear_period_axis*/,
                       const int& wave_kind, Vec1<const float> WaveDispFd, Vec1<const float> WaveVelFd)
{
    const std::size_t np = std::size_t(std::max(NP, 0)), nd = std::size_t(std::max(damping_count, 0));
    // Any value other than 0 or 1 selects displacement, so kind is always a valid block index
    // below.
    const int kind = wave_kind == 0 ? 0 : wave_kind == 1 ? 1 : 2;
    Vec1<const float> wave = kind == 0 ? WaveAcc : kind == 1 ? WaveVelFd : WaveDispFd;
    const int wave_count = std::max(0, std::min<int>(N, int(wave.size())));
    // Stops at half the transform length, which also keeps the index at inside its block.
    const int lines = std::max(0, std::min(nlines, NFFT / 2));
    // All sizes are tested before open_csv, the last operand, so short arrays never touch the
    // file. A negative NFFT becomes a huge unsigned size and is refused here as well.
    if (PeriodList.size() < np || dampings.size() < nd || RespAcc.size() < np * nd || RespDisp.size() < np * nd ||
        RespVel.size() < np * (nd + 1) || FourierRaw.size() < std::size_t(3 * NFFT) ||
        FourierSmooth.size() < std::size_t(3 * NFFT) || !open_csv(path, path_length)) {
        status = -1;
        return;
    }
    try {
        const std::string c = text::fixed(comment, CSV_COMMENT_WIDTH);
        line(c);
        line(recio::format("(A,I8,A,I8,A,I8,A,I8,A,F10.4)", "n1:,", NP, ",n2:,", damping_count, ",n3:,", lines,
                           ",n4:,", NFFT, ",dt:,", header_dt));
        auto header = [&](bool energy) {
            std::string h = "時刻";
            for (int d = 1; d <= damping_count; ++d) h += ",h:" + recio::format("(F6.3)", dampings(d));
            if (energy) h += ",エネルギー";
            line(h);
        };
        auto section = [&](const char* title, Vec1<const float> values, bool energy) {
            line(title);
            header(energy);
            for (int i = 1; i <= NP; ++i) {
                std::string l = e18(PeriodList(i));
                // With NP = 152 and 4 dampings, the energy column starts at entry 4 * 152 + 1 =
                // 609.
                for (int d = 0; d < damping_count + (energy ? 1 : 0); ++d) l += "," + e18(values(d * NP + i));
                line(l);
            }
        };
        section(" 加速度応答スペクトル", RespAcc, false);
        section(" 速度応答スペクトル", RespVel, true);
        section(" 変位応答スペクトル", RespDisp, false);
        line(kind == 0   ? " 加速度フーリエスペクトル（絶対値)"
             : kind == 1 ? " 速度フーリエスペクトル（絶対値)"
                         : " 変位フーリエスペクトル（絶対値)");
        line(frequency_axis == 1 ? "Hz" : "sec");
        const float df = 1.0f / (float(NFFT) * header_dt);
        // Starting at 1 skips the zero-frequency entry, whose period 1/f would be infinite and
        // would abort the file.
        for (int i = 1; i <= lines; ++i) {
            const float f = float(i) * df;
            // With NFFT = 1024 and a step of 0.01 s, i = 1 is about 0.0977 Hz, or 10.24 s; for
            // velocity (kind 1) it is read from entry 1026.
            const int at = kind * NFFT + i + 1;   // entry i: the frequency i·Δf
            line(e18(frequency_axis == 1 ? f : 1.0f / f) + "," + e18(FourierRaw(at)) + "," + e18(FourierSmooth(at)));
        }
        line(kind == 0 ? " 加速度波形" : kind == 1 ? " 速度" : " 変位");
        line(c);
        line(recio::format("(I8,F10.4)", wave_count, dt));
        // Sample i at i·dt, one product: the time the solvers give it.
        for (int i = 1; i <= wave_count; ++i) {
            line(recio::format("(I10)", i) + "," + e15(float(i) * dt) + "," + e15(wave(i)));
        }
    } catch (const recio::Error&) {
        (void)recio::try_close(CSV_UNIT, recio::Dispose::Delete);
        // The partial output has been closed with Delete, which also frees the unit for the next
        // call.
        status = -1;
        return;
    }
    status = finish() ? 0 : -1;
}

// Writes four sections, one per quantity, each a table with a row per period and a column per stop
// time after the max column. The whole arrays hold three blocks of NP values and the stop arrays
// one block of NP per stop.
void WRITE_STM_CSV(const std::string& path, const int& path_length, int& status, const int& M, const int& NP,
                   Vec1<const float> times, Vec1<const float> PeriodList, Vec1<const float> AnimEnergy,
                   Vec1<const float> AnimAcc, Vec1<const float> AnimVel, Vec1<const float> AnimDisp,
                   Vec1<const float> StopEnergy, Vec1<const float> StopAcc, Vec1<const float> StopVel,
                   Vec1<const float> StopDisp)
{
    // Negative counts are clamped before the unsigned conversion; the loops below then simply do
    // not run for them.
    const std::size_t np = std::size_t(std::max(NP, 0)), m = std::size_t(std::max(M, 0));
    bool fits = times.size() >= m && PeriodList.size() >= np;
    for (Vec1<const float> a : {AnimEnergy, AnimAcc, AnimVel, AnimDisp}) fits = fits && a.size() >= 3 * np;
    for (Vec1<const float> s : {StopEnergy, StopAcc, StopVel, StopDisp}) fits = fits && s.size() >= m * np;
    if (!fits || times.size() < m || PeriodList.size() < np || !open_csv(path, path_length)) {
        status = -1;
        return;
    }
    try {
        const char* titles[] = {" エネルギー応答スペクトル", " 加速度応答スペクトル", " 速度応答スペクトル",
                                " 変位応答スペクトル"};
        // Titles, whole and stops are parallel lists indexed by s, so their order must stay the
        // same.
        const Vec1<const float> whole[] = {AnimEnergy, AnimAcc, AnimVel, AnimDisp};
        const Vec1<const float> stops[] = {StopEnergy, StopAcc, StopVel, StopDisp};
        for (int s = 0; s < 4; ++s) {
            if (s > 0) line("");
            line(titles[s]);
            std::string h = "周期(秒),max";
            // The stop times pass through finite as well, so a bad time rejects the file just as a
            // bad spectrum value does.
            for (int j = 1; j <= M; ++j) h += "," + e18(times(j));
            line(h);
            for (int i = 1; i <= NP; ++i) {
                // The max column comes from the third block: with NP = 152, the first period reads
                // entry 305.
                std::string l = e18(PeriodList(i)) + "," + e18(whole[s](2 * NP + i));
                // Stop j begins after j - 1 full blocks, so stop 2 starts at entry 153 when NP is
                // 152.
                for (int j = 1; j <= M; ++j) l += "," + e18(stops[s]((j - 1) * NP + i));
                line(l);
            }
        }
    } catch (const recio::Error&) {
        (void)recio::try_close(CSV_UNIT, recio::Dispose::Delete);
        status = -1;
        return;
    }
    status = finish() ? 0 : -1;
}

}  // namespace sa
