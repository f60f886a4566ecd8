/*
 * Supplies built-in soil curves from one constant table, with strains either in percent or as
 * logarithms, and carries a curve table to and from a record file. Both lookups share the ratio
 * and damping rows and differ in their abscissae. Writer and reader must keep the same row order,
 * x, then g, then h. No function here computes interpolation coefficients, so they have to be
 * recomputed after a table is filled.
 */
#include "quakegen/core/soil_curve_file.h"

#include <algorithm>
#include <cstdint>

#include "platform/recio/recio.h"
#include "platform/text/text.h"
#include "quakegen/core/soil_text_fields.h"

namespace qg {

namespace {

// One index across the three arrays is one point of the curve, with strain ascending.
struct ReferenceCurve {
    float strain[9], ratio[9], damping[9];
};

// Seed–Idriss (clay, sand) and 告示1457号 (clay, sand), strains in percent.
constexpr ReferenceCurve REFERENCE[4] = {
    {{0.0001f, 0.000316228f, 0.001f, 0.00316228f, 0.01f, 0.0316228f, 0.1f, 0.316228f, 1.0f},
     {1.0f, 0.913f, 0.761f, 0.565f, 0.4f, 0.261f, 0.152f, 0.076f, 0.037f},
     {0.025f, 0.025f, 0.025f, 0.035f, 0.0475f, 0.065f, 0.0925f, 0.138f, 0.2f}},
    {{0.0001f, 0.000316228f, 0.001f, 0.00316228f, 0.01f, 0.0316228f, 0.1f, 0.316228f, 1.0f},
     {1.0f, 0.984f, 0.934f, 0.826f, 0.656f, 0.443f, 0.246f, 0.115f, 0.049f},
     {0.005f, 0.008f, 0.017f, 0.032f, 0.056f, 0.1f, 0.155f, 0.21f, 0.246f}},
    {{0.001f, 0.002f, 0.004f, 0.0079f, 0.0158f, 0.0316f, 0.0631f, 0.1259f, 0.2511f},
     {1.0f, 0.99f, 0.975f, 0.939f, 0.862f, 0.752f, 0.609f, 0.466f, 0.34f},
     {0.02f, 0.02f, 0.02f, 0.02f, 0.036f, 0.065f, 0.103f, 0.14f, 0.173f}},
    {{0.001f, 0.002f, 0.004f, 0.0079f, 0.0158f, 0.0316f, 0.0631f, 0.1259f, 0.2511f},
     {1.0f, 0.979f, 0.942f, 0.862f, 0.727f, 0.571f, 0.419f, 0.299f, 0.204f},
     {0.02f, 0.02f, 0.02f, 0.039f, 0.077f, 0.121f, 0.165f, 0.199f, 0.225f}},
};

// The layer's abscissae of the published curves: exact tenths, kept apart
// from the dialog's rounded percent strains.
constexpr float SEED_IDRISS_LOG_STRAIN[9] = {-4.0f, -3.5f, -3.0f, -2.5f, -2.0f, -1.5f, -1.0f, -0.5f, 0.0f};
// The rounded percent strain 0.0079 would give −2.1024 here instead of −2.1.
constexpr float NOTICE_1457_LOG_STRAIN[9] = {-3.0f, -2.7f, -2.4f, -2.1f, -1.8f, -1.5f, -1.2f, -0.9f, -0.6f};

}  // namespace

bool REFERENCE_SOIL_CURVE(int curve, float (&strain)[9], float (&ratio)[9], float (&damping)[9])
{
    // Checked before the row is indexed and before any output is written.
    if (curve < 0 || curve > 3) return false;
    const ReferenceCurve& c = REFERENCE[curve];
    std::copy(std::begin(c.strain), std::end(c.strain), strain);
    std::copy(std::begin(c.ratio), std::end(c.ratio), ratio);
    std::copy(std::begin(c.damping), std::end(c.damping), damping);
    return true;
}

bool PUBLISHED_SOIL_CURVE(int kind, SoilCurveTable& table)
{
    if (kind < 1 || kind > 4) return false;
    // Kinds count from 1 and reference curves from 0, so kind 3 uses row 2, the same row as
    // reference curve 2.
    const ReferenceCurve& c = REFERENCE[kind - 1];
    const float* x = kind <= 2 ? SEED_IDRISS_LOG_STRAIN : NOTICE_1457_LOG_STRAIN;
    // The coefficients in the table still belong to its former points until
    // SOIL_CURVE_COEFFICIENTS is run.
    table.n = 9;
    std::copy(x, x + 9, table.x.begin());
    std::copy(std::begin(c.ratio), std::end(c.ratio), table.g.begin());
    std::copy(std::begin(c.damping), std::end(c.damping), table.h.begin());
    return true;
}

void WRITE_SOIL_CURVE(const int& nameLength, const std::string& name, const int& logFlag, const std::string& comment,
                      const SoilCurveTable& table, int& status)
{
    status = -1;
    const std::string path = used_file_name(name, nameLength);
    const int n = table.n;
    // The count is tested before the file is opened, so a bad table does not touch a file already
    // there.
    if (path.empty() || n < 1 || n > SOIL_CURVE_POINTS) return;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    o.atomic = true;
    if (!recio::try_open(SOIL_CURVE_FILE_UNIT, path, o).ok()) return;
    try {
        recio::write(SOIL_CURVE_FILE_UNIT, "(A)", text::fixed(comment, 80));
        // The count goes ahead of the rows because the reader needs it to know how many values to
        // take for them.
        recio::write(SOIL_CURVE_FILE_UNIT, "(2I4)", n, logFlag);
        write_value_group(SOIL_CURVE_FILE_UNIT, table.x.data(), n);
        write_value_group(SOIL_CURVE_FILE_UNIT, table.g.data(), n);
        write_value_group(SOIL_CURVE_FILE_UNIT, table.h.data(), n);
        recio::close(SOIL_CURVE_FILE_UNIT);
        // Reached after close returns, so an error thrown while closing also counts as a failed
        // write.
        status = 0;
    } catch (const recio::Error&) {
        (void)recio::try_close(SOIL_CURVE_FILE_UNIT, recio::Dispose::Delete);
    }
}

void READ_SOIL_CURVE(int& result, const int& nameLength, const std::string& name, int& logFlag,
                     SoilCurveTable& table)
{
    result = 1;
    const std::string path = used_file_name(name, nameLength);
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::Read;
    if (path.empty() || !recio::try_open(SOIL_CURVE_FILE_UNIT, path, o).ok()) return;
    // The rows are read into a copy, so a failure in the second or third row leaves the caller's
    // table whole. The copy also carries the caller's coefficients through.
    SoilCurveTable read = table;
    std::int32_t n = 0, flag = 0;
    std::string line;
    // The order of the tests matters: n is held to SOIL_CURVE_POINTS before any row is read into
    // the fixed arrays. A count of 12 stops the chain there.
    const bool ok = recio::try_read_line(SOIL_CURVE_FILE_UNIT, line).ok() &&
                    recio::try_read(SOIL_CURVE_FILE_UNIT, "*", n, flag).ok() && n >= 1 && n <= SOIL_CURVE_POINTS &&
                    read_value_group(SOIL_CURVE_FILE_UNIT, read.x.data(), n) &&
                    read_value_group(SOIL_CURVE_FILE_UNIT, read.g.data(), n) &&
                    read_value_group(SOIL_CURVE_FILE_UNIT, read.h.data(), n);
    // Closed ahead of the test so that the unit is released after a failed read as well.
    recio::close(SOIL_CURVE_FILE_UNIT);
    if (!ok) return;
    read.n = n;
    table = read;
    logFlag = flag;
    result = 0;
}

}  // namespace qg
