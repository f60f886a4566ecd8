// shearmodel/core/buildlp_listing.cpp: the conversion listing.
#include "shearmodel/core/buildlp_listing.h"

#include <vector>

#include "platform/recio/recio.h"

namespace sm {

namespace {

// Writes what was read from the cards as a text listing, so that a reader can compare it with the
// card file. BUILDLP_LIST_OUT opens the unit, lets Listing write the blocks in a fixed order and
// closes it, dropping the output if a write fails. Listing only reads the card data; its small
// helpers lay out names, plan rows and ladders, and write() calls them block by block. The format
// strings and the order of the values passed must stay in step.
constexpr int LIST_UNIT = 82;

// Grades count from 1. One outside the table prints as five blanks instead of reading past its
// end.
std::string bar_grade_name(int grade)
{
    return grade >= 1 && grade <= BAR_GRADE_COUNT ? std::string(BAR_GRADE_TABLE[grade - 1].name) : std::string(5, ' ');
}
std::string steel_grade_name(int grade)
{
    return grade >= 1 && grade <= STEEL_GRADE_COUNT ? std::string(STEEL_GRADE_TABLE[grade - 1].name)
                                                     : std::string(5, ' ');
}

// Holds a reference to the card data, so it must not outlive it. The name accessors take the
// cards' numbers, which count from 1.
struct Listing {
    int u;
    const CardData& d;

    const std::string& cx(int i) const { return d.cx[static_cast<std::size_t>(i - 1)]; }
    const std::string& cy(int j) const { return d.cy[static_cast<std::size_t>(j - 1)]; }
    const std::string& cz(int k) const { return d.cz[static_cast<std::size_t>(k - 1)]; }
    void line(const std::string& text) const { recio::write(u, "(A)", text); }

    void level_head(int k) const { recio::write(u, "(A,A)", "z=", cz(k)); }
    // Names `per` a line, each between `pad` blanks before and `after`
    // blanks after (trailing blanks kept: they are part of the layout); the
    // first line starts with `head`, the lines that continue it without.
    void names(const std::string& head, const NameList& list, std::size_t per, int pad, int after) const
    {
        std::string text = head;
        for (std::size_t n = 0; n < list.size(); ++n) {
            if (n > 0 && n % per == 0) {
                line(text);
                text.clear();
            }
            text += std::string(static_cast<std::size_t>(pad), ' ') + list[n] +
                    std::string(static_cast<std::size_t>(after), ' ');
        }
        line(text);
    }
    // A plan footer: the Y-group names after `indent` blanks, each name
    // padded by `pad` blanks on both sides.
    void footer(int indent, int pad) const { names(std::string(static_cast<std::size_t>(indent), ' '), d.cy, 15, pad, pad); }
    // Rows of integer words per X-group line, from the last line down.
    template <class Word> void plan_rows(int count, const Word& word) const
    {
        for (int i = d.counts.ix; i >= 1; --i) {
            std::vector<int> v;
            for (int j = 1; j <= count; ++j) v.push_back(word(j, i));
            recio::write(u, "(A,15(I6))", cx(i), v);
        }
    }
    // The ladder of the Y direction: each row of values between the names
    // of the two lines its members join.
    template <class Word> void ladder(const Word& word) const
    {
        for (int i = d.counts.ix; i >= 2; --i) {
            line(cx(i));
            std::vector<int> v;
            for (int j = 1; j <= d.counts.iy; ++j) v.push_back(word(j, i - 1));
            recio::write(u, "(4X,15(I6))", v);
        }
        line(cx(1));
    }
    void supports(const char* head, const std::vector<std::array<int, 6>>& records) const
    {
        line(head);
        for (const auto& r : records) {
            // Word 1 of a record tells which way its line runs, and so which name list each number
            // belongs to. {2, 1, 1, 3, 1, 1} prints X-group name 2, then Y-group names 1 to 3,
            // then level 1 to level 1.
            const bool x = r[1] == 1;
            recio::write(u, "(A,2X,A,A,A,2X,A,A,A)", x ? cx(r[0]) : cy(r[0]), x ? cy(r[2]) : cx(r[2]), ":",
                         x ? cy(r[3]) : cx(r[3]), cz(r[4]), ":", cz(r[5]));
        }
    }

    // Writes the whole listing. Levels run up to iz for grid points and girders, but only to iz -
    // 1 for columns, braces and axial forces, which belong to the story between a level and the
    // next.
    void write(const ModelTitle& title) const
    {
        const CardCounts& c = d.counts;
        const Placements& p = d.placements;
        line(" TITL  : タイトル");
        for (const std::string& t : title) line(t);
        const std::pair<const char*, int> counts[] = {
            {"ix    : Ｙ方向スパン数＋１ ", c.ix},  {"iy    : Ｘ方向スパン数＋１ ", c.iy},
            {"iz    : 最大階数＋１       ", c.iz},  {"igm   : 大梁部材断面数     ", c.igm},
            {"icm   : 柱断面数           ", c.icm}, {"ibm   : ブレース断面数     ", c.ibm},
            {"iroll : ローラー支持配置数 ", c.iroll}, {"ifix  : 剛支持配置数       ", c.ifix}};
        for (const auto& [label, n] : counts) recio::write(u, "(A,I5)", label, n);
        names("cx   : Ｙ方向軸名", d.cx, 30, 0, 1);
        names("cy   : Ｘ方向軸名", d.cy, 30, 0, 1);
        names("cz   : 階名      ", d.cz, 30, 0, 1);
        // The slash starts a new line before each group of ten values, so the label stands alone
        // and up to 30 spans fit in the format's three groups.
        recio::write(u, "(A,3(/,10F7.1))", "sx   : Ｘ方向スパン", d.sx);
        recio::write(u, "(A,3(/,10F7.1))", "sy   : Ｙ方向スパン", d.sy);
        recio::write(u, "(A,3(/,10F7.1))", "sz   : 階高さ      ", d.sz);

        line(" xyz");
        for (int k = 1; k <= c.iz; ++k) {
            level_head(k);
            for (int i = c.ix; i >= 1; --i) {
                // The coordinates are gathered by axis, since each grid line prints as three rows:
                // X after the name, then Y and Z indented below it.
                std::array<std::vector<float>, 3> v;
                for (int j = 1; j <= c.iy; ++j)
                    for (int a = 0; a < 3; ++a) v[static_cast<std::size_t>(a)].push_back(d.grid.at(j, i, k)[static_cast<std::size_t>(a)]);
                recio::write(u, "(A,15(F8.0))", cx(i), v[0]);
                recio::write(u, "(4X,15(F8.0))", v[1]);
                recio::write(u, "(4X,15(F8.0))", v[2]);
            }
            footer(4, 2);
        }

        line("MAT1 gt  Fc   γ     ct  Fc   γ");
        for (int k = 1; k <= c.iz; ++k) {
            const ConcreteLevel& m = d.concrete[static_cast<std::size_t>(k - 1)];
            recio::write(u, "(4X,2I4,F5.2,4X,2I4,F5.2)", m.girder.kind, m.girder.fc, m.girder.gamma, m.column.kind,
                         m.column.fc, m.column.gamma);
        }
        line("MAT2");
        for (int b = 0; b < BAR_SIZE_COUNT; b += 3) {
            std::vector<std::string> parts;
            // Three bar sizes go on a line. The second test ends the last line early when the
            // table's size is not a multiple of three.
            for (int q = b; q < b + 3 && q < BAR_SIZE_COUNT; ++q) {
                parts.push_back(BAR_SIZE_TABLE[q].name);
                parts.push_back(":");
                parts.push_back(bar_grade_name(d.bars[static_cast<std::size_t>(q)]));
            }
            recio::write(u, "(3(4X,A,A,A))", parts);
        }
        line("MAT3");
        std::vector<std::string> grades;
        for (const int g : d.mat3) grades.push_back(steel_grade_name(g));
        recio::write(u, "(5(4X,A))", grades);
        recio::write(u, "(A,3X,2F6.2)", "MAT4", d.mat4);

        line(" GM");
        for (std::size_t r = 0; r < d.gm.size(); ++r) {
            const GirderSection& g = d.gm[r];
            // The number printed is the 1-based record number, the one the placement words refer
            // to, so the plans below can be traced back to this table.
            recio::write(u, "(I3,A,A,5I4)", static_cast<int>(r + 1), ":", g.name, g.first, g.last, g.location,
                         g.axis, g.group);
            // Each girder record lists three positions, each with a steel line followed by a
            // concrete line.
            for (std::size_t q = 0; q < 3; ++q) {
                const SteelShape& s = g.steel[q];
                const GirderRC& rc = g.rc[q];
                recio::write(u, "(4X,A,5F7.1,3I4)", " S:", s.dim, s.grade1, s.grade2, s.code);
                recio::write(u, "(4X,A,2F7.1,10I4)", "RC:", rc.b, rc.d, rc.top1, rc.top2, rc.topTotal, rc.bottom1,
                             rc.bottom2, rc.bottomTotal, rc.bar, rc.legs, rc.stirrupBar, rc.pitch);
            }
        }
        line(" CM");
        for (std::size_t r = 0; r < d.cm.size(); ++r) {
            const ColumnSection& col = d.cm[r];
            recio::write(u, "(I3,A,A,2I4)", static_cast<int>(r + 1), ":", col.name, col.first, col.last);
            // Two positions per column, each with the steel of both axes and then one concrete
            // line.
            for (std::size_t q = 0; q < 2; ++q) {
                for (std::size_t a = 0; a < 2; ++a) {
                    const SteelShape& s = col.steel[q][a];
                    recio::write(u, "(4X,A,5F7.1,3I4)", a == 0 ? "SX:" : "SY:", s.dim, s.grade1, s.grade2, s.code);
                }
                const ColumnRC& rc = col.rc[q];
                recio::write(u, "(4X,A,2F7.1,8I4)", "RC:", rc.b, rc.d, rc.bars, rc.bar, rc.hoop1, rc.hoop2,
                             rc.hoopBar, rc.pitch);
            }
        }
        // The heading is left out too when there are no brace sections, unlike the PLM3 plans,
        // which are written even then.
        if (c.ibm > 0) {
            line(" BM");
            for (std::size_t r = 0; r < d.bm.size(); ++r) {
                const BraceSection& b = d.bm[r];
                recio::write(u, "(I3,A,A,I4,F7.2,I4,F7.2)", static_cast<int>(r + 1), ":", b.name, b.type, b.area,
                             b.grade, b.slenderness);
            }
        }

        line(" PLM1 X");
        for (int k = 1; k <= c.iz; ++k) {
            level_head(k);
            // Only the section word is listed, with its sign; the two end conditions stored beside
            // it do not appear.
            plan_rows(c.iy - 1, [&](int j, int i) { return p.G(j, i, 1, k)[0]; });
            footer(4, 1);
        }
        line(" PLM1 Y");
        for (int k = 1; k <= c.iz; ++k) {
            level_head(k);
            ladder([&](int j, int i) { return p.G(j, i, 2, k)[0]; });
            footer(7, 1);
        }
        line(" PLM2");
        for (int k = 1; k <= c.iz - 1; ++k) {
            level_head(k);
            plan_rows(c.iy, [&](int j, int i) { return p.C(j, i, k)[0]; });
            footer(7, 1);
        }
        line(" PLM3 X");
        for (int k = 1; k <= c.iz - 1; ++k) {
            level_head(k);
            plan_rows(c.iy - 1, [&](int j, int i) { return p.B(j, i, 1, k); });
            footer(4, 1);
        }
        line(" PLM3 Y");
        for (int k = 1; k <= c.iz - 1; ++k) {
            level_head(k);
            ladder([&](int j, int i) { return p.B(j, i, 2, k); });
            footer(7, 1);
        }
        // Support blocks appear only when their card count is above 0.
        if (c.iroll > 0) supports(" ROLL", p.roll);
        if (c.ifix > 0) supports(" FIX", p.fix);
        line(" ELD2");
        recio::write(u, "(4X,2I4)", d.eld2);
        line(" RCQC");
        recio::write(u, "(3F8.4,3I4,2F6.2)", d.rcqc.a, d.rcqc.n, d.rcqc.f);
        line(" AXF1");
        for (int k = 1; k <= c.iz - 1; ++k) {
            level_head(k);
            for (int i = c.ix; i >= 1; --i) {
                std::vector<float> v;
                // Forces are indexed through the placements' point(), the same order in which they
                // are stored.
                for (int j = 1; j <= c.iy; ++j) v.push_back(d.axialForces[p.point(j, i, k)]);
                recio::write(u, "(A,15(F8.1))", cx(i), v);
            }
            footer(7, 1);
        }
    }
};

}  // namespace

// Gives false when the file cannot be opened, a write fails or the final close fails; the caller
// learns no more than that.
bool BUILDLP_LIST_OUT(const CardData& data, const ModelTitle& title, const std::string& path)
{
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    o.atomic = true;
    if (!recio::try_open(LIST_UNIT, path, o)) return false;
    try {
        Listing{LIST_UNIT, data}.write(title);
    } catch (const recio::Error&) {
        // Closing with Delete discards what was written so far, so that a failed run does not
        // leave a partial listing that looks complete.
        recio::try_close(LIST_UNIT, recio::Dispose::Delete);
        return false;
    }
    // The close has a result of its own, so the listing counts as written only once it has
    // succeeded.
    return static_cast<bool>(recio::try_close(LIST_UNIT));
}

}  // namespace sm
