// modelwork/app/ui/generators/wizard_pages.cpp, namespace mw::app
#include "modelwork/app/ui/generators/wizard_pages.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPixmap>

#include <algorithm>
#include <functional>

#include "appkit/ui/dc_canvas.h"
#include "modelwork/app/ui/generators/wizard_pictures.h"
#include "modelwork/drawing/plane.h"
#include "modelwork/store/zone_table.h"
#include "platform/ui/asker.h"
#include "platform/ui/dc.h"

namespace mw::app {

namespace {

// Builds the four pages of the new-model wizard and chains them. run_new_model_wizard empties the
// zone table and takes a signed choice from SelectPage. A roof then goes to ShapePage, whose
// generator dialog builds the model; a frame goes round a loop of size page, grid allocation and
// grid-line step. The size pages hold a reference to the store's ModelCounts, so the sizes they
// confirm are there when the grid is allocated. The pages outlive a run, so the chain resets
// result before it shows a size or shape page.
constexpr const char* NEXT = "次へ";

// A picture drawn on the kit's canvas, as a pixmap of its size.
QPixmap picture_of(int width, int height, const std::function<void(appkit::Canvas&)>& draw)
{
    ui::Bitmap bitmap(width, height);
    {
        // The inner scope destroys the canvas and then the DC before the bitmap's image is read
        // below.
        ui::DC dc(bitmap);
        appkit::DcCanvas canvas(dc);
        draw(canvas);
    }
    return QPixmap::fromImage(bitmap.image());
}

constexpr int STRUCTURE_PICTURE_W = 150, STRUCTURE_PICTURE_H = 120;
constexpr int SHAPE_PICTURE_W = 240, SHAPE_PICTURE_H = 170;

// The row number, not the control id, is the shape's index throughout ShapePage: radio 1009 is
// shape 3. Reordering rows also shifts the generators and preview_id's table.
struct ShapeEntry { int radio; const char* text; };
// In the order of the radio buttons, which is the order of RoofShape.
constexpr ShapeEntry SHAPES[SHAPE_COUNT] = {
    {1018, "単層ラチスドーム構造(パラレルラメラ)"}, {1019, "複層ラチス屋根型円筒構造"},
    {1020, "複層ラチス平板構造"},                   {1009, "単層平行円筒屋根構造"},
    {1010, "単層トラス円筒屋根構造"},               {1011, "単層EP屋根型構造"},
    {1012, "単層HP屋根型構造（A）"},                {1013, "単層HP屋根型構造（B）"},
    {1014, "複層ラチスドーム構造"},                 {1023, "単層ラチスドーム構造(ラメラ)"},
    {1024, "単層ラチスドーム構造(ネットワーク)"},
};

std::unique_ptr<GeneratorDialog> make_generator(ModelStore& s, int shape)
{
    switch (shape) {
    case SHAPE_PARALLEL_LAMELLA_DOME: return std::make_unique<DomeDialog>(s, DOME_PARALLEL_LAMELLA);
    case SHAPE_DOUBLE_LAYER_VAULT: return std::make_unique<DoubleLayerDialog>(s, 1);
    case SHAPE_DOUBLE_LAYER_FLAT: return std::make_unique<DoubleLayerDialog>(s, 0);
    case SHAPE_SINGLE_VAULT: return std::make_unique<SingleVaultDialog>(s, 0);
    case SHAPE_TRUSS_VAULT: return std::make_unique<SingleVaultDialog>(s, 1);
    case SHAPE_EP_SHELL: return std::make_unique<ShellDialog>(s, ShellDialog::ELLIPTIC);
    case SHAPE_HP_SHELL: return std::make_unique<ShellDialog>(s, ShellDialog::HYPERBOLIC);
    case SHAPE_HP_SHELL_DIAGONAL: return std::make_unique<ShellDialog>(s, ShellDialog::HYPERBOLIC_DIAGONAL);
    case SHAPE_DOUBLE_LAYER_DOME: return std::make_unique<DomeDialog>(s, DOME_DOUBLE_LAYER);
    case SHAPE_LAMELLA_DOME: return std::make_unique<DomeDialog>(s, DOME_LAMELLA);
    // Reached by index 10, the last row of SHAPES; the constructor of ShapePage passes only 0 to
    // SHAPE_COUNT - 1.
    default: return std::make_unique<DomeDialog>(s, DOME_NETWORK);
    }
}

}  // namespace

// ---- 132 -------------------------------------------------------------------------

SelectPage::SelectPage() : ui::Dialog(132, "構造物の選択")
{
    // Each structure is chosen by clicking its picture.
    static const StructurePicture pictures[3] = {StructurePicture::plane_frame, StructurePicture::solid_frame,
                                                 StructurePicture::lattice_roof};
    for (int k = 0; k < 3; ++k) {
        button(1250 + k, "");
        auto* b = qobject_cast<QAbstractButton*>(control(1250 + k));
        const QPixmap pixmap = picture_of(STRUCTURE_PICTURE_W, STRUCTURE_PICTURE_H, [k](appkit::Canvas& c) {
            draw_structure_picture(c, pictures[k], STRUCTURE_PICTURE_W, STRUCTURE_PICTURE_H);
        });
        b->setIcon(pixmap);
        b->setIconSize(pixmap.size());
        b->setCheckable(true);
    }
    next_row();
    label("平面フレーム", 1000);
    label("立体フレーム", 1001);
    label("ラチス構造＋下部構造", 1002);
    next_row();
    label("");
    label("");
    button(1014, NEXT);
    // Every structure is offered: the picture chosen stands pressed, the
    // captions of all three stay readable, as greyed ones would read as
    // kinds not offered.
    on_button(1250, [this] { pick_picture(-1); });
    // The choice stays negative while the page is open; only 次へ flips its sign, so -2 becomes 2
    // and tells run's caller to go on.
    on_button(1251, [this] { pick_picture(-2); });
    on_button(1252, [this] { pick_picture(-3); });
    on_button(1014, [this] {
        choice = -choice;
        on_ok();
    });
}

void SelectPage::pick_picture(int c)
{
    choice = c;
    show_choice();
}

void SelectPage::show_choice()
{
    // A checkable button toggles itself when clicked, so clicking the pressed picture would
    // release it. Setting all three from choice restores it: -3 gives k == 2, the third picture.
    for (int k = 0; k < 3; ++k)
        if (auto* b = qobject_cast<QAbstractButton*>(control(1250 + k))) b->setChecked(k == -choice - 1);
}

int SelectPage::run()
{
    // A choice left positive by the run before counts as that picture again.
    if (choice > 0) choice = -choice;
    // With the sign already turned back, closing the page returns a negative number: after an
    // earlier 2, run gives -2 unless 次へ is pressed again.
    show_choice();
    (void)do_modal();
    return choice;
}

// ---- 186 and 172 -------------------------------------------------------------------------

PlaneSizePage::PlaneSizePage(ModelCounts& counts)
    : ui::Dialog(186, "構造物の規模（平面）"), counts_(counts)
{
    // The flag counts from 1 while the radio index counts from 0: flag 2 selects plane 1, and
    // flags 1 and 0 both give plane 0.
    plane = std::max(counts.plane_frame_flag - 1, 0);
    storeys = counts.n_storey;
    radio(1241, "X-Z平面", true);
    radio(1242, "Y-Z平面");
    next_row();
    edit(1042, "スパン数", 6);
    next_row();
    edit(1044, "階数", 6);
    next_row();
    span_next(0);
    label("（0を入力した場合は梁の解析）");
    next_row();
    label("");
    button(1253, NEXT);
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_radio(dx, 1241, plane);
        // Each range check follows the transfer of its own field, so it tests the value just read.
        // Spans are not seeded from the counts and start at 0, below the minimum of 1.
        ui::ddx_int(dx, 1042, spans);
        ui::ddv_range(dx, spans, 1, MAX_FRAME_SPANS);
        ui::ddx_int(dx, 1044, storeys);
        ui::ddv_range(dx, storeys, 0, MAX_FRAME_STOREYS);
    });
    on_button(1253, [this] {
        // Set before the fields are checked, so 1 means only that 次へ was pressed. The page ends
        // with OK only if plane_frame_size reports ok, and otherwise stays open.
        result = 1;
        // The grid block takes only values that all read and pass.
        if (!update_data(true)) return;
        if (plane_frame_size(counts_, plane, spans, storeys).ok) end(ui::IDOK);
    });
}

void PlaneSizePage::on_cancel()
{
    result = -1;
    end(ui::IDCANCEL);
}

SolidSizePage::SolidSizePage(ModelCounts& counts)
    : ui::Dialog(172, "構造物の規模（立体）"), counts_(counts)
{
    storeys = counts.n_storey;
    // A negative count in the store is shown as 0, which still has to be replaced because the
    // range below starts at 1.
    x_spans = std::max(counts.n_x_span, 0);
    y_spans = std::max(counts.n_y_span, 0);
    label("");
    label("X方向");
    label("Y方向");
    next_row();
    label("スパン数");
    edit(1045, {}, 6);
    edit(1046, {}, 6);
    next_row();
    label("階数");
    edit(1047, {}, 6);
    label("階");
    next_row();
    span_next(0);
    label("（0を入力した場合は格子梁の解析）");
    next_row();
    label("");
    button(1248, NEXT);
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_int(dx, 1045, x_spans);
        ui::ddv_range(dx, x_spans, 1, MAX_FRAME_SPANS);
        ui::ddx_int(dx, 1046, y_spans);
        ui::ddv_range(dx, y_spans, 1, MAX_FRAME_SPANS);
        ui::ddx_int(dx, 1047, storeys);
        ui::ddv_range(dx, storeys, 0, MAX_FRAME_STOREYS);
    });
    on_button(1248, [this] {
        result = 1;
        if (!update_data(true)) return;
        if (solid_frame_size(counts_, x_spans, y_spans, storeys).ok) end(ui::IDOK);
    });
}

void SolidSizePage::on_cancel()
{
    result = -1;
    end(ui::IDCANCEL);
}

// ---- 145 -----------------------------------------------------------------------------------

ShapePage::ShapePage(ModelStore& s) : ui::Dialog(145, "ラチス構造の選択"), store_(s)
{
    groups_beside();
    begin_group("");
    for (int k = 0; k < SHAPE_COUNT; ++k) {
        radio(SHAPES[k].radio, SHAPES[k].text, k == 0);
        next_row();
        // All generators are made with the page, the disabled shells' too, so every index in 0 to
        // SHAPE_COUNT - 1 has a dialog for generator() to dereference.
        generators_[std::size_t(k)] = make_generator(s, k);
    }
    end_group();
    // The previews stand at one place, one shown at a time.
    begin_group("");
    for (int k = 0; k < SHAPE_COUNT; ++k) {
        const int id = preview_id(k);
        if (id == 0) continue;
        label("", id);
        auto* l = qobject_cast<QLabel*>(control(id));
        l->setPixmap(picture_of(SHAPE_PICTURE_W, SHAPE_PICTURE_H, [k](appkit::Canvas& c) {
            draw_roof_shape_picture(c, k, SHAPE_PICTURE_W, SHAPE_PICTURE_H);
        }));
        next_row();
    }
    end_group();
    next_row();
    // The paraboloid shells stand on four pins only: not offered.
    for (int id : {1011, 1012, 1013}) enable(id, false);
    label("");
    button(1261, NEXT);
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    set_exchange([this](ui::DataExchange& dx) { ui::ddx_radio(dx, SHAPES[0].radio, shape); });
    on_button(1261, [this] { next(); });
    // Clicking a radio only swaps the preview; shape itself is read from the group when next()
    // calls update_data.
    for (int k = 0; k < SHAPE_COUNT; ++k)
        if (preview_id(k) != 0) on_button(SHAPES[k].radio, [this, k] { show_preview(k); });
    show_preview(0);
}

int ShapePage::preview_id(int k)
{
    // Indexed by shape, so the ids need not ascend: shape 3 has picture 1253 and shape 1 has 1258.
    // Zero marks a shape without a picture.
    static constexpr int ids[SHAPE_COUNT] = {1252, 1258, 1254, 1253, 1256, 0, 0, 0, 1257, 1251, 1255};
    return k >= 0 && k < SHAPE_COUNT ? ids[k] : 0;
}

void ShapePage::show_preview(int chosen)
{
    // Walks every shape and shows or hides its picture, so no record of the previous preview is
    // needed.
    for (int k = 0; k < SHAPE_COUNT; ++k)
        if (const int id = preview_id(k)) show_control(id, k == chosen);
}

bool ShapePage::on_init()
{
    const bool ok = ui::Dialog::on_init();
    show_preview(0);
    return ok;
}

ShapePage::~ShapePage() = default;

// An index out of range is clamped rather than refused: -1 gives the first dialog and SHAPE_COUNT
// the last.
GeneratorDialog& ShapePage::generator(int k) { return *generators_[std::size_t(std::clamp(k, 0, SHAPE_COUNT - 1))]; }

void ShapePage::set_grid_lines(const GridLineStep& step)
{
    // Every generator gets the step, since the shape is not yet chosen when the wizard calls this
    // before opening the page.
    for (auto& g : generators_) g->grid_lines = step;
}

void ShapePage::next()
{
    if (!update_data(true) || shape < 0 || shape >= SHAPE_COUNT) return;
    result = 1;
    // Leaving the generator without OK returns here with the page still open, so another shape can
    // be tried. Zones are registered only after OK, with the pattern taken from the same shape
    // index.
    if (generator(shape).do_modal() != ui::IDOK) return;
    (void)register_generated_zones(store_, zone_pattern_of_shape(shape));
    end(ui::IDOK);
}

void ShapePage::on_cancel()
{
    result = -1;
    end(ui::IDCANCEL);
}

// ---- the chain --------------------------------------------------------------------------------

bool run_new_model_wizard(ModelStore& s, WizardPages& pages, const WizardHost& host)
{
    // A model still to be made has no zones; the wizard's are the first.
    clear_zone_table(s);
    const int choice = pages.select.run();
    // Zero or a negative choice means the page was closed without 次へ.
    if (choice < 1) return false;
    ModelCounts& c = s.counts;
    if (choice == 3) {
        pages.shape.set_grid_lines(host.grid_lines);
        pages.shape.result = 0;
        const bool made = pages.shape.do_modal() == ui::IDOK;
        if (made) c.info_option = 3;
        // However the page closed, the windows show what the store now holds.
        if (host.rebuild) host.rebuild(true);
        return made;
    }
    // Each continue reopens the size page, which still holds the values entered; only leaving that
    // page or finishing the grid ends the loop.
    for (;;) {
        // The kind passed to the grid-line step is 1 for X-Z, 2 for Y-Z and 3 for a
        // three-dimensional frame, hence plane + 1 below.
        int kind = 3;
        if (choice == 1) {
            pages.plane.result = 0;
            if (pages.plane.do_modal() != ui::IDOK || pages.plane.result == -1) return false;
            kind = pages.plane.plane + 1;
        } else {
            pages.solid.result = 0;
            if (pages.solid.do_modal() != ui::IDOK || pages.solid.result == -1) return false;
        }
        (void)alloc_grid_arrays(s, -2);
        // Only this second call's result is tested; a nonzero one shows the message and goes back
        // to the sizes.
        if (alloc_grid_arrays(s, 0) != 0) {
            ui::message_box(MSG_FRAME_SIZE, ui::MB_OK, "VARDO");
            continue;
        }
        c.info_option = 2;
        start_frame_grid(s);
        // Without a grid-line dialog the grid stands as allocated.
        if (host.grid_lines && !host.grid_lines(s, kind)) continue;
        // Coordinates are computed here only while grid_node_state is 0, and before the frame's
        // zone is registered and the windows are rebuilt.
        if (c.grid_node_state == 0)
            GRID_NODE_COORDS(c, s.grid_nodes, s.grid_x_lines, s.grid_y_lines, s.storey_table, 1);
        (void)register_frame_zone(s);
        if (host.rebuild) host.rebuild(false);
        return true;
    }
}

}  // namespace mw::app
