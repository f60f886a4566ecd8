// The element model dialogs over a staged element, driven by the scripted
// asker: the shear model's cells by type and its values, the truss model's
// section values shown and staged exactly, and the rubber bearing's worked
// example recomputed here from the bearing formulas, its skeletons and the
// element values OK writes.
#include <gtest/gtest.h>

#include <cstdio>

#include <QAbstractItemDelegate>
#include <QComboBox>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <cmath>
#include <numbers>
#include <string>

#include "modelwork/app/ui/members/element_model_dialogs.h"
#include "platform/ui/asker.h"
#include "platform/ui/tests/ui_test_app.h"

namespace {

using namespace mw::members_ui;

// Text that does not parse becomes NaN, which fails every EXPECT_NEAR, so an empty or malformed
// field cannot pass as 0.
double number(const ui::Dialog& d, int id) { return ui::parse_real(d.text(id)).value_or(NAN); }

// ------------------------------------------------------------ shear

TEST(ShearModelDialog, BilinearInZReachesTheStagedElement)
{
    // The order of typing matters here: a change of type or direction resets the value cells, so
    // the figures meant for the element are typed last.
    CShear_Model dlg;
    mw::ElementStaging staged;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(IDC_SHEAR_NUMBER), "8");
        ui::Grid g = d.grid_view(IDC_SHEAR_GRID);
        g.set_text(1, 10, "77");                  // AKU typed before the type
        g.set_text(1, 0, "3点折れ点のS字型スリップモデル");
        EXPECT_EQ(g.text(1, 10), "77");           // kept by the three-break slip
        EXPECT_EQ(g.text(1, 11), "0");
        // A type change empties the cells the new type needs and writes "0" in those it does not
        // use. The zeros let the check for empty cells pass without the user filling in columns
        // that have no meaning for the type.
        g.set_text(1, 0, "バイリニア");
        EXPECT_EQ(g.text(1, 10), "");             // emptied by any other type
        EXPECT_EQ(g.text(1, 5), "0");
        // These ones are only there to be lost: if the direction change below failed to reset the
        // cells, column 3 would still read "1".
        for (int c : {2, 3, 4, 7, 8}) g.set_text(1, c, "1");
        g.set_text(1, 1, "z軸方向");               // the direction resets the cells again
        EXPECT_EQ(g.text(1, 3), "");
        // The index is the grid column. nullptr marks the type and direction and the cells the
        // bilinear type leaves at "0", which the loop must not touch.
        const char* cells[15] = {nullptr, nullptr, "10", "5", "3", nullptr, nullptr, "100", "200",
                                 nullptr, "1000", nullptr, "1", "2", "3"};
        for (int c = 2; c < 15; ++c)
            if (cells[c]) g.set_text(1, c, cells[c]);
        EXPECT_TRUE(d.control(1000)->isVisibleTo(&d));
        EXPECT_FALSE(d.control(1061)->isVisibleTo(&d));
        d.set_text(IDC_SHEAR_CODE, "S1");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    ASSERT_EQ(dlg.ShowFor(staged, 7), ui::IDOK);
    EXPECT_EQ(staged.e[1], 5.0f);
    EXPECT_EQ(staged.e[2], 5.0f);
    EXPECT_EQ(staged.e[3], 100.0f);
    EXPECT_EQ(staged.e[4], 100.0f);
    EXPECT_EQ(staged.e[5], 1000.0f);
    EXPECT_EQ(staged.e[12], 3.0f);
    EXPECT_EQ(staged.ntype, 34);
    // The dialog puts one letter ahead of the typed code, so S1 becomes AS1. That letter counts
    // towards the label's 8 bytes.
    EXPECT_EQ(staged.label, "AS1");
    EXPECT_EQ(staged.kei, 0);
    // Types count from 1 in the order of the list, so the bilinear, at list index 3, is type 4.
    EXPECT_EQ(dlg.hysteresis_type(), 4);
}

// Each OK meets one fault more advanced than the last, which fixes the order of the checks: code
// present, cells filled, cells numeric, direction known, label short enough.
TEST(ShearModelDialog, RefusalsStayOpenAndCancelWritesNothing)
{
    CShear_Model dlg;
    mw::ElementStaging staged;
    staged.ntype = 99;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(ui::IDOK);                          // no code: the static text, no box
        EXPECT_TRUE(d.control(IDC_CODE_REQUIRED)->isVisibleTo(&d));
        d.set_text(IDC_SHEAR_CODE, "K");
        d.press(ui::IDOK);                          // empty cells
        ui::Grid g = d.grid_view(IDC_SHEAR_GRID);
        g.set_text(1, 0, "S字型スリップモデル");
        g.set_text(1, 1, "y軸方向");
        // These are the columns the S-shaped slip needs; the others were set to "0" when the type
        // was chosen. The same eight are typed again after each direction change, because the
        // reset would otherwise bring back the message for empty cells.
        for (int c : {2, 3, 4, 7, 10, 12, 13, 14}) g.set_text(1, c, "1");
        EXPECT_EQ(g.text(1, 8), "0");               // no Q_2 for the S slip
        // The cell is filled, so it passes the first check, but two decimal points keep it from
        // being read as a number.
        g.set_text(1, 4, "1.5.2");
        d.press(ui::IDOK);                          // not a number
        g.set_text(1, 4, "2");
        g.set_text(1, 1, "x");                      // a list change empties the cells again
        for (int c : {2, 3, 4, 7, 10, 12, 13, 14}) g.set_text(1, c, "1");
        d.press(ui::IDOK);                          // no such direction
        g.set_text(1, 1, "y軸方向");
        for (int c : {2, 3, 4, 7, 10, 12, 13, 14}) g.set_text(1, c, "1");
        // Eight characters plus the letter put in front make 9 bytes, one over the limit; seven is
        // the longest code that fits.
        d.set_text(IDC_SHEAR_CODE, "12345678");
        d.press(ui::IDOK);                          // the label would pass 8 bytes
        EXPECT_FALSE(d.ended());
        return int(ui::IDCANCEL);
    });
    // Five OKs are refused but only four boxes are answered, since the missing code shows a text
    // in the dialog.
    for (int k = 0; k < 4; ++k) script.answer(ui::IDOK);
    EXPECT_EQ(dlg.ShowFor(staged, 0), ui::IDCANCEL);
    const std::vector<std::string> said = script.messages();
    ASSERT_EQ(said.size(), 4u);
    EXPECT_EQ(said[0], "!! パラメータが全てセットされていません。再度確認して下さい。");
    EXPECT_EQ(said[1], "!! 数値でないパラメータがあります。再度確認して下さい。");
    EXPECT_EQ(said[2], "!! 軸方向が不適切です。一覧から選択して下さい。");
    EXPECT_EQ(said[3], "!! 符号が長すぎます。7文字（半角）以内で入力して下さい。");
    // Entry 0 of shown() is the dialog itself, so entry 1 is the first message box.
    EXPECT_EQ(script.shown()[1].caption, "VARDO");
    // The 99 staged at the start is still there, which shows that no refused OK wrote a part of
    // its values.
    EXPECT_EQ(staged.ntype, 99);
    EXPECT_TRUE(staged.label.empty());
}

TEST(ShearModelDialog, TypeColumnEditsThroughItsList)
{
    // The editor a user gets in column 0 is the list of the six types, and
    // choosing one runs the close-up: the bilinear's unused cells read "0".
    CShear_Model dlg;
    mw::ElementStaging staged;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        QTableWidget* w = d.grid_view(IDC_SHEAR_GRID).widget();
        QAbstractItemDelegate* delegate = w->itemDelegate();
        QStyleOptionViewItem option;
        const QModelIndex type_cell = w->model()->index(1, 0);
        // The delegate is called directly, as the table would on editing the cell. The editor is
        // then owned by the test and must be deleted by hand.
        QWidget* editor = delegate->createEditor(w->viewport(), option, type_cell);
        auto* box = qobject_cast<QComboBox*>(editor);
        EXPECT_NE(box, nullptr);
        // EXPECT_NE records a failure but goes on, so the pointer is tested again before use.
        if (box) {
            EXPECT_EQ(box->count(), 6);
            box->setCurrentIndex(3);
            // Setting the box's index alone does not change the grid; this call copies the choice
            // into the cell, and that change runs the reset which puts "0" in column 9.
            delegate->setModelData(box, w->model(), type_cell);
        }
        delete editor;
        EXPECT_EQ(d.grid_view(IDC_SHEAR_GRID).text(1, 0), "バイリニア");
        EXPECT_EQ(d.grid_view(IDC_SHEAR_GRID).text(1, 9), "0");
        QWidget* plain = delegate->createEditor(w->viewport(), option, w->model()->index(1, 2));
        EXPECT_EQ(qobject_cast<QComboBox*>(plain), nullptr);   // values are typed
        delete plain;
        return int(ui::IDCANCEL);
    });
    EXPECT_EQ(dlg.ShowFor(staged, 0), ui::IDCANCEL);
    // The type follows the cell as it is edited and survives the cancel, although nothing was
    // staged.
    EXPECT_EQ(dlg.hysteresis_type(), 4);
}

// ------------------------------------------------------------ truss

TEST(TrussModelDialog, SectionValuesShownAndStagedExactly)
{
    // The fractions are chosen so that any rounding shows: the values must reach the grid and come
    // back to the element exactly.
    CTruss_Model dlg;
    mw::ElementStaging staged;
    staged.e[2] = 12.5f;
    staged.e[3] = 1234.6f;     // "%.f" would show 1235
    staged.label = "H-200";
    const TrussSection section{20500.0f, 205.0f, 23.5f, 5000.25f};
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        EXPECT_EQ(d.text(IDC_TRUSS_NUMBER), "4");
        ui::Grid g = d.grid_view(IDC_TRUSS_GRID);
        EXPECT_EQ(g.text(1, 1), "20500");
        EXPECT_EQ(g.text(1, 3), "12.5");
        EXPECT_EQ(g.text(1, 4), "1234.6");
        EXPECT_EQ(g.text(1, 5), "23.5");
        EXPECT_EQ(g.text(1, 12), "0");
        d.press(IDC_TRUSS_STRONG);
        // Strong shows the section's second moment, 5000.25, and weak the one staged in e[3],
        // 1234.6. Each press rewrites the cell from its source, so the 17 typed in between is lost
        // and does not reach the element.
        EXPECT_EQ(g.text(1, 4), "5000.25");
        g.set_text(1, 4, "17");
        d.press(IDC_TRUSS_WEAK);
        EXPECT_EQ(g.text(1, 4), "1234.6");
        d.press(ui::IDOK);                      // no model chosen
        g.set_text(1, 0, "論文から提案されたモデル");
        g.set_text(1, 8, "3");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    script.answer(ui::IDOK);
    ASSERT_EQ(dlg.ShowForSection(1, staged, section, 3), ui::IDOK);
    EXPECT_EQ(script.messages(), std::vector<std::string>{"!! パラメータが全てセットされていません。再度確認して下さい。"});
    EXPECT_EQ(staged.e[3], 1234.6f);
    EXPECT_EQ(staged.e[0], 20500.0f);
    // The value typed in column 8 lands in e[7]; columns 1 and 4 likewise go one index lower, to
    // e[0] and e[3].
    EXPECT_EQ(staged.e[7], 3.0f);
    EXPECT_EQ(staged.e[12], 0.0f);
    EXPECT_EQ(staged.ntype, 2);
    EXPECT_EQ(staged.label, "H-200");
}

// ------------------------------------------------------------ bearing

// The worked bearing by the laminated-rubber formulas, in double precision.
struct Bearing {
    // Every field is worked from the inputs or from fields before it, so the assignments below
    // must keep their order.
    double a, i, s1, s2, e0, ec, er, ecb, erb, krc, ks, pcr, k0;
};
Bearing worked_bearing()
{
    // d, tr, ntr and h repeat the texts typed by type_worked_bearing, and g is the value the
    // dialog shows on opening. A change in one place needs the same change in the other.
    const double pi = std::numbers::pi, d = 100, tr = 0.5, ntr = 20, h = 30, g = 0.392, eb = 1200, kappa = 0.85;
    Bearing b{};
    b.a = pi * d * d / 4;
    b.i = pi * std::pow(d / 2, 4) / 4;
    // The shape factors are 100 / (4 · 0.5) = 50 and 100 / 20 = 5.
    b.s1 = d / (4 * tr);
    b.s2 = d / ntr;
    b.e0 = 3 * g;
    // With s1 = 50 the bracket is 1 + 2 · 0.85 · 2500 = 4251, and times 1.176 that gives 4999.18.
    b.ec = b.e0 * (1 + 2 * kappa * b.s1 * b.s1);
    // The fraction is written 2.0 / 3.0 because 2 / 3 in integers is 0 and would drop the whole
    // second term.
    b.er = b.e0 * (1 + 2.0 / 3.0 * kappa * b.s1 * b.s1);
    // The two moduli act in series, so the result lies below the smaller one: 4999.18 · 1200 /
    // 6199.18 is 967.71 N/mm2, or 96.771 kN/cm2.
    b.ecb = 0.1 * b.ec * eb / (b.ec + eb);     // N/mm2 to kN/cm2
    b.erb = 0.1 * b.er * eb / (b.er + eb);
    b.krc = b.erb * b.i * h / ntr;
    b.ks = 0.1 * g * b.a * h / ntr;
    // With these figures the root is about 220.9, and 219.9 · 0.5 · 461.8 gives the buckling load
    // of about 50779 that the last test goes beyond.
    b.pcr = (std::sqrt(4 * pi * pi * b.krc / (b.ks * h * h) + 1) - 1) * 0.5 * b.ks;   // Haringx
    // The height put into ks cancels here, leaving 0.1 · 0.392 · 7853.98 / 20 = 15.394.
    b.k0 = b.ks / h;
    return b;
}

void type_worked_bearing(ui::Dialog& d)
{
    // With no axial load the horizontal stiffness is not reduced, which is why the first test
    // expects Kh to equal K0.
    const std::pair<int, const char*> in[] = {{IDC_Q_D, "100"}, {IDC_Q_DI, "0"}, {IDC_Q_TR, "0.5"},
                                              {IDC_Q_NTR, "20"}, {IDC_Q_H, "30"}, {IDC_Q_P, "0"}};
    for (const auto& [id, text] : in) d.set_text(id, text);
}

TEST(RubberBearingDialog, WorkedBearingAndNaturalRubber)
{
    const Bearing b = worked_bearing();
    // The figures of the worked example, as a check on the formulas above.
    EXPECT_NEAR(b.a, 7853.98, 0.01);
    EXPECT_NEAR(b.ec, 4999.18, 0.01);
    EXPECT_NEAR(b.ecb, 96.771, 0.001);
    EXPECT_NEAR(b.pcr, 50779, 1);
    EXPECT_NEAR(b.k0, 15.394, 0.001);

    // An empty table leaves the list of sets with only its "no change" entry.
    mw::IsolationTable none;
    CQuake_Model dlg(none);
    mw::ElementStaging staged;
    ui::ScriptedAsker script;
    script.answer_dialog([&b](ui::Dialog& d) {
        EXPECT_EQ(d.text(IDC_QUAKE_SETS), "変更要素なし　");
        EXPECT_EQ(d.text(IDC_Q_G), "0.392");
        // This is refused with the one message the test expects; the same press is accepted once
        // the calculation has been run.
        d.press(IDC_QUAKE_APPLY);               // before the calculation
        type_worked_bearing(d);
        d.press(IDC_QUAKE_CALC);
        const std::pair<int, double> want[] = {
            {IDC_Q_A, b.a}, {IDC_Q_I, b.i}, {IDC_Q_S1, b.s1}, {IDC_Q_S2, b.s2}, {IDC_Q_E0, b.e0},
            {IDC_Q_EC, b.ec}, {IDC_Q_ER, b.er}, {IDC_Q_ECB, b.ecb}, {IDC_Q_ERB, b.erb}, {IDC_Q_KRC, b.krc},
            {IDC_Q_KS, b.ks}, {IDC_Q_PCR, b.pcr}, {IDC_Q_K0, b.k0}, {IDC_Q_KH, b.k0}};
        for (const auto& [id, v] : want) EXPECT_NEAR(number(d, id), v, 2e-5 * v) << id;   // single precision
        // Natural rubber without a damper: K1 = K2 = Kh, Qy = Qd (0 too).
        d.set_text(IDC_Q_M, "2");
        d.press(IDC_QUAKE_APPLY);
        ui::Grid g = d.grid_view(IDC_QUAKE_GRID);
        // Kh is read back from the dialog and multiplied in single precision, like the value
        // behind the cell, so the two texts can be compared exactly. Two bearings of about 15.394
        // give about 30.788.
        const double kh = number(d, IDC_Q_KH);
        // The cells are written with four decimals.
        char want_k1[32];
        std::snprintf(want_k1, sizeof want_k1, "%.4f", double(2.0f * static_cast<float>(kh)));
        EXPECT_EQ(g.text(1, 2), want_k1);
        EXPECT_EQ(g.text(1, 2), g.text(1, 4));
        EXPECT_EQ(g.text(1, 5), "0.0000");
        EXPECT_EQ(g.text(1, 6), "1.0000");
        EXPECT_NEAR(ui::parse_real(g.text(1, 1)).value_or(0), b.ecb, 2e-5 * b.ecb);
        g.set_text(1, 0, "バイリニア");
        d.set_text(IDC_QUAKE_CODE, "B1");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    script.answer(ui::IDOK);
    ASSERT_EQ(dlg.ShowFor(staged, 0), ui::IDOK);
    EXPECT_EQ(script.messages(), std::vector<std::string>{"!! 先に計算ボタンを押してください。"});
    EXPECT_EQ(staged.ntype, 1);
    EXPECT_EQ(staged.label, "MB1");
    EXPECT_NEAR(staged.e[1], 2 * b.k0, 2e-5 * b.k0);
    EXPECT_EQ(staged.e[1], staged.e[3]);
    EXPECT_EQ(staged.e[5], 1.0f);     // no property set: the first
    EXPECT_EQ(staged.e[6], 30.0f);
    EXPECT_EQ(staged.e[7], 100.0f);
    EXPECT_EQ(staged.e[10], 1.0f);
}

// Expected figures: kh = 0.06 · 7853.98 / 20 = 23.56, k2 = 0.6 · 23.56 = 14.14, k1 about 58.06 and
// qy about 249.2. The k1 formula needs 2u greater than π · heq; here 0.8 against 0.628.
TEST(RubberBearingDialog, HighDampingSetReplacesKhAndGivesItsSkeleton)
{
    // Set 1 a steel bar (kind 1), set 2 high-damping rubber whose three
    // properties are constants up to strain 1: Geq 0.06, heq 0.2, u 0.4;
    // set 3 covers strains below 0.1 only.
    mw::IsolationTable sets;
    sets.n = 3;
    sets.element[0].type = 1;
    sets.element[0].subtitle = "bar";
    mw::IsolationElement& hdr = sets.element[1];
    hdr.type = 11;
    hdr.subtitle = "HDR";
    hdr.rows = 3;
    // The first value in the braces is the strain up to which the row holds, the second the
    // constant. The rows must stay in the order Geq, heq, u.
    hdr.row[0] = {1, {1.0f, 0.06f, 0, 0, 0, 0, 0}};
    hdr.row[1] = {1, {1.0f, 0.2f, 0, 0, 0, 0, 0}};
    hdr.row[2] = {1, {1.0f, 0.4f, 0, 0, 0, 0, 0}};
    sets.element[2] = hdr;
    // Only the strain limit is lowered, so the refusal of set 3 can come from its range and from
    // nothing else.
    for (auto& r : sets.element[2].row) r.values[0] = 0.1f;
    const Bearing b = worked_bearing();
    // Total rubber thickness is 20, so at strain 1 the displacement is 20 as well and qm = kh ·
    // 20.
    const double kh = 0.06 * b.a / 20, qm = kh * 20, u = 0.4, heq = 0.2, pi = std::numbers::pi;
    const double k2 = (1 - u) * kh, k1 = (2 * u - (1 - u) * pi * heq) * kh / (2 * u - pi * heq);
    const double qy = u * qm * k1 / (k1 - k2);

    CQuake_Model dlg(sets);
    mw::ElementStaging staged;
    ui::ScriptedAsker script;
    script.answer_dialog([&](ui::Dialog& d) {
        // The steel bar is not offered: list index 1 is set 2 and index 2 is set 3. A refused
        // choice returns to index 0, so the list does not show a set that was not applied.
        d.set_combo_index(IDC_QUAKE_SETS, 1);   // before the calculation: refused, put back
        EXPECT_EQ(d.combo_index(IDC_QUAKE_SETS), 0);
        type_worked_bearing(d);
        d.press(IDC_QUAKE_CALC);
        d.set_combo_index(IDC_QUAKE_SETS, 2);   // past its last strain row: refused
        EXPECT_EQ(d.combo_index(IDC_QUAKE_SETS), 0);
        d.set_combo_index(IDC_QUAKE_SETS, 1);
        EXPECT_EQ(d.checked(IDC_QUAKE_HIGH_DAMPING), 1);
        // The set's Geq replaces the typed shear modulus, so Kh rises from 15.39 to 23.56.
        EXPECT_NEAR(number(d, IDC_Q_KH), kh, 2e-5 * kh);
        EXPECT_NEAR(number(d, IDC_Q_QU), u * qm, 2e-5 * qm);
        d.press(IDC_QUAKE_APPLY);
        EXPECT_NEAR(number(d, IDC_Q_U), u, 1e-6);
        ui::Grid g = d.grid_view(IDC_QUAKE_GRID);
        // The tolerance is wider than for the fields above, since these cells carry four decimals
        // and k1 comes from differences that magnify single-precision error.
        EXPECT_NEAR(ui::parse_real(g.text(1, 2)).value_or(0), k1, 1e-4 * k1);
        EXPECT_NEAR(ui::parse_real(g.text(1, 4)).value_or(0), k2, 1e-4 * k2);
        EXPECT_NEAR(ui::parse_real(g.text(1, 5)).value_or(0), qy, 1e-4 * qy);
        g.set_text(1, 0, "修正バイリニア");
        d.set_text(IDC_QUAKE_CODE, "H");
        d.press(ui::IDOK);
        return int(ui::IDCANCEL);
    });
    script.answer(ui::IDOK);
    script.answer(ui::IDOK);
    ASSERT_EQ(dlg.ShowFor(staged, 0), ui::IDOK);
    const std::vector<std::string> said = script.messages();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0], "!! 先に免震ゴムデータを設定し、「免震ゴム剛性等計算」ボタンを押してください。");
    EXPECT_EQ(said[1], "!! 設計ひずみが特性値の適用範囲を超えています。");
    EXPECT_EQ(staged.ntype, 2);
    // The number staged is the set's place in the table, not its index in the list, which was 1.
    EXPECT_EQ(staged.e[5], 2.0f);      // the second set
    EXPECT_EQ(staged.e[10], 20.0f);    // ntr, whatever ANP holds
    EXPECT_EQ(staged.e[8], 0.0f);
}

TEST(RubberBearingDialog, BucklingAndMissingInputsRefused)
{
    mw::IsolationTable none;
    CQuake_Model dlg(none);
    mw::ElementStaging staged;
    ui::ScriptedAsker script;
    script.answer_dialog([](ui::Dialog& d) {
        d.press(IDC_QUAKE_CALC);               // no diameter
        type_worked_bearing(d);
        // 60000 exceeds the buckling load of about 50779, so the calculation is refused although
        // all the dimensions are valid.
        d.set_text(IDC_Q_P, "60000");          // above Pcr
        d.press(IDC_QUAKE_CALC);
        return int(ui::IDCANCEL);
    });
    script.answer(ui::IDOK);
    script.answer(ui::IDOK);
    EXPECT_EQ(dlg.ShowFor(staged, 0), ui::IDCANCEL);
    const std::vector<std::string> said = script.messages();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0], "!! 免震ゴムの直径が設定されていません。設定して下さい。");
    EXPECT_EQ(said[1], "!! 想定軸力が座屈荷重を超えています。");
    EXPECT_EQ(staged.ntype, 0);
}

}  // namespace
