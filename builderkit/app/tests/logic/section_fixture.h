// builderkit/app/tests/logic/section_fixture.h
// Section results and a fibre section file laid out by hand, record by
// record, for the section window's tests.
//
// stbm_d: two members (7 with two sections, 9 with one), sections of 2, 3
// and 1 fibres (fibre sections 31, 32, 33); in step s fibre q of section k
// has the stress 100 s + 10 k + q and the strain minus that, and the
// section's three values are 1000 k + s, 2000 k + s, 3000 k + s.
//
// fiberm: sections 4 (a pipe of one fibre) and 9 (a box tube 40 x 40 of
// plates 4 thick, 2 x 2 divisions, fibres of codes 1, 2 and 3 whose colour
// references are 235, 30 and 44); section 32 (a rectangle 40 x 40 of 2 x 1
// concrete cells and one bar).
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/recio/recio.h"

namespace smfix {

namespace fs = std::filesystem;

inline float stress(int s, int k, int q) { return static_cast<float>(100 * s + 10 * k + q); }

inline void write_stbm(const fs::path& file, int steps, bool empty_sections = false)
{
    const int unit = 90;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.form = recio::Form::Unformatted;
    recio::open(unit, file.string(), o);
    const std::vector<std::int32_t> A{7, 9}, B = empty_sections ? std::vector<std::int32_t>{0, 0}
                                                                 : std::vector<std::int32_t>{2, 1};
    const std::vector<std::int32_t> C{31, 32, 33}, D{2, 3, 1};
    recio::write_record(unit, 2);
    recio::write_record(unit, A);
    recio::write_record(unit, B);
    recio::write_record(unit, empty_sections ? 0 : 3);
    if (!empty_sections) {
        recio::write_record(unit, C);
        recio::write_record(unit, D);
        for (int s = 0; s < steps; ++s)
            for (int k = 1; k <= 3; ++k) {
                std::vector<float> a, b{float(1000 * k + s), float(2000 * k + s), float(3000 * k + s)};
                for (int q = 1; q <= D[std::size_t(k - 1)]; ++q) {
                    a.push_back(stress(s, k, q));
                    b.push_back(-stress(s, k, q));
                }
                recio::write_record(unit, a);
                recio::write_record(unit, b);
            }
    }
    recio::close(unit);
}

inline bool write_fiberm(const fs::path& file)
{
    std::FILE* f = std::fopen(file.c_str(), "w");
    if (!f) return false;
    std::fputs("3\n", f);
    std::fputs("4 1 1 1 50 2 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n", f);
    std::fputs("1 1 10 1.5 2.5 0 0 -300 0 0 0\n", f);
    std::fputs("9 3 2 1 2 2 40 40 4 4 0 0 0 0 0 0 0 0 0 0 0 0\n", f);
    std::fputs("1 1 5 -10 20 0 0 -235 0 0 0\n", f);
    std::fputs("2 2 5 10 20 0 0 -24 0 0 0\n", f);
    std::fputs("1 2 3 4 5 -30 7\n", f);
    std::fputs("3 3 5 0 -20 0 0 100 0 0 0\n", f);
    std::fputs("1 2 3 -44 5\n", f);   // the fourth value is word 13
    std::fputs("32 3 4 1 2 1 1 40 40 0 0 0 0 0 0 0 0 0 0 0 0 0\n", f);
    std::fputs("1 1 -10 0 0 0 0 -30 0 0 0\n", f);
    std::fputs("2 1 10 0 0 0 0 -30 0 0 0\n", f);
    std::fputs("3 1 2 15 15 0 0 -345 0 0 0\n", f);
    return std::fclose(f) == 0;
}

}  // namespace smfix
