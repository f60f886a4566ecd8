// The reference database: made from its schema where there is none, every
// catalogue read in ID order, an existing file kept as it is, and a file
// that is no database refused with a message. The rows the schema brings
// are checked against the published tables of the standards (JIS G 3192
// for H sections, G 3112 for bars) and against the closed forms.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <string>
#include <vector>

#include <sqlite3.h>

#include "modelwork/app/logic/reference_db.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"

namespace {

using namespace mw::app;
namespace fs = std::filesystem;

TEST(ReferenceDb, AMissingDatabaseIsMadeWithEveryCatalogue)
{
    const fs::path dir = testkit::scratch();
    const std::string path = (dir / "vardo_db.sqlite").string();
    Catalogues c;
    std::string message;
    ASSERT_EQ(read_catalogues(path, c, message), 0) << message;
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);   // no temporary left
    EXPECT_EQ(c.source, path);
    ASSERT_EQ(c.tables.size(), catalogue_names().size());
    EXPECT_EQ(c.tables.size(), 38u);
    const CatalogueTable* h = c.find("断面　Ｈ形鋼");
    ASSERT_NE(h, nullptr);
    ASSERT_GE(h->columns.size(), 2u);
    EXPECT_EQ(h->columns[0], "ID");
    EXPECT_EQ(h->columns[1], "名称");
    EXPECT_FALSE(h->rows.empty());   // the program's own rows come with the schema
    EXPECT_NE(c.find("木質　最小　すべり係数"), nullptr);
    EXPECT_EQ(c.find("木造PI"), nullptr);
}

// Rows entered into the file come back in ID order, names as CP932.
TEST(ReferenceDb, RowsAreReadInIdOrder)
{
    const fs::path dir = testkit::scratch();
    const std::string path = (dir / "vardo_db.sqlite").string();
    Catalogues c;
    std::string message;
    ASSERT_EQ(read_catalogues(path, c, message), 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    // After the schema's own rows, under IDs of their own.
    const std::size_t shipped = c.find("断面　鋼管")->rows.size();
    const std::string insert = text::to_utf8(
        "INSERT INTO \"断面　鋼管\" (\"ID\", \"名称\", \"D\", \"t\", \"A\", \"I\", \"Z\") VALUES (1002, 'φ60.5', 60.5, 3.2, 5.76, 23.7, 7.84);"
        "INSERT INTO \"断面　鋼管\" (\"ID\", \"名称\", \"D\", \"t\", \"A\", \"I\", \"Z\") VALUES (1001, 'φ48.6', 48.6, 2.3, 3.345, 8.99, 3.70);");
    ASSERT_EQ(sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    ASSERT_EQ(read_catalogues(path, c, message), 0) << message;
    const CatalogueTable* pipes = c.find("断面　鋼管");
    ASSERT_NE(pipes, nullptr);
    ASSERT_EQ(pipes->rows.size(), shipped + 2);
    EXPECT_EQ(pipes->rows[0][0], "1");
    EXPECT_EQ(pipes->rows[shipped][0], "1001");
    EXPECT_EQ(pipes->rows[shipped][1], "φ48.6");
    EXPECT_EQ(pipes->rows[shipped + 1][2], "60.5");
}

// Where a program finds the database: beside itself first, else the one
// installed under its prefix's share/vardo, else beside itself, where it is
// made. A folder is named with or without its separator.
TEST(ReferenceDb, TheProgramFindsItsDatabaseBesideItselfOrUnderItsPrefix)
{
    const fs::path top = testkit::scratch();
    struct Case {
        const char* what;
        bool beside, shared;
        const char* want;   // relative to top
    };
    const Case cases[] = {
        {"beside only", true, false, "bin/vardo_db.sqlite"},
        {"both", true, true, "bin/vardo_db.sqlite"},
        {"installed only", false, true, "share/vardo/vardo_db.sqlite"},
        {"neither", false, false, "bin/vardo_db.sqlite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(top / "bin");
        fs::remove_all(top / "share");
        fs::create_directories(top / "bin");
        fs::create_directories(top / "share" / "vardo");
        if (c.beside) testkit::write_file(top / "bin" / "vardo_db.sqlite", "");
        if (c.shared) testkit::write_file(top / "share" / "vardo" / "vardo_db.sqlite", "");
        for (const std::string& folder : {(top / "bin").string(), (top / "bin").string() + "/"})
            EXPECT_EQ(fs::path(reference_db_path(folder)).lexically_normal(), top / c.want) << folder;
    }
    // A folder named vardo_db.sqlite is no database.
    fs::remove_all(top / "share");
    fs::create_directories(top / "share" / "vardo" / "vardo_db.sqlite");
    fs::remove(top / "bin" / "vardo_db.sqlite");
    EXPECT_EQ(fs::path(reference_db_path((top / "bin").string())), top / "bin" / "vardo_db.sqlite");
}

// The rows of a freshly made database, by the name in column "名称".
struct Made : testing::Test {
    Catalogues c;
    void SetUp() override
    {
        std::string message;
        ASSERT_EQ(read_catalogues((testkit::scratch() / "vardo_db.sqlite").string(), c, message), 0) << message;
    }
    const std::vector<std::string>* row(const char* table, const char* name) const
    {
        const CatalogueTable* t = c.find(table);
        if (!t) return nullptr;
        for (const auto& r : t->rows)
            if (r.size() > 1 && r[1] == name) return &r;
        return nullptr;
    }
    double value(const char* table, const char* name, const char* column) const
    {
        const CatalogueTable* t = c.find(table);
        const std::vector<std::string>* r = row(table, name);
        if (!t || !r) return NAN;
        for (std::size_t k = 0; k < t->columns.size(); ++k)
            if (t->columns[k] == column) return std::strtod((*r)[k].c_str(), nullptr);
        return NAN;
    }
};

// Steel grades: E 20500, G 7900 kN/cm2, F the grade's standard strength.
TEST_F(Made, SteelGradesCarryTheirStrengthInKnPerCm2)
{
    const struct {
        const char* name;
        double f;
    } cases[] = {{"SS400", 23.5}, {"SN400B", 23.5}, {"SN490B", 32.5}, {"SM490A", 32.5},
                 {"STKR400", 23.5}, {"BCR295", 29.5}, {"STK400", 23.5}};
    for (const auto& k : cases) {
        EXPECT_EQ(value("材料　鉄", k.name, "E"), 20500) << k.name;
        EXPECT_EQ(value("材料　鉄", k.name, "G"), 7900) << k.name;
        EXPECT_EQ(value("材料　鉄", k.name, "F"), k.f) << k.name;
        EXPECT_EQ(value("材料　鉄", k.name, "ポアソン比"), 0.3) << k.name;
    }
    EXPECT_EQ(c.find("材料　鉄")->rows[0][1], "SS400");   // the list opens on the common grade
}

// Concrete: E = 3.35e4 (24/24)^2 (Fc/60)^(1/3) N/mm2 = 1/10 of it in kN/cm2,
// G = E / 2.4. Fc24 against the handbook figure 2.47e4 N/mm2.
TEST_F(Made, ConcreteModuliFollowTheStandardFormula)
{
    for (int fc = 18; fc <= 36; fc += 3) {
        const std::string name = "Fc" + std::to_string(fc);
        const double e = 3.35e4 * std::cbrt(fc / 60.0) / 10;
        EXPECT_NEAR(value("材料　コンクリート", name.c_str(), "Fc"), fc / 10.0, 1e-9) << name;
        EXPECT_NEAR(value("材料　コンクリート", name.c_str(), "E"), e, 0.1) << name;
        EXPECT_NEAR(value("材料　コンクリート", name.c_str(), "G"), e / 2.4, 0.1) << name;
        EXPECT_EQ(value("材料　コンクリート", name.c_str(), "ポアソン比"), 0.2) << name;
    }
    EXPECT_NEAR(value("材料　コンクリート", "Fc24", "E"), 2470, 5);
}

// Bars: the published area agrees with pi d^2 / 4 of the nominal
// diameter, the perimeter with pi d to the table's 0.1 cm.
TEST_F(Made, BarAreasAndPerimetersAgreeWithTheirDiameters)
{
    const struct {
        const char* table;
        const char* name;
        double d_mm, area;
    } cases[] = {{"鉄筋　異形鉄筋", "D10", 9.53, 0.7133}, {"鉄筋　異形鉄筋", "D13", 12.7, 1.267},
                 {"鉄筋　異形鉄筋", "D16", 15.9, 1.986},  {"鉄筋　異形鉄筋", "D19", 19.1, 2.865},
                 {"鉄筋　異形鉄筋", "D22", 22.2, 3.871},  {"鉄筋　異形鉄筋", "D25", 25.4, 5.067},
                 {"鉄筋　異形鉄筋", "D29", 28.6, 6.424},  {"鉄筋　異形鉄筋", "D32", 31.8, 7.942},
                 {"鉄筋　異形鉄筋", "D35", 34.9, 9.566},  {"鉄筋　異形鉄筋", "D38", 38.1, 11.40},
                 {"鉄筋　異形鉄筋", "D41", 41.3, 13.40},  {"鉄筋　丸鋼", "φ9", 9, 0.6362},
                 {"鉄筋　丸鋼", "φ13", 13, 1.327}};
    for (const auto& k : cases) {
        const double d = k.d_mm / 10;
        EXPECT_EQ(value(k.table, k.name, "径"), k.d_mm) << k.name;
        EXPECT_NEAR(value(k.table, k.name, "断面積"), k.area, 1e-9) << k.name;
        EXPECT_NEAR(value(k.table, k.name, "断面積"), std::numbers::pi * d * d / 4, 1e-3 * k.area) << k.name;
        EXPECT_NEAR(value(k.table, k.name, "周長"), std::numbers::pi * d, 0.05) << k.name;
    }
    EXPECT_EQ(c.find("鉄筋　異形鉄筋")->rows.size(), 11u);
    for (const char* grade : {"SD295A", "SD345", "SD390", "SR235"}) EXPECT_NE(row("材料　鉄筋", grade), nullptr) << grade;
    EXPECT_EQ(value("材料　鉄筋", "SD345", "F"), 34.5);
    EXPECT_EQ(value("材料　鉄筋", "SD345", "E"), 20500);
}

// H sections: every row's area is the plate area plus the four fillets,
// its Z its I over the half depth or width; three sizes against the values
// published with JIS G 3192 (three figures).
TEST_F(Made, HSectionsAgreeWithThePublishedTable)
{
    const CatalogueTable* t = c.find("断面　Ｈ形鋼");
    ASSERT_NE(t, nullptr);
    ASSERT_GE(t->rows.size(), 12u);
    for (const auto& r : t->rows) {
        const char* n = r[1].c_str();
        auto v = [&](const char* col) { return value("断面　Ｈ形鋼", n, col); };
        const double h = v("H") / 10, b = v("B") / 10, t1 = v("t1") / 10, t2 = v("t2") / 10, fr = v("r") / 10;
        EXPECT_NEAR(v("A"), 2 * b * t2 + (h - 2 * t2) * t1 + (4 - std::numbers::pi) * fr * fr, 1e-3 * v("A")) << n;
        EXPECT_NEAR(v("Zx"), v("Ix") / (h / 2), 1e-3 * v("Zx")) << n;
        EXPECT_NEAR(v("Zy"), v("Iy") / (b / 2), 1e-3 * v("Zy")) << n;
        // Ix again with each fillet lumped at its centroid, (10 - 3 pi) r /
        // (3 (4 - pi)) from the corner; its own moment is below 0.1 %.
        const double ix_plates = (b * h * h * h - (b - t1) * std::pow(h - 2 * t2, 3)) / 12;
        const double pi = std::numbers::pi, y = h / 2 - t2 - (10 - 3 * pi) * fr / (3 * (4 - pi));
        EXPECT_NEAR(v("Ix"), ix_plates + (4 - pi) * fr * fr * y * y, 2e-3 * v("Ix")) << n;
    }
    const struct {
        const char* name;
        double a, ix, iy, zx, zy;
    } published[] = {{"H-200x100x5.5x8", 26.67, 1810, 134, 181, 26.7},
                     {"H-400x200x8x13", 83.37, 23500, 1740, 1170, 174},
                     {"H-600x200x11x17", 131.7, 75600, 2270, 2520, 227}};
    for (const auto& k : published) {
        ASSERT_NE(row("断面　Ｈ形鋼", k.name), nullptr) << k.name;
        EXPECT_NEAR(value("断面　Ｈ形鋼", k.name, "A"), k.a, 0.005 * k.a) << k.name;
        EXPECT_NEAR(value("断面　Ｈ形鋼", k.name, "Ix"), k.ix, 0.005 * k.ix) << k.name;
        EXPECT_NEAR(value("断面　Ｈ形鋼", k.name, "Iy"), k.iy, 0.005 * k.iy) << k.name;
        EXPECT_NEAR(value("断面　Ｈ形鋼", k.name, "Zx"), k.zx, 0.005 * k.zx) << k.name;
        EXPECT_NEAR(value("断面　Ｈ形鋼", k.name, "Zy"), k.zy, 0.005 * k.zy) << k.name;
    }
}

// The values the standard's table does not print, from the plates alone:
// J = (2 B t2^3 + (H - 2 t2) t1^3) / 3, Zpx = t1 (H - 2 t2)^2 / 4 + B t2 (H -
// t2), Zpy = (2 t2 B^2 + (H - 2 t2) t1^2) / 4, the shear form factors' areas
// the section's A; the fibres of the plain bilinear rule, 4 a plate.
// H-500x200x10x16 by hand: J = (163.84 + 46.8) / 3 = 70.21, Zpx = 547.56 +
// 1548.8, Zpy = (1280 + 46.8) / 4.
TEST_F(Made, HSectionsCarryTheirTorsionPlasticModuliAndShearAreas)
{
    const CatalogueTable* t = c.find("断面　Ｈ形鋼");
    ASSERT_NE(t, nullptr);
    for (const auto& r : t->rows) {
        const char* n = r[1].c_str();
        auto v = [&](const char* col) { return value("断面　Ｈ形鋼", n, col); };
        const double h = v("H") / 10, b = v("B") / 10, t1 = v("t1") / 10, t2 = v("t2") / 10;
        EXPECT_NEAR(v("J"), (2 * b * t2 * t2 * t2 + (h - 2 * t2) * t1 * t1 * t1) / 3, 5e-4 * v("J")) << n;
        EXPECT_NEAR(v("Zpx"), t1 * (h - 2 * t2) * (h - 2 * t2) / 4 + b * t2 * (h - t2), 5e-4 * v("Zpx")) << n;
        EXPECT_NEAR(v("Zpy"), (2 * t2 * b * b + (h - 2 * t2) * t1 * t1) / 4, 5e-4 * v("Zpy")) << n;
        EXPECT_EQ(v("Asx"), v("A")) << n;
        EXPECT_EQ(v("Asy"), v("A")) << n;
        EXPECT_EQ(v("履歴番号"), 1) << n;
        EXPECT_EQ(v("分割数1"), 4) << n;
        EXPECT_EQ(v("分割数2"), 4) << n;
        // The plastic modulus stands above the elastic one: a shape factor
        // of an H about its strong axis is some 1.1 to 1.2.
        EXPECT_GT(v("Zpx") / v("Zx"), 1.05) << n;
        EXPECT_LT(v("Zpx") / v("Zx"), 1.25) << n;
    }
    EXPECT_NEAR(value("断面　Ｈ形鋼", "H-500x200x10x16", "J"), 70.21, 0.01);
    EXPECT_NEAR(value("断面　Ｈ形鋼", "H-500x200x10x16", "Zpx"), 2096, 0.5);
    EXPECT_NEAR(value("断面　Ｈ形鋼", "H-500x200x10x16", "Zpy"), 331.7, 0.05);
}

// Pipes: J = 2 I (the polar moment of a ring), Zp = (D^3 - d^3) / 6, As = A;
// 12 fibres of the plain bilinear rule.
TEST_F(Made, PipesCarryTheirTorsionPlasticModulusAndShearArea)
{
    const CatalogueTable* t = c.find("断面　鋼管");
    ASSERT_NE(t, nullptr);
    for (const auto& r : t->rows) {
        const char* n = r[1].c_str();
        auto v = [&](const char* col) { return value("断面　鋼管", n, col); };
        const double d = v("D") / 10, di = d - 2 * v("t") / 10;
        EXPECT_NEAR(v("J"), 2 * v("I"), 1e-3 * v("J")) << n;
        EXPECT_NEAR(v("Zp"), (d * d * d - di * di * di) / 6, 5e-4 * v("Zp")) << n;
        EXPECT_EQ(v("As"), v("A")) << n;
        EXPECT_EQ(v("履歴番号"), 1) << n;
        EXPECT_EQ(v("分割数"), 12) << n;
    }
}

// Square and rectangular hollow sections (JIS G 3466): A, Ix, Iy of the
// tube with outer corners of radius 2 t and inner ones of t, checked by a
// second method, a strip-by-strip integration over the depth (or width) of
// the rounded outline; Z the I over the half depth or width; J and Zp of
// the square-cornered plates as the steel pages compute them. Three sizes
// against the areas published with the standard (their masses 9.52, 13.1
// and 52.3 kg/m at 0.785 kg/m per cm2) and one second moment.
double rounded_tube_integral(double depth, double width, double t, int power)
{
    // The half width of a rounded rectangle w x d, corner radius r, at height y.
    auto half = [](double w, double d, double r, double y) {
        const double a = std::abs(y), knee = d / 2 - r;
        if (a >= d / 2) return 0.0;
        return a <= knee ? w / 2 : w / 2 - r + std::sqrt(std::max(0.0, r * r - (a - knee) * (a - knee)));
    };
    const int n = 20000;
    const double step = depth / n;
    double sum = 0;
    for (int k = 0; k < n; ++k) {
        const double y = -depth / 2 + (k + 0.5) * step;
        const double width_at = 2 * (half(width, depth, 2 * t, y) - half(width - 2 * t, depth - 2 * t, t, y));
        sum += width_at * std::pow(y, power) * step;
    }
    return sum;
}

TEST_F(Made, BoxSectionsAgreeWithTheirRoundedOutlineAndThePublishedTable)
{
    const CatalogueTable* t = c.find("断面　角型鋼管");
    ASSERT_NE(t, nullptr);
    ASSERT_GE(t->rows.size(), 40u);
    for (const auto& r : t->rows) {
        const char* n = r[1].c_str();
        auto v = [&](const char* col) { return value("断面　角型鋼管", n, col); };
        const double d = v("D") / 10, b = v("B") / 10, th = v("t") / 10;
        EXPECT_EQ(v("r"), 2 * v("t")) << n;
        EXPECT_NEAR(v("A"), rounded_tube_integral(d, b, th, 0), 5e-4 * v("A")) << n;
        EXPECT_NEAR(v("Ix"), rounded_tube_integral(d, b, th, 2), 5e-4 * v("Ix")) << n;
        EXPECT_NEAR(v("Iy"), rounded_tube_integral(b, d, th, 2), 5e-4 * v("Iy")) << n;
        EXPECT_NEAR(v("Zx"), v("Ix") / (d / 2), 1e-3 * v("Zx")) << n;
        EXPECT_NEAR(v("Zy"), v("Iy") / (b / 2), 1e-3 * v("Zy")) << n;
        EXPECT_NEAR(v("J"), 4 * (b - th) * (b - th) * (d - th) * (d - th) * th / (2 * ((b - th) + (d - th))),
                    5e-4 * v("J")) << n;
        EXPECT_NEAR(v("Zpx"), th * (d - 2 * th) * (d - 2 * th) / 2 + b * th * (d - th), 5e-4 * v("Zpx")) << n;
        EXPECT_NEAR(v("Zpy"), th * (b - 2 * th) * (b - 2 * th) / 2 + d * th * (b - th), 5e-4 * v("Zpy")) << n;
        EXPECT_EQ(v("Asx"), v("A")) << n;
        EXPECT_EQ(v("Asy"), v("A")) << n;
        EXPECT_GE(v("D"), v("B")) << n;   // the depth the strong axis's
    }
    const struct {
        const char* name;
        double a;
    } published[] = {{"□-100x100x3.2", 12.13}, {"□-100x100x4.5", 16.67}, {"□-200x200x9", 66.67}};
    for (const auto& k : published) {
        ASSERT_NE(row("断面　角型鋼管", k.name), nullptr) << k.name;
        EXPECT_NEAR(value("断面　角型鋼管", k.name, "A"), k.a, 0.005) << k.name;
    }
    EXPECT_NEAR(value("断面　角型鋼管", "□-100x100x3.2", "Ix"), 187, 0.5);
}

// Timber species: the 34 the wood dialogs number, in their order; the base
// strengths of the public notification's table for timber without a grade
// by species group (N/mm2 in the notification, kN/cm2 here), the groups'
// moduli, the fibre rule's Pt and Pc of every grade the group's Ft and Fc;
// the species the table does not name without values.
TEST_F(Made, TimberSpeciesCarryTheBaseStrengthsOfTheirGroups)
{
    const CatalogueTable* t = c.find("木質　樹種");
    ASSERT_NE(t, nullptr);
    const char* const order[34] = {
        "べいまつ", "ｿ連からまつ", "ﾀﾞﾌﾘｶからまつ", "ｻｻﾞﾝﾊﾟｲﾝ", "ひば", "ひのき", "べいひ", "あかまつ", "くろまつ",
        "からまつ", "つが", "べいつが", "ｱﾗｽｶｲｴﾛｰｼｰﾀﾞｰ", "ﾗｼﾞｱｰﾀﾊﾟｲﾝ", "もみ", "えぞまつ", "とどまつ", "べにまつ",
        "おうしゅうあかまつ", "すぎ", "べいすぎ", "ｽﾌﾟﾙｰｽ", "ﾛｯｼﾞﾎﾟｰﾙﾊﾟｲﾝ", "ﾎﾟﾝﾃﾞﾛｻﾊﾟｲﾝ", "ぶな", "かば", "けやき",
        "なら", "しおじ", "たも", "はるにれ", "いたやかえで", "ｱﾋﾟﾄﾝ", "ﾗﾜﾝ"};
    ASSERT_EQ(t->rows.size(), 34u);
    for (int k = 0; k < 34; ++k) EXPECT_EQ(t->rows[std::size_t(k)][1], order[k]) << k;
    struct Group {
        std::vector<const char*> species;
        double e, fc, ft, fb, fs;   // kN/cm2 and N/mm2
    };
    const Group groups[] = {
        {{"あかまつ", "くろまつ", "べいまつ"}, 1000, 22.2, 17.7, 28.2, 2.4},
        {{"からまつ", "ひば", "ひのき", "べいひ"}, 900, 20.7, 16.2, 26.7, 2.1},
        {{"つが", "べいつが"}, 800, 19.2, 14.7, 25.2, 2.1},
        {{"もみ", "えぞまつ", "とどまつ", "べにまつ", "すぎ", "べいすぎ", "ｽﾌﾟﾙｰｽ"}, 700, 17.7, 13.5, 22.2, 1.8},
        {{"なら", "ぶな", "けやき"}, 800, 21.0, 18.0, 29.4, 3.0},
    };
    int with_values = 0;
    for (const Group& g : groups)
        for (const char* n : g.species) {
            SCOPED_TRACE(n);
            auto v = [&](const char* col) { return value("木質　樹種", n, col); };
            EXPECT_EQ(v("E"), g.e);
            EXPECT_NEAR(v("Fc"), g.fc / 10, 1e-9);
            EXPECT_NEAR(v("Ft"), g.ft / 10, 1e-9);
            EXPECT_NEAR(v("Fb"), g.fb / 10, 1e-9);
            EXPECT_NEAR(v("Fs"), g.fs / 10, 1e-9);
            for (const char* grade : {"Pt特級", "Pt1級", "Pt2級"}) EXPECT_NEAR(v(grade), g.ft / 10, 1e-9) << grade;
            for (const char* grade : {"Pc特級", "Pc1級", "Pc2級"}) EXPECT_NEAR(v(grade), g.fc / 10, 1e-9) << grade;
            ++with_values;
        }
    EXPECT_EQ(with_values, 19);
    for (const char* n : {"ｿ連からまつ", "ﾀﾞﾌﾘｶからまつ", "ｱﾋﾟﾄﾝ", "ﾗﾜﾝ"}) {
        const std::vector<std::string>* r = row("木質　樹種", n);
        ASSERT_NE(r, nullptr) << n;
        for (std::size_t k = 2; k < r->size(); ++k) EXPECT_EQ((*r)[k], "") << n << " column " << k;
    }
}

// The boards' nails, keyed as the wood shear dialog lists them, the gypsum
// board's fasteners in rows 6 and 7 where it reads them; the sizes of JIS
// A 5508 (N50 2.75 x 50 mm, N75 3.4 x 75, CN50 2.87 x 50.8, GN40 2.34 x 38.1).
TEST_F(Made, PanelNailsCarryTheStandardSizesUnderTheirBoards)
{
    const CatalogueTable* t = c.find("木造　パネル釘種類");
    ASSERT_NE(t, nullptr);
    ASSERT_GE(t->rows.size(), 7u);
    EXPECT_EQ(t->rows[5][1], "GN40");
    EXPECT_EQ(t->rows[6][1], "ボードピス(l=38mm)");
    int board = -1, d = -1, l = -1;
    for (std::size_t k = 0; k < t->columns.size(); ++k) {
        if (t->columns[k] == "板") board = int(k);
        if (t->columns[k] == "径") d = int(k);
        if (t->columns[k] == "長さ") l = int(k);
    }
    ASSERT_GE(board, 0);
    EXPECT_EQ(t->rows[5][std::size_t(board)], "石膏ボード(12mm)");
    EXPECT_EQ(t->rows[6][std::size_t(board)], "石膏ボード(12mm)");
    const struct {
        const char* nail;
        double d, l;
    } sizes[] = {{"N50", 2.75, 50}, {"N75", 3.4, 75}, {"CN50", 2.87, 50.8}, {"GN40", 2.34, 38.1}};
    for (const auto& k : sizes) {
        bool seen = false;
        for (const auto& r : t->rows) {
            if (r[1] != k.nail) continue;
            seen = true;
            EXPECT_EQ(std::strtod(r[std::size_t(d)].c_str(), nullptr), k.d) << k.nail;
            EXPECT_EQ(std::strtod(r[std::size_t(l)].c_str(), nullptr), k.l) << k.nail;
        }
        EXPECT_TRUE(seen) << k.nail;
    }
    // Every board of the dialog has a nail of its own key.
    for (const char* key : {"ラワン(9mm)", "ラワン(12mm)", "ラワン(24mm)", "ベイマツ(9mm)", "ベイマツ(24mm)", "OSB(9.5mm)",
                            "石膏ボード(12mm)", "石膏ラスボード(12mm)", "杉板(9mm)", "杉板(12mm)", "杉板(27mm)"}) {
        bool keyed = false;
        for (const auto& r : t->rows) keyed = keyed || r[std::size_t(board)] == key;
        EXPECT_TRUE(keyed) << key;
    }
}

// The unconfined concrete of each grade, against the curve worked by hand
// from the standard ratios and strains (0.15, 0.5, 0.2, 0.6; 0.2 %, 0.35 %,
// 0.2 %): the stresses to three decimals, AK2 and AK3 the slopes between
// the curve's points in strain coordinates (compression negative, so the
// descent's slope is negative), AK4 the tension branch's -Q5 / (0.002 +
// Q1 / E). n by the AIJ steps: 15 up to Fc 27, 13 up to 36.
TEST_F(Made, ConcreteCurvesAndModularRatiosFollowTheirRules)
{
    auto r3 = [](double v) { return std::round(v * 1000) / 1000; };
    for (int fc = 18; fc <= 36; fc += 3) {
        const std::string n = "Fc" + std::to_string(fc);
        auto v = [&](const char* col) { return value("材料　コンクリート", n.c_str(), col); };
        const double sb = fc / 10.0, e = v("E");
        const double q1 = r3(0.15 * sb), q2 = r3(-0.5 * sb), q4 = r3(-0.2 * sb), q5 = r3(0.6 * q1);
        EXPECT_NEAR(v("Q3"), -sb, 1e-9) << n;
        EXPECT_NEAR(v("Q1"), q1, 1e-9) << n;
        EXPECT_NEAR(v("Q2"), q2, 1e-9) << n;
        EXPECT_NEAR(v("Q4"), q4, 1e-9) << n;
        EXPECT_NEAR(v("Q5"), q5, 1e-9) << n;
        // Slopes: (Q2/E, Q2) to (-0.002, Q3); on to (-0.0035, Q4).
        EXPECT_NEAR(v("AK2"), (-sb - q2) / (-0.002 - q2 / e), 0.006) << n;
        EXPECT_NEAR(v("AK3"), (q4 + sb) / (-0.0035 + 0.002), 0.006) << n;
        EXPECT_NEAR(v("AK4"), -q5 / (0.002 + q1 / e), 0.006) << n;
        EXPECT_LT(v("AK3"), 0) << n;
        EXPECT_EQ(v("ヤング係数比"), fc <= 27 ? 15 : 13) << n;
        EXPECT_EQ(v("分割数z"), 12) << n;
        EXPECT_EQ(v("分割数y"), 12) << n;
        EXPECT_EQ(v("付加値"), 0) << n;
    }
}

// The steel grades' seven property rows and the rebar grades' bars.
TEST_F(Made, SteelPropertyRowsAndRebarKinds)
{
    for (const char* grade : {"SS400", "SN490B", "BCR295"}) {
        const double f = value("材料　鉄", grade, "F"), e = value("材料　鉄", grade, "E");
        for (int k = 1; k <= 7; ++k) {
            const std::string e2 = "E2_" + std::to_string(k), fk = "F_" + std::to_string(k);
            EXPECT_EQ(value("材料　鉄", grade, e2.c_str()), e / 100) << grade << k;
            EXPECT_EQ(value("材料　鉄", grade, fk.c_str()), f) << grade << k;
        }
    }
    const struct {
        const char* name;
        int kind;
    } bars[] = {{"SD295A", 1}, {"SD345", 1}, {"SD390", 1}, {"SR235", 2}};
    for (const auto& b : bars) {
        EXPECT_EQ(value("材料　鉄筋", b.name, "種別"), b.kind) << b.name;
        EXPECT_EQ(value("材料　鉄筋", b.name, "G"), 7900) << b.name;
        EXPECT_EQ(value("材料　鉄筋", b.name, "E2"), 205) << b.name;
    }
}

// Pipes: A against pi (D^2 - d^2) / 4, I against a second form A (D^2 +
// d^2) / 16, Z = 2 I / D; four sizes against the values published with
// JIS G 3444 (three figures).
TEST_F(Made, PipesAgreeWithThePublishedTable)
{
    const CatalogueTable* t = c.find("断面　鋼管");
    ASSERT_NE(t, nullptr);
    ASSERT_GE(t->rows.size(), 12u);
    for (const auto& r : t->rows) {
        const char* n = r[1].c_str();
        auto v = [&](const char* col) { return value("断面　鋼管", n, col); };
        const double d = v("D") / 10, di = d - 2 * v("t") / 10;
        EXPECT_NEAR(v("A"), std::numbers::pi * (d * d - di * di) / 4, 1e-3 * v("A")) << n;
        EXPECT_NEAR(v("I"), v("A") * (d * d + di * di) / 16, 1e-3 * v("I")) << n;
        EXPECT_NEAR(v("Z"), 2 * v("I") / d, 1e-3 * v("Z")) << n;
    }
    const struct {
        const char* name;
        double a, i, z;
    } published[] = {{"φ-48.6x2.3", 3.345, 8.99, 3.70},
                     {"φ-114.3x4.5", 15.52, 234, 41.0},
                     {"φ-216.3x6", 39.64, 2190, 203},
                     {"φ-318.5x6.9", 67.55, 8200, 515}};
    for (const auto& k : published) {
        ASSERT_NE(row("断面　鋼管", k.name), nullptr) << k.name;
        EXPECT_NEAR(value("断面　鋼管", k.name, "A"), k.a, 0.005 * k.a) << k.name;
        EXPECT_NEAR(value("断面　鋼管", k.name, "I"), k.i, 0.005 * k.i) << k.name;
        EXPECT_NEAR(value("断面　鋼管", k.name, "Z"), k.z, 0.005 * k.z) << k.name;
    }
}

// The model kinds: row k + 1 is the material dialog's choice k, its code
// the model the add sequence gives an element of that kind (shear 2, truss
// 3, cable 4, isolator 5, analogy 31 and 32, floor brace 3, floor shear
// 2, the dampers 6 to 9, the active devices 150 to 153); the member rows
// 0, 5, 6 an elastic member and the fibre members of two and three
// sections.
TEST_F(Made, TheModelKindsAreTheAddSequencesChoices)
{
    const CatalogueTable* t = c.find("モデル");
    ASSERT_NE(t, nullptr);
    const int codes[20] = {1, 2, 3, 4, 5, 11, 12, 31, 32, 51, 3, 2, 6, 7, 8, 9, 150, 151, 152, 153};
    ASSERT_EQ(t->rows.size(), 20u);
    for (int k = 0; k < 20; ++k) {
        const auto& r = t->rows[std::size_t(k)];
        EXPECT_EQ(r[0], std::to_string(k + 1));
        EXPECT_FALSE(r[1].empty()) << k;   // a list stops at the first empty name
        EXPECT_EQ(value("モデル", r[1].c_str(), "タイプ"), codes[k]) << k;
    }
    EXPECT_EQ(t->rows[1][1], "せん断モデル");
    EXPECT_EQ(t->rows[10][1], "床ブレース");
    EXPECT_EQ(t->rows[11][1], "床せん断要素");
}

// The wood shear panels' sizes and boards, the names the dialog matches.
TEST_F(Made, WoodPanelSizesAndBoardsAreTheDialogsNames)
{
    const std::vector<std::string> sizes = {
        "2'×6'版に釘ピッチ15cm", "2'×6'版に釘ピッチ7.5cm", "3'×2'版に釘ピッチ15cm", "3'×2'版に釘ピッチ7.5cm",
        "3'×3'版に釘ピッチ15cm", "3'×3'版に釘ピッチ7.5cm", "3'×6'版に釘ピッチ15cm", "3'×6'版に釘ピッチ7.5cm",
        "板0.4'×6'に釘2段",       "板0.6'×6'に釘2段",       "板1'×6'に釘2段"};
    const std::vector<std::string> boards = {
        "構造用合板(ラワン)(9mm)",   "構造用合板(ラワン)(12mm)",   "構造用合板(ラワン)(24mm)", "構造用合板(ベイマツ)(9mm)",
        "構造用合板(ベイマツ)(12mm)", "構造用合板(ベイマツ)(24mm)", "OSB(9.5mm)",              "石膏ボード(12mm)",
        "石膏ラスボード(12mm)",      "杉板(9mm)",                 "杉板(12mm)",               "杉板(27mm)"};
    for (const auto& [table, names] : {std::pair{"木造　パネル寸法", &sizes}, std::pair{"木造　パネル種類", &boards}}) {
        const CatalogueTable* t = c.find(table);
        ASSERT_NE(t, nullptr) << table;
        ASSERT_EQ(t->rows.size(), names->size()) << table;
        for (std::size_t k = 0; k < names->size(); ++k) {
            EXPECT_EQ(t->rows[k][0], std::to_string(k + 1));
            EXPECT_EQ(t->rows[k][1], (*names)[k]) << table << " " << k;
        }
    }
}

// A database made before the catalogues had their present columns: each
// read brings it up to the schema, and keeps what it holds. A row of its
// own stays as it is, its new cells empty; a row that is the schema's (same
// ID and name) gets its new cells; a catalogue with rows gets no more (a
// row deleted there stays deleted), an empty one and a missing one the
// schema's.
TEST(ReferenceDb, AnOlderDatabaseGainsColumnsAndRowsAndKeepsItsOwn)
{
    const fs::path dir = testkit::scratch();
    const std::string path = (dir / "vardo_db.sqlite").string();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const std::string mine = text::to_utf8("CREATE TABLE \"材料　鉄\" (\"ID\" INTEGER PRIMARY KEY, \"名称\" TEXT NOT NULL, "
                                           "\"E\" REAL, \"F\" REAL, \"G\" REAL, \"ポアソン比\" REAL, \"単位体積重量\" REAL);"
                                           "INSERT INTO \"材料　鉄\" VALUES (1, 'MINE', 1, 2, 3, 0.3, 77);"
                                           "INSERT INTO \"材料　鉄\" VALUES (3, 'SN490B', 20500, 32.5, 7900, 0.3, 77);"
                                           "INSERT INTO \"材料　鉄\" VALUES (9, 'OWN', 4, 5, 6, 0.3, 77);"
                                           "CREATE TABLE \"断面　鋼管\" (\"ID\" INTEGER PRIMARY KEY, \"名称\" TEXT NOT NULL, "
                                           "\"D\" REAL, \"t\" REAL, \"A\" REAL, \"I\" REAL, \"Z\" REAL);");
    ASSERT_EQ(sqlite3_exec(db, mine.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    Catalogues c;
    std::string message;
    for (int pass = 0; pass < 2; ++pass) {   // twice is harmless
        ASSERT_EQ(read_catalogues(path, c, message), 0) << message;
        EXPECT_EQ(c.source, path);
        ASSERT_EQ(c.tables.size(), catalogue_names().size());
        const CatalogueTable* t = c.find("材料　鉄");
        ASSERT_NE(t, nullptr);
        auto column = [&](const char* name) {
            for (std::size_t k = 0; k < t->columns.size(); ++k)
                if (t->columns[k] == name) return int(k);
            return -1;
        };
        const int e2 = column("E2_1"), f7 = column("F_7"), e = column("E");
        ASSERT_GE(e2, 0);
        ASSERT_GE(f7, 0);
        ASSERT_EQ(t->rows.size(), 3u);   // its own rows only
        EXPECT_EQ(t->rows[0][1], "MINE");
        EXPECT_EQ(t->rows[0][std::size_t(e)], "1.0");
        EXPECT_EQ(t->rows[0][std::size_t(e2)], "");   // not the schema's row: left without
        EXPECT_EQ(t->rows[1][1], "SN490B");            // the schema's own row, its new cells filled
        EXPECT_EQ(t->rows[1][std::size_t(e2)], "205.0");
        EXPECT_EQ(t->rows[1][std::size_t(f7)], "32.5");
        EXPECT_EQ(t->rows[2][1], "OWN");
        EXPECT_EQ(t->rows[2][std::size_t(f7)], "");
        EXPECT_EQ(c.find("モデル")->rows.size(), 20u);        // a catalogue it lacked
        EXPECT_EQ(c.find("断面　鋼管")->rows.size(), 12u);    // an empty one
    }
}

TEST(ReferenceDb, AFileThatIsNoDatabaseIsRefused)
{
    const fs::path dir = testkit::scratch();
    const fs::path path = dir / "vardo_db.sqlite";
    testkit::write_file(path, std::string(2048, 'x'));
    Catalogues c;
    std::string message;
    EXPECT_EQ(read_catalogues(path.string(), c, message), 1);
    // What is wrong and with which file.
    EXPECT_EQ(message, "!! 参照データベースのファイルが壊れているか、データベースではありません。\n" + path.string());
    EXPECT_TRUE(c.tables.empty());
    EXPECT_EQ(testkit::read_file(path), std::string(2048, 'x'));   // left as it was
}

// Where the folder cannot be written the catalogues come from the schema.
TEST(ReferenceDb, AnUnwritableFolderGivesEmptyCataloguesInMemory)
{
    const fs::path dir = testkit::scratch() / "missing" / "folder";
    Catalogues c;
    std::string message;
    ASSERT_EQ(read_catalogues((dir / "vardo_db.sqlite").string(), c, message), 0) << message;
    EXPECT_EQ(c.source, ":memory:");
    EXPECT_EQ(c.tables.size(), catalogue_names().size());
    EXPECT_FALSE(fs::exists(dir));
}

}  // namespace
