/*
 * Lets the user pick a member, position and fibre, loads the matching results into the window's
 * data and draws them. choose asks and hands over to show, which checks the choice, loads it and
 * sets scales and status. The data's subkind and the kept step then decide what draw paints, and
 * take_step moves that step along.
 */
#include "builderkit/app/ui/section_pane.h"

#include <algorithm>

#include "appkit/logic/section_mesh.h"
#include "platform/ui/asker.h"
#include "builderkit/app/logic/section_mesh.h"
#include "builderkit/app/logic/section_readers.h"
#include "builderkit/app/logic/section_window.h"

namespace sm::app {

bool SectionPane::choose(const SectionSources& s, int picture_size, std::string& status)
{
    int code = 0, count = 0;
    std::array<std::int32_t, 10> members{};
    READ_STBM_D_MEMBERS(result_case_of(s.session), code, count, members);
    if (code != 0) {
        ui::message_box(MSG_NO_SECTION_DATA);
        return false;
    }
    for (std::size_t k = 0; k < 9; ++k) choice_.members[k] = members[k];
    choice_.members[9] = 0;
    const int last = last_fibre_in_memory(s.fibreMemory);
    // The remembered value packs a 1-based member row and a fibre: 3012 gives row 2 (0-based) and
    // fibre 12. A value from 0 to 999 gives row -1.
    choice_.row = last / 1000 - 1;
    choice_.fibre = last % 1000;
    appkit::SectionChoiceForm form;
    form.short_always = true;
    appkit::CDig_sec dialog(choice_, form);
    if (dialog.do_modal() != ui::IDOK) return false;
    choice_ = dialog.choice();
    return show(choice_, count, s, picture_size, status);
}

bool SectionPane::show(const appkit::SectionChoice& c, int count, const SectionSources& s, int picture_size,
                       std::string& status)
{
    // A row outside the ten slots yields number 0 instead of an out-of-range read.
    const int member_number = c.row >= 0 && c.row < 10 ? c.members[static_cast<std::size_t>(c.row)] : 0;
    if (const char* refusal = section_choice_refusal(c.row, count, c.position, member_number, s.model)) {
        ui::message_box(refusal);
        return false;
    }
    const ResultTiming timing = result_timing(s.session);
    const auto say = [](const std::string& m) { ui::message_box(m); };
    const int d = std::clamp(c.display, 0, 3);
    int loaded = 0;
    if (d == 1 || d == 2) {
        loaded = LoadFibreStress(s.session, s.data, c.row + 1, c.position + 1, d, c.fibre, timing, say);
        // One remembered entry is used up by each fibre load, even a failed one. pop_back on an
        // empty vector is undefined, hence the test.
        if (!s.fibreMemory.empty()) s.fibreMemory.pop_back();
    } else {
        loaded = LoadSectionStress(s.session, s.data, c.row + 1, c.position + 1, d, c.fibre, timing, say);
    }
    // Reset before the result is tested, so a step of the previous section never carries over to a
    // new or failed load.
    step_ = -1;
    if (loaded != 0) {
        ui::message_box(MSG_NO_SECTION_DATA);
        return false;
    }
    s.data.arrowScale = s.magnifications.sectionStress;
    s.data.displacementScale = s.magnifications.sectionStrain;
    if (d == 3) SetSectionView(s.data, s.eye, s.target, picture_size);
    status = section_status_text(d == 1 || d == 2 ? 32 : 33, member_number, c.position, c.fibre);
    return true;
}

void SectionPane::draw(appkit::Canvas& c, SectionWindowData& w, int width, int height) const
{
    if (w.subkind == 1 || w.subkind == 2) {
        DrawFibreHistory(c, w, 0, 0, width, height);
        return;
    }
    appkit::fill_section_background(c, 0, 0, width, height, 1);
    if (w.history.empty()) return;   // no section loaded, or its load failed
    // Step 50 with inverseDt 100 gives t = 0.5; a zero inverseDt gives 0 instead of a division by
    // zero.
    const float t = w.inverseDt > 0.0f ? static_cast<float>(step_) / w.inverseDt : 0.0f;
    if (w.subkind == 0) {
        if (step_ < 0) DrawFibreStressMap(c, w, 0, 0, width, height);
        else DrawFibreStressMapAtTime(c, w, 0, 0, width, height, t);
    } else if (w.subkind == 3) {
        if (step_ < 0) DrawFibreMeshByShape(c, w, width, height);
        else DrawFibreMeshByShapeAtTime(c, w, width, height, t);
    }
}

bool SectionPane::take_step(const SectionWindowData& w, std::intptr_t step)
{
    if (w.history.empty() || (w.subkind != 0 && w.subkind != 3) || step < 0) return false;
    // Clamped while still intptr_t, so a huge step cannot wrap when narrowed to int. Step 0 draws
    // the picture at t = 0, unlike -1, which draws the set-up picture.
    step_ = static_cast<int>(std::min<std::intptr_t>(step, w.steps));
    return true;
}

}  // namespace sm::app
