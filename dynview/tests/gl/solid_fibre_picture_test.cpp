// The fibre picture inside see-through solids under an X display
// (xvfb-run), through the program's own commands, step files and progress
// dialog: a case whose fibre stress file the analysis writer writes here,
// its first member made a fibre member of a reinforced rectangle; turning
// the picture on loads the file and colours the member's cells by the
// stresses of the clock's step.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QImage>

#include "dynview/tests/ui/example_results.h"
#include "dynview/ui/commands.h"
#include "dynview/ui/dynview_view.h"
#include "dynview/ui/solid_window.h"
#include "platform/recio/recio.h"
#include "platform/ui/glview.h"
#include "platform/ui/tests/ui_test_app.h"
#include "structure/output/member_records.h"
#include "structure/output/result_slots.h"

namespace {

using namespace dynview;
using namespace dynview_test;

constexpr int ROW = 20;   // fibre values per stored step

bool have_display()
{
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

// Stress of fibre j (0-based) at stored step k: swinging from tension to
// compression, so that cells take many colours.
float stress_at(int k, int j) { return (j % 2 == 0 ? 1.0f : -1.0f) * float(10 * (k % 10) + j); }

void write_stress_file(const fs::path& path, int steps)
{
    std::array<std::int32_t, 29> flags{}, units{};
    flags[std::size_t(dyn::SLOT_AVE - 1)] = 1;
    units[std::size_t(dyn::SLOT_AVE - 1)] = 78;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.form = recio::Form::Unformatted;
    o.access = recio::Access::Write;
    recio::open(78, path.string(), o);
    const Vec1<const std::int32_t> f(flags.data(), 29), u(units.data(), 29);
    dyn::WRITE_FIBRE_HEADERS(f, u, 1, 0, 0);
    std::vector<float> row(ROW);
    for (int k = 0; k < steps; ++k) {
        for (int j = 0; j < ROW; ++j) row[std::size_t(j)] = stress_at(k, j);
        dyn::WRITE_FIBRE_STEP(dyn::SLOT_AVE, Vec1<const float>(row), f, u);
    }
    recio::close(78);
}

// Member 1 a fibre member (type 11) of two rectangle sections of 2 x 3
// concrete cells and 2 bars, its values first in each row.
void make_fibre_member(DynResultStore& s)
{
    auto& model = s.model;
    const int e = model.member_element(1);
    ASSERT_GE(e, 1);
    dyn::disp::FibreSectionDisplay r{};
    r[0] = 8, r[1] = 4, r[3] = 2, r[4] = 3, r[5] = 2, r[6] = 40.0f, r[7] = 60.0f;
    model.fibre_sections = {r};
    model.element_model_type(std::size_t(e)) = 11;
    model.element_section_no(std::size_t(e)) = 1;
    model.section_refs(1, std::size_t(e)) = 1;
    model.section_refs(2, std::size_t(e)) = 1;
    model.member_output(1) = 0;
    s.fibre.fibre_part_values.assign(8, {0.0f, 0.0f, 0.0f});
    s.fibre.fibre_part_values[6][0] = s.fibre.fibre_part_values[7][0] = 4.0f;
    s.fibre.fibre_part_limits.assign(8, {100.0f, 100.0f});
    s.fibre.fibre_part_total = 8;
    s.member_fibre_offset = Matrix1<std::int32_t>(4, std::size_t(s.member_count), 0);
    s.member_fibre_offset(4, 1) = 1;
    s.fibre_result_total = ROW;
    s.stress_output_17 = 1;
    s.stress_output_19 = 0;
}

TEST(SolidFibrePicture, CellsOfTheStepAppearInsideTheSeeThroughMember)
{
    if (!have_display()) GTEST_SKIP() << "no X display (run under xvfb-run)";
    const fs::path dir = case_copy("fibre-picture");
    let_results_be_read(dir / "frame3.ctl", {"||ave_d ||"});
    int steps = 0;
    {
        CaseProgram first(dir);
        steps = first.program.store.stored_step_count;
    }
    ASSERT_GT(steps, 3);
    write_stress_file(dir / "strf_d.dat", steps);

    CaseProgram c(dir);
    make_fibre_member(c.program.store);
    c.frame->resize(900, 640);
    c.frame->show();
    ui::ScriptedAsker script;
    CDynviewView* v = open_new_window(c.program);
    c.frame->activate(v);
    script.answer_dialog(let_it_load);
    ASSERT_TRUE(c.frame->run_command(ID_STRUCTURE_WINDOW));
    c.program.clock.current_step = 3;
    ASSERT_TRUE(c.frame->run_command(ID_WIRE_TO_SOLID));
    ASSERT_TRUE(c.frame->run_command(ID_SEE_THROUGH));
    ASSERT_NE(v->surface(), nullptr);
    const auto settle = [&] {
        const int before = v->solid->surface->paints();
        v->invalidate();
        ui_test::pump_until([&] { return v->solid->surface->paints() > before; }, 2000);
        ui_test::pump_for(30);
    };
    settle();
    const QImage plain = v->surface()->read_frame();

    script.answer_dialog(let_it_load);
    ASSERT_TRUE(c.frame->run_command(ID_FIBRE_STRESSES));
    EXPECT_TRUE(script.messages().empty());
    ASSERT_TRUE(c.program.solid.fibre_stresses_loaded);
    EXPECT_EQ(v->solid->fibre_in_solid, 1);
    settle();
    const QImage coloured = v->surface()->read_frame();
    // The member's cells read the row of the clock's step (step 3: stored step 2).
    const SolidMemberInput& m = v->solid->surface->frame().members()[0];
    ASSERT_FALSE(m.interior.cell_values.empty());
    EXPECT_EQ(m.interior.cell_values[0], stress_at(2, 0));
    EXPECT_EQ(m.interior.cell_values[1], stress_at(2, 1));
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x) changed += plain.pixel(x, y) != coloured.pixel(x, y);
    EXPECT_GT(changed, 20);
}

}  // namespace
