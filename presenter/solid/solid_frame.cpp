// presenter/solid/solid_frame.cpp, namespace dynview
#include "presenter/solid/solid_frame.h"

#include <algorithm>
#include <cmath>

namespace dynview {

namespace {

// Node numbers are 1-based; one outside the table, or a table without three rows, gives the
// origin.
Point3 node_of(const dyn::disp::DisplayModel& m, int k)
{
    if (k < 1 || k > int(m.node_xyz.cols()) || m.node_xyz.rows() != 3) return {};
    return {m.node_xyz(1, std::size_t(k)), m.node_xyz(2, std::size_t(k)), m.node_xyz(3, std::size_t(k))};
}

Point3 values_of(std::span<const float> values, int k)
{
    // Node 2 reads values 3 ... 5. For k = 0 the unsigned offset wraps round, and at + 3 comes
    // back to 0 and would pass the size test, so the k < 1 test is what stops it.
    const std::size_t at = 3 * std::size_t(k - 1);
    if (k < 1 || at + 3 > values.size()) return {};
    return {values[at], values[at + 1], values[at + 2]};
}

int display_word(const dyn::disp::DisplayModel& m, int row, int member)
{
    // A missing row or column reads as 0, and gather takes a 0 in row 1 for an ordinary member, so
    // a model without display words still draws its members.
    if (m.element_display.rows() < std::size_t(row) || member > int(m.element_display.cols())) return 0;
    return m.element_display(std::size_t(row), std::size_t(member));
}

}  // namespace

SolidModelSource solid_source_of(const DynResultStore& store)
{
    SolidModelSource s;
    s.model = &store.model;
    s.member_fibre_offset = &store.member_fibre_offset;
    s.fibre_part_values = store.fibre.fibre_part_values;
    s.fibre_part_limits = store.fibre.fibre_part_limits;
    const auto& kinds = store.arbitrary.arbitrary_model_kinds;
    const auto& lengths = store.arbitrary.arbitrary_model_fractions;
    // Flattens the two-level arrays, taken as one contiguous block: with rows of 100, entry [2][5]
    // lies at 205.
    s.arbitrary_kinds = std::span<const std::int32_t>(kinds[0].data(), kinds.size() * kinds[0].size());
    s.arbitrary_lengths = std::span<const float>(lengths[0].data(), lengths.size() * lengths[0].size());
    s.fibre_output_kind = store.stress_output_17;
    s.item_output_flag = store.stress_output_19;
    s.arbitrary_fibre_max = store.arbitrary_fibre_max;
    return s;
}

// Rebuilds the whole scene from the request. The scene keeps spans and pointers into this object's
// vectors, the model and the request's step data, so those must stay alive and unchanged until
// drawing is done, and a new gather is needed after any of them changes. r.view is dereferenced
// without a test and must be set.
void SolidFrame::gather(const SolidModelSource& source, const SolidFrameRequest& r)
{
    static const dyn::disp::StaticDisplayModel empty_model;
    const dyn::disp::StaticDisplayModel& full = source.model ? *source.model : empty_model;
    const dyn::disp::DisplayModel& model = full;
    members_.clear();
    walls_.clear();
    groups_.clear();
    openings_.clear();
    slabs_.clear();
    joints_ = r.joints;

    // The kit's rules name each member's solid; only the drawing sections
    // of its settings are read, and the members' records point into them
    // until the next gather.
    if (r.sections) shape_settings_.table.section_draw_settings = *r.sections;
    const appkit::DisplaySnapshot none;
    const appkit::SolidScene shapes{model, shape_settings_, *r.view, r.target, r.fit_scale, none, 1.0f,
                                    appkit::device_kinds_of(model), r.rules};

    // A step without node values counts as undeformed: the curved drawing and the plastic zones
    // are dropped with it.
    const bool moved = r.step > 0 && !r.node_values.empty();
    const int last = std::min<int>(model.display_member_count, int(model.member_nodes.cols()));
    // One slot per member number, sized before the loop, because m.record may point into a slot
    // and a later growth of the vector would leave that span dangling.
    own_records_.assign(std::size_t(std::max(0, last)), {});
    members_.reserve(std::size_t(std::max(0, last)));
    for (int i = 1; i <= last; ++i) {
        if (!on_cut(r.cut, i)) continue;
        // The wire picture's group rule, so that both pictures of a window
        // show the same members.
        if (r.groups && r.groups->group_display != 0 && !appkit::member_considered(model, *r.groups, i)) continue;
        const int a = model.member_nodes(1, std::size_t(i)), b = model.member_nodes(2, std::size_t(i));
        // Row 1 decides the kind: 1 is a wall, 0 an ordinary member, and the test further down
        // skips other values.
        if (display_word(model, 1, i) == 1) {
            WallInput w;
            for (int k = 0; k < 4; ++k) w.corners[std::size_t(k)] = display_word(model, 2 + k, i);
            for (std::size_t k = 0; k < 9 && i <= int(model.member_axis_matrix.cols()); ++k)
                w.axes[k] = model.member_axis_matrix(k + 1, std::size_t(i));
            w.opening_group = display_word(model, 6, i);
            w.end_i = a;
            w.end_j = b;
            // A wall marks the plastic states of its element's positions.
            const int wall_element = i <= int(model.member_element.size()) ? model.member_element(std::size_t(i)) : 0;
            if (wall_element >= 1 && wall_element <= int(model.element_layout_kind.size()))
                w.hinge_class = model.element_layout_kind(std::size_t(wall_element));
            // Five states a member: member 3 takes entries 10 ... 14, and only if all five exist.
            const std::size_t wall_states = 5 * std::size_t(i - 1);
            if (moved && wall_states + 5 <= r.hinge_states.size())
                w.hinge_states = r.hinge_states.subspan(wall_states, 5);
            walls_.push_back(w);
            continue;
        }
        if (display_word(model, 1, i) != 0) continue;
        const int element = i <= int(model.member_element.size()) ? model.member_element(std::size_t(i)) : 0;
        const appkit::MemberSolidShape shape = appkit::member_solid_shape(shapes, i, element);
        SolidMemberInput m;
        if (shape.own) {
            // shape is a local, so its words are copied to a place that lasts until the next
            // gather.
            own_records_[std::size_t(i - 1)] = shape.words;
            m.record = own_records_[std::size_t(i - 1)];
        } else {
            m.record = shape.record;
        }
        // A special section carries its actual code in the record's first word, which
        // MEMBER_OUTLINE needs to find the section's header.
        m.shape_code = shape.m == DRAW_KIND_SPECIAL && !m.record.empty() ? int(m.record[0]) : shape.m;
        // Done before the interior is filled in, so that the interior gets the code 0 as well.
        if (r.one_member_solid && i != r.only_member) {
            m.shape_code = 0;
            m.record = {};
        }
        if (i <= int(model.member_axis_matrix.cols()) && model.member_axis_matrix.rows() == 9)
            for (std::size_t k = 0; k < 9; ++k) m.axes[k] = model.member_axis_matrix(k + 1, std::size_t(i));
        m.end_i = node_of(model, a);
        m.end_j = node_of(model, b);
        float length = 0.0f;
        for (std::size_t c = 0; c < 3; ++c) length += (m.end_j[c] - m.end_i[c]) * (m.end_j[c] - m.end_i[c]);
        // Coincident ends give length 1 in place of 0, so that the length is a usable divisor and
        // DrawSolidResponseMembers does not refuse the curved form.
        m.length = std::sqrt(length) > 0.0f ? std::sqrt(length) : 1.0f;
        if (model.member_rigid_ratio.rows() == 2 && i <= int(model.member_rigid_ratio.cols()))
            m.rigid_zones = {model.member_rigid_ratio(1, std::size_t(i)), model.member_rigid_ratio(2, std::size_t(i))};
        if (moved) {
            m.values_i = values_of(r.node_values, a);
            m.values_j = values_of(r.node_values, b);
        }
        if (element >= 1 && element <= int(model.element_layout_kind.size()))
            m.hinge_class = model.element_layout_kind(std::size_t(element));
        const std::size_t states = 5 * std::size_t(i - 1);
        if (moved && states + 5 <= r.hinge_states.size()) m.hinge_states = r.hinge_states.subspan(states, 5);
        if (element >= 1 && element <= int(model.element_model_type.size())) {
            MemberInterior& in = m.interior;
            in.model_type = model.element_model_type(std::size_t(element));
            in.shape_code = m.shape_code;
            // The matrix stores its columns one after another, five words an element, so element 2
            // starts at word 5.
            if (full.section_refs.rows() == 5 && element <= int(full.section_refs.cols()))
                in.element_sections = std::span<const std::int32_t>(
                    full.section_refs.data() + 5 * std::size_t(element - 1), 5);
            in.values_omitted = i <= int(full.member_output.size()) && full.member_output(std::size_t(i)) != 0;
            in.rigid_zones = m.rigid_zones;
            static const Matrix1<std::int32_t> no_offsets;
            const auto& offsets = source.member_fibre_offset ? *source.member_fibre_offset : no_offsets;
            if (offsets.rows() == 4 && i <= int(offsets.cols())) {
                in.carries_bars = offsets(4, std::size_t(i)) == 1;
                const auto from = [&](std::size_t k) {
                    // Negative offsets count as 0; one at or past the end of the row gives an
                    // empty span. The span runs on to the row's end, past this member's own
                    // values, so the reader has to know how many are its own.
                    const std::size_t o = std::size_t(std::max(0, offsets(k, std::size_t(i))));
                    return o < r.fibre_values.size() ? r.fibre_values.subspan(o) : std::span<const float>{};
                };
                in.cell_values = from(1);
                in.bar_values = from(2);
                in.item_values = from(3);
            }
        }
        // Member 3 reads values 24 ... 35. Members beyond member_count, or short data, keep zero
        // end values.
        const std::size_t at = 12 * std::size_t(i - 1);
        if (r.curved && i <= model.member_count && at + 12 <= r.end_values.size())
            std::copy_n(r.end_values.begin() + std::ptrdiff_t(at), 12, m.end_values.begin());
        members_.push_back(m);
    }

    Point3 centre = r.view->origin;
    dyn::disp::RowMatrix v{};
    dyn::disp::SOLID_VIEW_MATRIX(r.view->eye, r.target, r.view->scale, v, r.view->angles);
    const float scale = r.view->scale * r.fit_scale;
    const float section_scale = r.settings ? r.settings->section_scale : 1.0f;
    const float rebar_scale = r.settings ? r.settings->rebar_scale : 1.0f;

    // Starts from defaults, so nothing of the previous gather survives, and takes the member span
    // only now that the list is complete.
    scene_ = {};
    scene_.members = members_;
    scene_.centre = centre;
    scene_.scale = scale;
    scene_.view = v;
    scene_.step = moved ? r.step : 0;
    // Curved only where the end values of the step are at hand.
    scene_.curved = r.curved && moved && r.tables && !r.end_values.empty();
    scene_.divisions = r.divisions;
    scene_.tables = r.tables;
    scene_.magnification = r.end_magnification.value_or(r.magnification);
    scene_.result_magnification = r.magnification;
    scene_.direction = r.direction;
    scene_.draw_type = r.draw_type;
    scene_.section_scale = section_scale;
    scene_.rebar_scale = rebar_scale;
    scene_.transparent = r.transparent;
    scene_.see_through_circle_caps = r.see_through_circle_caps;
    scene_.show_plastic_zones = moved && !r.hinge_states.empty();
    scene_.mark_unnamed_states = r.mark_unnamed_states;
    scene_.specials = {model.special_headers, model.special_parts};

    // The section interiors read the fibre model of the case.
    fibre_parts_.resize(3 * source.fibre_part_values.size());
    for (std::size_t q = 0; q < source.fibre_part_values.size(); ++q)
        std::copy_n(source.fibre_part_values[q].begin(), 3, fibre_parts_.begin() + std::ptrdiff_t(3 * q));
    fibre_model_ = FibreModel{model.fibre_sections, fibre_parts_,           full.arb_list,
                              source.arbitrary_kinds, source.arbitrary_lengths, scene_.specials};
    interior_scene_ = {};
    interior_scene_.transparent = r.transparent;
    interior_scene_.stress_shown = r.fibre_shown && !r.fibre_values.empty();
    interior_scene_.stress_mode = r.fibre_shown ? r.fibre_mode : 0;
    interior_scene_.fibre_output_kind = source.fibre_output_kind;
    interior_scene_.item_output_flag = source.item_output_flag;
    interior_scene_.section_scale = section_scale;
    interior_scene_.rebar_scale = rebar_scale;
    interior_scene_.limits = source.fibre_part_limits;
    interior_scene_.reversed = r.stress_colour_reversed;
    // A null pointer here switches the interiors off for every member.
    scene_.interiors = r.interiors ? &interior_scene_ : nullptr;
    scene_.fibre_model = &fibre_model_;
    // Room for the largest interior: up to 32 points a part of the largest
    // section, three sections a member (an arbitrary model its fibre items);
    // a builder that would not fit draws nothing.
    std::size_t most_parts = 0;
    // The first word of a head is its part count, stored as a float. With 10 parts at most and
    // arbitrary_fibre_max 5 the room is 400 + 32 x 10 x 5 = 2000 points; below 3 the factor stays
    // 3.
    for (const dyn::disp::FibreSectionDisplay& head : model.fibre_sections)
        most_parts = std::max(most_parts, std::size_t(std::max(0.0f, head[0])));
    work_.interior.fit(400 + 32 * most_parts * std::size_t(std::max(3, source.arbitrary_fibre_max)));

    for (const dyn::disp::PanelRecord& p : model.panels)
        groups_.push_back({p.ints[0], p.ints[1], p.ints[2], p.reals[0], p.reals[1], p.reals[2], p.reals[3]});
    for (const dyn::disp::PanelGeometry& g : model.panel_geometry) {
        Opening o;
        o.rectangle = {g[0], g[1], g[2], g[3]};
        // The corners follow the rectangle's four numbers: corner 2, counted from 0, is g[10] ...
        // g[12].
        for (std::size_t k = 0; k < 4; ++k) o.corners[k] = {g[4 + 3 * k], g[5 + 3 * k], g[6 + 3 * k]};
        openings_.push_back(o);
    }
    // A slab shows with the member that carries it: on the cut and in a
    // shown group, as the members themselves.
    for (const dyn::disp::FloorRecord& f : model.floors) {
        // A slab with no carrying member (element below 1) is subject to neither filter.
        const bool shown = f.element < 1 || (on_cut(r.cut, f.element) &&
                                             (!r.groups || r.groups->group_display == 0 ||
                                              appkit::member_considered(model, *r.groups, f.element)));
        // A hidden slab stays in the list with -1 as its drawn value, so the list keeps the order
        // and length of model.floors.
        slabs_.push_back({f.first, f.count, shown ? f.drawn : -1, f.thickness, f.level});
    }

    panels_ = {};
    panels_.node_xyz = std::span<const float>(model.node_xyz.data(), model.node_xyz.size());
    panels_.node_shown = std::span<const std::int32_t>(model.node_display_flag.data(), model.node_display_flag.size());
    if (moved) panels_.node_values = r.node_values;
    panels_.magnification = r.magnification;
    panels_.direction = r.direction;
    panels_.show_plastic = moved && !r.hinge_states.empty();
    panels_.centre = centre;
    panels_.scale = scale;
    panels_.view = v;
    panels_.draw_type = r.draw_type;
    panels_.section_scale = section_scale;
    panels_.joint_radius = r.sections ? (*r.sections)[10][1] : 0.0f;
    panels_.walls = walls_;
    panels_.groups = groups_;
    panels_.openings = openings_;
    panels_.slabs = slabs_;
    panels_.floor_nodes = model.floor_nodes;
}

void SolidFrame::draw_opaque(appkit::SolidEmitter& e, CellColourSink* colours)
{
    // The sink is lent for this call alone: it is cleared after drawing so that no pointer to it
    // outlives the call. A null sink draws see-through members without interiors.
    scene_.colours = colours;
    DrawSolidResponseMembers(e, scene_, work_);
    scene_.colours = nullptr;
    if (joints_) DrawSolidJoints(e, panels_, panel_work_);
}

// Belongs after draw_opaque: a blended surface shows only what is already in the picture behind
// it.
void SolidFrame::draw_translucent(appkit::SolidEmitter& e)
{
    DrawSolidWalls(e, panels_, panel_work_);
    DrawSolidFloors(e, panels_, panel_work_);
}

}  // namespace dynview
