/*
 * Maps a position in the soil type list to its code, estimates Vs and unit weight from that code,
 * and saves and loads the soil column on unit 14. Writer and reader walk the layers three times in
 * the same order: one record per layer, then the hyperbolic parameters, then the user curves. They
 * must change together, since that order alone ties a block to its layer. The writer reports
 * success only after the close, and the reader fills a copy that it hands over once everything has
 * been read.
 */
#include "quakegen/core/soil_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/recio/recio.h"
#include "platform/text/text.h"
#include "quakegen/core/soil_text_fields.h"

namespace qg {

namespace {

struct SoilType { int code; float unitWeight; };

// Entry order is the list index that SOIL_TYPE_CODE takes, while SOIL_UNIT_WEIGHT searches by
// code, so moving an entry changes the meaning of an index already saved.
constexpr SoilType SOIL_TYPES[20] = {
    {1, 13.5f}, {2, 13.0f}, {3, 16.0f}, {4, 19.0f}, {11, 15.0f}, {12, 17.0f}, {13, 18.5f},
    {14, 19.0f}, {15, 19.5f}, {16, 20.5f}, {17, 21.0f}, {21, 15.0f}, {22, 17.0f}, {23, 18.5f},
    {24, 19.0f}, {25, 19.5f}, {26, 20.5f}, {27, 21.0f}, {31, 22.0f}, {32, 23.0f},
};

}  // namespace

void SOIL_TYPE_CODE(int& value)
{
    // The conversion is in place and must be done once: index 4 becomes code 11, and a second call
    // would take 11 as an index and give 21.
    value = value >= 0 && value < 20 ? SOIL_TYPES[value].code : -1;
}

void VS_FROM_N_VALUE(const int& N, const float& H, const int& code, float& Vs)
{
    const float n = float(N);
    switch (code) {
    case 1: Vs = 131.0f * std::pow(n, 0.153f); return;
    case 2: Vs = 95.67f; return;
    case 3: Vs = 98.4f * std::pow(n, 0.248f); return;
    case 4: Vs = 91.7f * std::pow(n, 0.257f); return;
    case 31: Vs = 501.18f; return;
    case 32: Vs = 109.0f * std::pow(n, 0.319f); return;
    default: break;
    }
    const bool alluvium = code >= 11 && code <= 17, diluvium = code >= 21 && code <= 27;
    if (!alluvium && !diluvium) return;
    // The last digit of an alluvium or diluvium code picks its factor, so both groups share
    // entries 1 to 7; entry 0 is not reached.
    static constexpr float FACTOR[8] = {1.0f, 1.0f, 1.02f, 1.09f, 1.07f, 1.14f, 1.15f, 1.45f};
    // N = 10 and H = 5 with code 23 give 69 · 1.479 · 1.380 · 1.3 · 1.09, about 200 m/s. An N or H
    // of 0 makes Vs 0.
    const float a = std::pow(n, 0.17f), b = std::pow(H, 0.2f);
    float v = 69.0f * a;
    v = v * b;
    if (diluvium) v = v * 1.3f;
    v = v * FACTOR[code % 10];
    Vs = v;
}

void SOIL_UNIT_WEIGHT(const int& code, float& unitWeight)
{
    for (const SoilType& t : SOIL_TYPES)
        if (t.code == code) {
            unitWeight = t.unitWeight;
            return;
        }
}

void WRITE_SOIL_STRUCT(const int& nameLength, const std::string& name, const std::string& comment,
                       const int& method, const int& count, const SoilLayerFile& records, int& status)
{
    status = -1;
    const std::string path = used_file_name(name, nameLength);
    if (path.empty() || count < 1 || count > SOIL_MAX_LAYERS) return;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    o.atomic = true;
    if (!recio::try_open(SOIL_FILE_UNIT, path, o).ok()) return;
    try {
        recio::write(SOIL_FILE_UNIT, "(A)", text::fixed(comment, 80));
        recio::write(SOIL_FILE_UNIT, "(2I4)", count, method);
        for (int k = 0; k < count; ++k) {
            const SoilLayerFileRecord& r = records[std::size_t(k)];
            // Vs goes before the unit weight, unlike in the struct, and the reader expects this
            // order. A blank leads each field after the first, so full columns stay apart for the
            // free-form read: 10 + 8 + 10 + 10 + 8 + 8 + 4 = 58.
            const std::string line = fixed_field(r.depth, 10, 5) + recio::format("(1X,I3,1X,I3)", r.N, r.soilType) +
                                     " " + fixed_field(r.Vs, 9, 5) + " " + fixed_field(r.unitWeight, 9, 5) + " " +
                                     fixed_field(r.alpha, 7, 4) + " " + fixed_field(r.beta, 7, 4) +
                                     recio::format("(1X,I3)", r.curveKind);
            recio::write(SOIL_FILE_UNIT, "(A)", line);
        }
        for (int k = 0; k < count; ++k) {
            const SoilLayerFileRecord& r = records[std::size_t(k)];
            if (r.curveKind != CURVE_HYPERBOLIC) continue;
            recio::write(SOIL_FILE_UNIT, "(I3)", k + 1);
            recio::write(SOIL_FILE_UNIT, "(A)", fixed_field(r.gammaR, 8, 5) + " " + fixed_field(r.hmax, 8, 5));
        }
        for (int k = 0; k < count; ++k) {
            const SoilLayerFileRecord& r = records[std::size_t(k)];
            if (r.curveKind != CURVE_USER) continue;
            const SoilCurveTable& t = r.curve;
            const int n = std::clamp(t.n, 0, SOIL_CURVE_POINTS), m = std::max(n - 1, 0);
            recio::write(SOIL_FILE_UNIT, "(I3)", k + 1);
            recio::write(SOIL_FILE_UNIT, "(I3)", t.n);
            write_value_group(SOIL_FILE_UNIT, t.x.data(), n);
            write_value_group(SOIL_FILE_UNIT, t.g.data(), n);
            for (const auto* c : {&t.gA, &t.gB, &t.gC, &t.gD}) write_value_group(SOIL_FILE_UNIT, c->data(), m);
            write_value_group(SOIL_FILE_UNIT, t.h.data(), n);
            for (const auto* c : {&t.hA, &t.hB, &t.hC, &t.hD}) write_value_group(SOIL_FILE_UNIT, c->data(), m);
        }
        recio::close(SOIL_FILE_UNIT);
        // Set after the close, so an error thrown by the close still ends as −1.
        status = 0;
    } catch (const recio::Error&) {
        (void)recio::try_close(SOIL_FILE_UNIT, recio::Dispose::Delete);
    }
}

void READ_SOIL_STRUCT(int& result, const int& nameLength, const std::string& name, int& method, int& count,
                      SoilLayerFile& records)
{
    result = 1;
    const std::string path = used_file_name(name, nameLength);
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::Read;
    if (path.empty() || !recio::try_open(SOIL_FILE_UNIT, path, o).ok()) return;
    // Starting from the caller's records keeps what the file does not hold, such as γr of a layer
    // that is not hyperbolic and the layers beyond the count.
    SoilLayerFile read = records;
    std::int32_t n = 0, m = 0;
    std::string line;
    // The comment line is skipped. The count is checked here because it bounds the loops over the
    // 15 records below.
    bool ok = recio::try_read_line(SOIL_FILE_UNIT, line).ok() && recio::try_read(SOIL_FILE_UNIT, "*", n, m).ok() &&
              n >= 1 && n <= SOIL_MAX_LAYERS;
    for (int k = 0; ok && k < n; ++k) {
        SoilLayerFileRecord& r = read[std::size_t(k)];
        std::int32_t N = 0, type = 0, kind = 0;
        ok = recio::try_read(SOIL_FILE_UNIT, "*", r.depth, N, type, r.Vs, r.unitWeight, r.alpha, r.beta, kind).ok();
        r.N = N;
        r.soilType = type;
        r.curveKind = kind;
        ok = ok && std::isfinite(r.depth) && std::isfinite(r.Vs) && std::isfinite(r.unitWeight) &&
             std::isfinite(r.alpha) && std::isfinite(r.beta);
    }
    for (int k = 0; ok && k < n; ++k) {
        SoilLayerFileRecord& r = read[std::size_t(k)];
        if (r.curveKind != CURVE_HYPERBOLIC) continue;
        // The line with the layer number is passed over without a comparison; the layer is found
        // by order.
        ok = recio::try_read_line(SOIL_FILE_UNIT, line).ok() &&
             recio::try_read(SOIL_FILE_UNIT, "*", r.gammaR, r.hmax).ok() && std::isfinite(r.gammaR) &&
             std::isfinite(r.hmax);
    }
    for (int k = 0; ok && k < n; ++k) {
        SoilLayerFileRecord& r = read[std::size_t(k)];
        if (r.curveKind != CURVE_USER) continue;
        std::int32_t points = 0;
        // The point count sizes the reads into arrays of nine values, so it is tested before the
        // first of them; 9 points bring 8 segments.
        ok = recio::try_read_line(SOIL_FILE_UNIT, line).ok() && recio::try_read(SOIL_FILE_UNIT, "*", points).ok() &&
             points >= 1 && points <= SOIL_CURVE_POINTS;
        if (!ok) break;
        SoilCurveTable& t = r.curve;
        t.n = points;
        const int segments = points - 1;
        ok = read_value_group(SOIL_FILE_UNIT, t.x.data(), points) && read_value_group(SOIL_FILE_UNIT, t.g.data(), points);
        for (auto* c : {&t.gA, &t.gB, &t.gC, &t.gD}) ok = ok && read_value_group(SOIL_FILE_UNIT, c->data(), segments);
        ok = ok && read_value_group(SOIL_FILE_UNIT, t.h.data(), points);
        for (auto* c : {&t.hA, &t.hB, &t.hC, &t.hD}) ok = ok && read_value_group(SOIL_FILE_UNIT, c->data(), segments);
    }
    recio::close(SOIL_FILE_UNIT);
    if (!ok) return;
    records = read;
    method = m;
    count = n;
    result = 0;
}

}  // namespace qg
