// modelwork/app/ui/members/element_sheet.h, namespace mw::members_ui
// The element-page sheet CO_Set ("任意型部材モデル作成　Step2/2"): one tab
// per section that has a page, in section order. A page may be left only
// after its "適用" ran (its message otherwise, and it stays); the sheet's OK
// asks the current page the same, then runs the completeness check of every
// page shown and closes with IDOK, `shared.incomplete` telling the first
// step whether to register. Cancel changes nothing of the shared state but
// what applied pages had already recorded.
//
// Pages are their own dialogs (each keeps its records), embedded as tabs.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modelwork/app/ui/members/cell_lists.h"
#include "modelwork/app/ui/members/wood_joint_dialogs.h"
#include "modelwork/members/element_pages.h"
#include "modelwork/members/element_staging.h"
#include "modelwork/members/optional_section.h"
#include "modelwork/members/rc_page.h"
#include "modelwork/members/spring_page.h"
#include "modelwork/members/src_page.h"
#include "modelwork/members/wall_page.h"
#include "modelwork/members/wood_page.h"
#include "modelwork/members/steel_page.h"
#include "modelwork/store/model_tables.h"
#include "modelwork/sections/beam_spring.h"
#include "modelwork/store/model_store.h"
#include "platform/ui/dialog.h"

class QTabWidget;

namespace mw::members_ui {

// The controls of the analogy page (239).
enum : int {
    IDC_ANAR_YIELD = 1307, IDC_ANAR_LENGTH = 1268, IDC_ANAR_AX = 1272, IDC_ANAR_AY = 1273, IDC_ANAR_AZ = 1274,
    IDC_ANAR_EA = 1269, IDC_ANAR_EIY = 1270, IDC_ANAR_EIZ = 1271, IDC_ANAR_K_AXIAL = 1262, IDC_ANAR_K_Y = 1263,
    IDC_ANAR_K_Z = 1264, IDC_ANAR_NP = 1265, IDC_ANAR_MPY = 1266, IDC_ANAR_MPZ = 1267, IDC_ANAR_SECTION = 1055,
    IDC_PAGE_STATUS = 1324, IDC_ANAR_COMPUTE = 1300, IDC_ANAR_APPLY = 1301,
};

// The controls of the spring page (241).
enum : int {
    IDC_SPRING_SECTION = 1316, IDC_SPRING_KIND = 1322, IDC_SPRING_COUNT = 1289, IDC_SPRING_RESET = 1301,
    IDC_SPRING_GRID = 1288, IDC_SPRING_SYMBOLS = 1557, IDC_SPRING_COLONS = 1558, IDC_SPRING_NOTES = 1559,
    IDC_SPRING_APPLY = 1300, IDC_SPRING_ISOLATOR_HINT = 1472, IDC_SPRING_SETS = 2185, IDC_SPRING_SETS_LABEL = 2186,
    IDC_SPRING_PIN = 1446, IDC_SPRING_NAILING = 1447, IDC_SPRING_HOLD_DOWN = 1448, IDC_SPRING_HOLD_HINT = 1469,
    IDC_SPRING_NAILING_HINT = 1470, IDC_SPRING_PIN_HINT = 1471, IDC_SPRING_RC_SHEAR = 1449,
    IDC_SPRING_WALL_AXIAL = 1450, IDC_SPRING_WALL_BENDING = 1451, IDC_SPRING_WALL_SHEAR = 1452,
    IDC_SPRING_BEAM_BENDING = 1453, IDC_SPRING_JOINT_NOTE = 2190,
};

inline constexpr const char* kPageAppliedText = "設定を実行しました";

// A page of the sheet: its section, its applied flag and the protocol.
class ElementPage : public ui::Dialog {
public:
    ElementPage(int resource, std::string_view caption, ElementSheetShared& shared);
    int section_no = 0;
    int section_kind = 0;
    int element_index = 0;
    int applied() const { return applied_; }
    // Each time the page becomes the current tab (the first time after on_init).
    virtual void on_set_active() {}
    // Leaving the page: refused with its message while not applied.
    virtual bool on_kill_active();
    // The sheet's OK, for a page that was shown.
    virtual void on_sheet_ok();
    // What the applied page leaves for the store: its section header and
    // parameter records (none for a page that only borrows a section).
    virtual PageRecords records() const { return {}; }

protected:
    // A failed apply: the message, and the page no longer counts as applied
    // (its records would not match what it shows).
    void apply_refused(std::string_view message);

    ElementSheetShared& shared_;
    int applied_ = 0;
};

// CO_Anar (239 "アナロジーモデル断面設定"): the analogy element's three
// springs from the member's elastic stiffness, and its yield function.
class CO_Anar : public ElementPage {
public:
    explicit CO_Anar(ElementSheetShared& shared);
    bool on_init() override;
    void on_set_active() override;
    void exchange(ui::DataExchange& dx) override;

    const FiberSectionRecord& header() const { return header_; }
    const SectionParamRecord& part() const { return part_; }
    PageRecords records() const override;

private:
    void OnCompute();
    void OnApply();
    void fill_yield_list();

    int yield_row_ = -1;
    float length_ = 300.0f, ax_ = 1000.0f, ay_ = 1000.0f, az_ = 1000.0f;
    float ea_ = 0, eiy_ = 0, eiz_ = 0, k_axial_ = 0, k_y_ = 0, k_z_ = 0, np_ = 0, mpy_ = 0, mpz_ = 0;
    std::string status_;
    FiberSectionRecord header_;
    SectionParamRecord part_;
};

// What the pages read from outside the sheet: the arbitrary-type models
// (the spring page's node codes, slot shared.any_model_slot), the values
// the RC page and the isolator data give the spring page (the isolator
// page's, once applied, replace those of `spring`), and the isolator
// hysteresis sets.
struct ElementPageInputs {
    const AnyModelTable* models = nullptr;
    // The steel page: the "形状" list (column 2 of its rows 1..), the pipe,
    // box and H catalogues (rows with their columns, row 0 the heading) and
    // the steel's E and F (kN/cm2).
    std::vector<std::string> steel_shapes;
    std::array<std::vector<std::vector<std::string>>, 3> steel_catalogues;
    float steel_e = 0, steel_f = 0;
    // The built-up section dialog of a shape (0 pipe: d, t; 1 box and 2 H:
    // h, b, t1, t2; 3 rectangle: d, b), run modally over `dims`; true when
    // it ended with OK and its dimensions are in `dims`. Without it the
    // page offers catalogue sections only.
    std::function<bool(int shape, SteelDimensions& dims)> steel_build_up;
    // The shape "任意型特殊": the model's arbitrary-type special sections
    // (their count) and the choice dialog run modally over `special`; true
    // when it ended with OK and `special` holds the chosen section with its
    // properties.
    int arb_section_count = 0;
    std::function<bool(SteelSpecial& special)> steel_special;
    // The RC page: bar tables, the concrete row and the rebar grades' rows;
    // its wall dialog's bar grades and bar tables.
    RcPageTables rc;
    SpandrelTables spandrel;
    // The RC page's "履歴設定": the concrete hysteresis dialog in `mode` (0
    // both concretes, 1 confined, 2 unconfined) over the two sets; true on
    // OK with the sets as the dialog left them and `set_by_user` its flag.
    std::function<bool(int mode, ConcreteModelParams& confined, ConcreteModelParams& unconfined, bool& set_by_user)>
        concrete_hysteresis;
    // The SRC page: the steel's and rebar grades' material values.
    SrcMaterial src;
    // The wood page: the species table and the material's species (1-based) and grade entry.
    WoodPageTables wood;
    int wood_species = 1, wood_grade_index = 0;
    // The spring page's wood-joint dialogs: their reference tables.
    WoodJointTables wood_joints;
    // The RC shear-wall page: the concrete's E and G (the RC page's tables give the rest).
    float concrete_e = 0, concrete_g = 0;
    SpringPageContext spring;
    // The spring page's RC spring dialogs, each run modally over what the
    // RC page or the RC shear-wall page published at its last apply; true
    // on OK with the results in the order of their rule's columns.
    // wall_spring: `which` 0 the axial spring (six values), 1 the bending
    // and 2 the shear spring (eight), `solver_axial` the dialog's
    // "ソルバーで軸力考慮". rc_shear: member type 0 beam, 1 column; the y and
    // z blocks. beam_bending: over the page's own multipliers and length
    // `kept`, which the dialog may change.
    std::function<bool(int which, const WallSectionBlock& wall, const WallSpringSource& source,
                       std::array<double, 8>& values, bool& solver_axial)>
        wall_spring;
    std::function<bool(int member_type, const RcPublished& rc, std::array<double, 11>& y, std::array<double, 11>& z)>
        rc_shear;
    std::function<bool(const RcPublished& rc, BeamBendingSpring& kept, std::array<double, 7>& values)> beam_bending;
    const IsolationTable* isolation = nullptr;     // the isolator hysteresis sets, if any
    std::vector<std::string> isolator_set_names;   // one per isolator hysteresis set
};

// CO_Spring (241 "バネ設定"): the springs of one inner element, their rules
// and parameters in a grid; "適用" checks it and keeps the spring
// element's header and six part records.
class CO_Spring : public ElementPage {
public:
    CO_Spring(ElementSheetShared& shared, int mate, const ElementPageInputs& inputs);
    bool on_init() override;

    const FiberSectionRecord& header() const { return header_; }
    const std::array<SectionParamRecord, kMaxSprings>& parts() const { return parts_; }
    int member_kind() const { return member_kind_; }
    PageRecords records() const override;
    const SpringDetails& details() const { return details_; }
    CO_Wood_Pin& pin_dialog() { return *pin_; }
    CWood_Soe& nailing_dialog() { return *soe_; }
    CWood_Hikiyose& hold_down_dialog() { return *hold_; }

private:
    void list_springs();
    void fill_grid();
    void OnCountCloseUp();
    void OnApply();
    void OnCellChosen(int row, int col);
    void show_rule(int position);
    void set_rows(int count);
    void OnPin();
    void OnNailing();
    void OnHoldDown();
    void OnWallSpring(int which);
    void OnRcShear();
    void OnBeamBending();

    const ElementPageInputs& inputs_;
    SpringDetails details_;
    BeamBendingSpring beam_spring_;
    std::unique_ptr<CO_Wood_Pin> pin_;
    std::unique_ptr<CWood_Soe> soe_;
    std::unique_ptr<CWood_Hikiyose> hold_;
    int mate_ = 0, member_kind_ = -1, count_ = 0, current_rule_ = -1;
    std::vector<int> directions_;
    CellLists lists_;
    bool filling_ = false;
    FiberSectionRecord header_;
    std::array<SectionParamRecord, kMaxSprings> parts_{};
};

// The controls of the isolator macro-model page (397) beside those it
// shares with the rubber bearing dialog.
enum : int {
    IDC_MSS_NAME = 2079, IDC_MSS_SECTION = 2078, IDC_MSS_CIRC = 1696, IDC_MSS_RADIAL = 1697,
    IDC_MSS_FIBRE_E = 2080, IDC_MSS_FIBRE_A = 2081, IDC_MSS_FIBRE_I = 1144, IDC_MSS_SIGMA_CY = 1159,
    IDC_MSS_SIGMA_U = 1156, IDC_MSS_E2 = 2083, IDC_MSS_SIGMA_TY = 1362, IDC_MSS_K1 = 2082, IDC_MSS_K2 = 2084,
    IDC_MSS_QY = 2085, IDC_MSS_E3 = 1160, IDC_MSS_BASIC = 1670, IDC_MSS_SHEAR = 2087, IDC_MSS_APPLY = 1300,
    IDC_MSS_NATURAL = 2063, IDC_MSS_HIGH_DAMPING = 2069, IDC_MSS_LEAD_PLUG = 2070, IDC_MSS_SETS = 2185,
};

// Mss_macro_ismodel (397 "MMSマクロ免震弾塑性モデル設定"): a laminated rubber
// bearing as a fibre section with an MSS shear spring; its apply keeps the
// section records, writes the bearing into the element being registered
// and publishes what the spring page reads.
class Mss_macro_ismodel : public ElementPage {
public:
    Mss_macro_ismodel(ElementSheetShared& shared, const ElementPageInputs& inputs);
    bool on_init() override;
    void exchange(ui::DataExchange& dx) override;

    const FiberSectionRecord& header() const { return header_; }
    const SectionParamRecord& part() const { return part_; }
    const IsolatorMacroValues& values() const { return v_; }
    // Records only for a section the isolator's fibre elements use (kind 21).
    PageRecords records() const override;

private:
    void OnBasic();
    void OnShear();
    void OnApply();
    void OnSetChosen();
    void set_kind(int kind);

    const ElementPageInputs& inputs_;
    IsolatorMacroValues v_;
    float kd1_ = 0, kd2_ = 0, qd_ = 0, keq_ = 0, heq_ = 0, qm_ = 0, qu_ = 0, u_ = 0;
    float ck_ = 0.78f, cq_ = 2.04f, beta_ = 13.0f;
    int kind_ = 1;
    bool filling_ = false;
    std::string status_;
    FiberSectionRecord header_;
    SectionParamRecord part_;
};

// The controls of the steel section page (206).
enum : int {
    IDC_STEEL_SECTION = 1311, IDC_STEEL_KIND = 1319, IDC_STEEL_SHAPE = 1257, IDC_STEEL_NAME = 1258,
    IDC_STEEL_BUILT_LABEL = 1228, IDC_STEEL_BUILD_UP = 1014, IDC_STEEL_DB_VALUES = 1126, IDC_STEEL_COMPUTED = 1127,
    IDC_STEEL_APPLY = 1300,
};

// CO_Steel (206 "鉄骨の材料断面・設定"): a steel section of the element,
// a catalogue section of the chosen shape with its catalogue or computed
// values; its apply writes the elastic values into the element being
// registered (kinds 1, 20), keeps the fibre records (kinds 2, 20) and, as
// section 1, offers the analogy page its values.
class CO_Steel : public ElementPage {
public:
    CO_Steel(ElementSheetShared& shared, const ElementPageInputs& inputs);
    bool on_init() override;
    PageRecords records() const override;
    const SteelPageResult& result() const { return result_; }

private:
    void fill_names();
    void OnShapeChange();
    void OnBuildUp();
    void OnSpecial();
    void OnApply();

    const ElementPageInputs& inputs_;
    int shape_ = 0, name_ = -1, value_source_ = 0, catalogue_ = -2;
    int dimension_source_ = 0;   // 1 while a built-up section stands
    SteelDimensions built_;
    SteelSpecial special_;
    std::string built_label_;
    bool filling_ = false;
    SteelPageResult result_;
};

// The controls of the RC section page (209).
enum : int {
    IDC_R_SECTION = 1311, IDC_R_KIND = 1319, IDC_R_RECTANGLE = 1120, IDC_R_CIRCLE = 1121, IDC_R_TEE = 1122,
    IDC_R_MAIN = 1261, IDC_R_SECONDARY = 1262, IDC_R_SHEAR = 1263, IDC_R_TYPE1 = 1130, IDC_R_TYPE5 = 1134,
    IDC_R_PITCH = 1135, IDC_R_BOTH = 1140, IDC_R_CONFINED = 1141, IDC_R_UNCONFINED = 1142, IDC_R_B = 1259,
    IDC_R_D = 1260, IDC_R_BAR_GRID = 1150, IDC_R_CIRCLE_GRID = 1151, IDC_R_ZERO_SHEAR = 1152, IDC_R_APPLY = 1300,
    IDC_R_SLAB_GRADE = 1362, IDC_R_SLAB_BAR = 1001, IDC_R_SLAB_PITCH = 1363, IDC_R_W = 1364, IDC_R_TS = 1365,
    IDC_R_RIGHT = 1366, IDC_R_LEFT = 1367, IDC_R_BOTH_SIDES = 1368, IDC_R_FREE = 1369, IDC_R_SPAN = 1370,
    IDC_R_CLEAR = 1371, IDC_R_FRAME = 1372, IDC_R_SIMPLE = 1373, IDC_R_HYSTERESIS = 1014,
    IDC_R_WALLS = 1776, IDC_R_WALL_SETTINGS = 1777, IDC_R_SPANDREL_T = 1783, IDC_R_SPANDREL_H = 1784,
    IDC_R_HANGING_T = 1785, IDC_R_HANGING_H = 1786, IDC_R_PICTURE = 2013,
};

class CR_KoshiKabe;

// CO_R (209 "鉄筋ｺﾝｸﾘｰﾄの材料・断面設定"): an RC section of a beam or
// column, rectangular or circular, with its bars, hoops and concrete model;
// its apply writes the element's values, keeps the fibre block (kinds 2,
// 20) and, as section 1, offers the analogy page its values. A beam ("G")
// may carry spandrel and hanging walls: "腰壁・垂れ壁あり" opens "壁設定",
// which runs the wall dialog (CR_KoshiKabe) over the walls kept and keeps
// what it confirms; the apply publishes them with the section for the RC
// springs.
class CO_R : public ElementPage {
public:
    CO_R(ElementSheetShared& shared, const ElementPageInputs& inputs);
    ~CO_R() override;
    bool on_init() override;
    void exchange(ui::DataExchange& dx) override;
    PageRecords records() const override;
    const RcPageResult& result() const { return result_; }
    // The picture control of "選択断面図" that stands for the page's shape,
    // slab side and walls (members_ui::rc_section_picture), drawn in its
    // one picture label.
    int picture() const { return picture_; }

private:
    void set_shape(int shape);
    void show_picture();
    void OnSlabGrade();
    void OnEffectiveWidth(bool frame);
    void OnBarGridEdited(int row, int col);
    void OnApply();
    // "履歴設定": the concrete sets through the hysteresis dialog; once it
    // has set them they stay as set.
    void OnHysteresis();
    void read_bar_grid();
    void OnSpandrelWalls();
    void OnWallSettings();
    // The walls' thicknesses and heights in the page's four read-only edits.
    void show_walls();

    const ElementPageInputs& inputs_;
    RcPageInput in_;
    std::unique_ptr<CR_KoshiKabe> walls_dialog_;
    SpandrelWallData confirmed_walls_;   // the wall dialog's last confirmed walls
    std::array<float, 2> confined_strains_{};   // the confined curve's peak and 20 % strains
    int member_class_ = 0;
    int picture_ = 0;
    float span_ = 0, clear_ = 0;
    bool filling_ = false;
    RcPageResult result_;
};

// The controls of the SRC section page (237).
enum : int {
    IDC_SRC_B = 1265, IDC_SRC_D = 1266, IDC_SRC_SHAPE = 1270, IDC_SRC_X_SIZE = 1271, IDC_SRC_Y_SIZE = 1283,
    IDC_SRC_MAIN = 1267, IDC_SRC_SECONDARY = 1268, IDC_SRC_SHEAR = 1269, IDC_SRC_BAR_GRID = 1275,
    IDC_SRC_STEEL_GRID = 1274, IDC_SRC_PATTERN1 = 1276, IDC_SRC_APPLY = 1300, IDC_SRC_SECTION = 1317,
    IDC_SRC_KIND = 1321, IDC_SRC_TYPE1 = 1290, IDC_SRC_PITCH = 1294, IDC_SRC_BOTH = 1295,
    IDC_SRC_FROM_TABLE = 1272, IDC_SRC_FROM_DIMENSIONS = 1273,
};

// CO_SRC (237 "鉄骨鉄筋コンクリートの材料・断面設定"): an SRC section, a
// concrete rectangle with its bars around a pipe, box or H sections from
// the size tables; its apply writes the element's values, keeps the fibre
// block (kinds 2, 20) and, as section 1, offers the analogy page its values.
class CO_SRC : public ElementPage {
public:
    CO_SRC(ElementSheetShared& shared, const ElementPageInputs& inputs);
    bool on_init() override;
    void exchange(ui::DataExchange& dx) override;
    PageRecords records() const override;

private:
    void OnShapeChange();
    void OnApply();

    const ElementPageInputs& inputs_;
    SrcPageInput in_;
    int catalogue_ = -2, x_index_ = -1, y_index_ = -1;
    bool filling_ = false;
    SrcPageResult result_;
};

// The controls of the wood section page (246).
enum : int {
    IDC_WOOD_SECTION = 1349, IDC_WOOD_KIND = 1350, IDC_WOOD_B = 1351, IDC_WOOD_D = 1352, IDC_WOOD_DIVISIONS = 1353,
    IDC_WOOD_BLOCKS = 1354, IDC_WOOD_DEFINE = 1355, IDC_WOOD_GRID = 1348, IDC_WOOD_LOG = 1698, IDC_WOOD_RADIUS = 1695,
    IDC_WOOD_CIRC = 1696, IDC_WOOD_RADIAL = 1697, IDC_WOOD_APPLY = 1300,
};

// CO_Wood (246 "木材の材料・断面設定"): a log or a glued-laminated section
// of blocks; its apply writes the element's values, keeps the fibre
// section and one parameter record per block (kinds 2, 20) and, as
// section 1, offers the analogy page its values.
class CO_Wood : public ElementPage {
public:
    CO_Wood(ElementSheetShared& shared, const ElementPageInputs& inputs);
    bool on_init() override;
    void exchange(ui::DataExchange& dx) override;
    bool on_kill_active() override;
    PageRecords records() const override;
    int block_count() const { return int(result_.params.size()); }

private:
    void OnLogCheck();
    void OnDefineBlocks();
    void OnApply();
    void show_rows(const std::vector<WoodBlockRow>& rows);
    std::vector<WoodBlockRow> grid_rows() const;

    const ElementPageInputs& inputs_;
    WoodPageInput in_;
    int blocks_ = 1, log_ = 0;
    CellLists lists_;
    WoodPageResult result_;
};

// The controls of the RC shear-wall page (297).
enum : int {
    IDC_SW_SECTION = 1534, IDC_SW_KIND = 1535, IDC_SW_VERTICAL = 1536, IDC_SW_HORIZONTAL = 1537,
    IDC_SW_ARRANGEMENT = 1538, IDC_SW_PITCH = 1539, IDC_SW_B = 1540, IDC_SW_D = 1541, IDC_SW_H = 1542,
    IDC_SW_LEFT_DC = 1544, IDC_SW_LEFT_BC = 1545, IDC_SW_LEFT_BAR = 1546, IDC_SW_RIGHT_BAR = 1547,
    IDC_SW_RIGHT_DC = 1548, IDC_SW_RIGHT_BC = 1549, IDC_SW_LEFT_GRID = 1577, IDC_SW_RIGHT_GRID = 1074,
    IDC_SW_NO_LEFT = 2030, IDC_SW_NO_RIGHT = 2031, IDC_SW_RECTANGLE = 1550, IDC_SW_I_SHAPE = 1551,
    IDC_SW_APPLY = 1300,
};

// CO_R_SW (297 "耐震壁の断面設定"): an RC shear wall with optional boundary
// columns; its apply writes the element's transformed section, records
// the wall for the wall springs and keeps the fibre block (kinds 2, 20).
class CO_R_SW : public ElementPage {
public:
    CO_R_SW(ElementSheetShared& shared, const ElementPageInputs& inputs);
    bool on_init() override;
    void exchange(ui::DataExchange& dx) override;
    PageRecords records() const override;
    const WallPageResult& result() const { return result_; }

private:
    void OnApply();
    void enable_column(bool left);

    const ElementPageInputs& inputs_;
    WallPageInput in_;
    int no_left_ = 0, no_right_ = 0;
    WallPageResult result_;
};

// Builds the page of a plan entry; nullptr for a class whose page is not
// built here (the sheet then shows no tab and the section counts as having
// nothing to apply).
std::unique_ptr<ElementPage> make_element_page(const ElementPagePlan& plan, ElementSheetShared& shared, int mate,
                                               const ElementPageInputs& inputs);

class CO_Set : public ui::Dialog {
public:
    // kinds and element indices of sections 1..n; mate the material kind of
    // the element being registered. shared.use_part is the first step's.
    // `inputs` must outlive the sheet.
    CO_Set(const std::vector<int>& kinds, const std::vector<int>& element_indices, int mate,
           ElementSheetShared& shared, const ElementPageInputs& inputs);
    ~CO_Set() override;
    bool on_init() override;
    void on_ok() override;

    int page_count() const { return int(pages_.size()); }
    ElementPage& page(int tab) { return *pages_[std::size_t(tab)]; }
    int current_page() const { return current_; }
    // Makes `tab` current as a click on its tab would: false (and the
    // current page kept) when the current page refuses to be left.
    bool select_page(int tab);
    // The pages of one class in section order.
    std::vector<ElementPage*> pages_of(int page_class) const;
    // The page of section `section_no` (1-based), nullptr for none.
    ElementPage* page_of_section(int section_no) const;

private:
    void activate(int tab);

    ElementSheetShared& shared_;
    std::vector<std::unique_ptr<ElementPage>> pages_;
    std::vector<int> classes_;
    std::vector<char> shown_;
    QTabWidget* tabs_ = nullptr;
    int current_ = -1;
    bool switching_ = false;
};

}  // namespace mw::members_ui
