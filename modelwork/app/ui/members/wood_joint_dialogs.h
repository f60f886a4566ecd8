// modelwork/app/ui/members/wood_joint_dialogs.h, namespace mw::members_ui
// The wood-joint dialogs of the spring page: drift pins through a slotted
// steel plate (249), steel side plates nailed to the wood (269) and a
// hold-down hardware piece (272). Each keeps its inputs while the page
// lives, runs the joint's calculation (modelwork/members/drift_pins.h,
// wood_calc.h) on its buttons and is confirmed only after the last one ran;
// the page then takes its results. The reference tables arrive as the
// rows the dialogs read (row 0 the heading).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "modelwork/members/drift_pins.h"
#include "modelwork/members/element_staging.h"
#include "modelwork/members/wood_calc.h"
#include "platform/ui/dialog.h"

namespace mw::members_ui {

using TableRows = std::vector<std::vector<std::string>>;

// The tables the joints read.
struct WoodJointTables {
    TableRows side_plate_nails;                 // 2 name, 3 diameter (cm), 4 strength (kN/cm2)
    std::array<TableRows, 3> side_plate_slips;  // by nail kind; by density class: 2 along, 3 across the grain
    std::vector<std::string> species;           // the material's species row: 4, 5 embedment stiffness, 6 Fe
    std::array<TableRows, 5> hold_down_slips;   // by width class; by density class: 2 per nail
    TableRows hold_downs;                       // 2 name, 3..5 strength by species group
};

// Whether the steel side-plate joint (269) has what it computes from: a
// named nail of the first three kinds with its diameter and strength, the
// slip table of that kind with a slip modulus, and the species' embedment
// strength; "" when it has, else what the spring page says in its place
// (which values are missing and what to type instead).
std::string side_plate_unavailable(const WoodJointTables& t);
// The same for the hold-down joint (272): a named hardware piece with its
// strength and a slip table of the widths with a slip modulus.
std::string hold_down_unavailable(const WoodJointTables& t);

enum : int {
    IDC_PIN_WIDTH = 1447, IDC_PIN_DENSITY = 1448, IDC_PIN_EW = 1449, IDC_PIN_PLATE = 1450, IDC_PIN_D = 1451,
    IDC_PIN_ES = 1452, IDC_PIN_SIGMA = 1453, IDC_PIN_SLACK = 1393, IDC_PIN_CIRCLE = 1454, IDC_PIN_RECTANGLE = 1455,
    IDC_PIN_LAYERS = 1456, IDC_PIN_SHAPE = 1458, IDC_PIN_GRID = 1459, IDC_PIN_LAYOUT = 1460, IDC_PIN_CENTRE = 1461,
    IDC_PIN_AXIAL_N = 1464, IDC_PIN_SHEAR_Q = 1463, IDC_PIN_Q_LABEL = 2057, IDC_PIN_Q_UNIT = 2058, IDC_PIN_USE_MQ = 2059,
    IDC_PIN_COMPUTE = 1466, IDC_PIN_YIELD = 1462, IDC_PIN_RATIO = 1465, IDC_PIN_FIRST_YIELD = 2055,
    IDC_PIN_MOMENT_MAX = 2052, IDC_PIN_SHEAR_MAX = 2053, IDC_PIN_AXIAL_MAX = 2054,
};

// CO_Wood_Pin (249 "鋼板挿入型ドリフトピン接合設定").
class CO_Wood_Pin : public ui::Dialog {
public:
    explicit CO_Wood_Pin(const ElementStaging& element);
    bool on_init() override;
    void exchange(ui::DataExchange& dx) override;
    void on_ok() override;

    int stage() const { return stage_; }
    const DriftPinResult& joint() const { return joint_; }
    double yield_moment() const { return yield_moment_; }

private:
    void OnDecideShape();
    void OnDecideLayout();
    void OnComputeYieldMoment();
    void OnUseMQ();

    const ElementStaging& element_;
    DriftPinInput in_;
    int stage_ = 0, layer_count_ = 1, use_mq_ = 0, grid_arrangement_ = 1;
    double axial_n_ = 0, shear_q_ = 0, yield_moment_ = 0, max_ratio_ = 0;
    std::string density_text_;
    DriftPinResult joint_;
};

enum : int {
    IDC_SOE_NAILS = 1403, IDC_SOE_KIND = 1404, IDC_SOE_DENSITY = 1402, IDC_SOE_COMPUTE = 1406, IDC_SOE_THIRD = 1407,
    IDC_SOE_TWO_THIRDS = 1408, IDC_SOE_EMBED = 1409, IDC_SOE_TENSION = 1410, IDC_SOE_END = 1411,
    IDC_SOE_MIDDLE = 1412, IDC_SOE_GRAIN = 1413, IDC_SOE_CROSS = 1414, IDC_SOE_GRID = 1405,
};

// CWood_Soe (269 "鋼板添板釘打ち接合設定").
class CWood_Soe : public ui::Dialog {
public:
    CWood_Soe(const ElementStaging& element, const WoodJointTables& tables);
    bool on_init() override;
    void exchange(ui::DataExchange& dx) override;
    void on_ok() override;

    // The row handed over: E_1, E_2, E_3, E_4, E_5, Q_1, Q_2, E_6.
    const std::array<double, 8>& joint_springs() const { return springs_; }

private:
    void OnCompute();

    const ElementStaging& element_;
    const WoodJointTables& tables_;
    int stage_ = 0, nail_count_ = 0, nail_kind_ = 0, density_class_ = 0;
    int q1_fraction_ = 0, compression_mode_ = 0, position_ = 0, direction_ = 0;
    SidePlateResult result_;
    std::array<double, 8> springs_{};
};

enum : int {
    IDC_HOLD_NAILS = 1405, IDC_HOLD_DENSITY = 1408, IDC_HOLD_WIDTH = 1409, IDC_HOLD_HARDWARE = 1410,
    IDC_HOLD_SPECIES = 1413, IDC_HOLD_COMPUTE = 1406, IDC_HOLD_EMBED = 1411, IDC_HOLD_TENSION = 1412,
    IDC_HOLD_DONE = 1451,
};

// CWood_Hikiyose (272 "引き寄せ金物設定").
class CWood_Hikiyose : public ui::Dialog {
public:
    CWood_Hikiyose(const ElementStaging& element, const WoodJointTables& tables);
    bool on_init() override;
    void exchange(ui::DataExchange& dx) override;
    void on_ok() override;

    // Tension first and second stiffness, compression stiffness, first break point.
    std::array<double, 4> values() const { return {k_tension_, k_tension2_, k_compression_, q_yield_}; }

private:
    void OnCompute();

    const ElementStaging& element_;
    const WoodJointTables& tables_;
    int stage_ = 0, nail_count_ = 0, density_class_ = 0, width_class_ = 0, hardware_ = 0, species_group_ = 0;
    int compression_mode_ = 0;
    double k_tension_ = 0, k_tension2_ = 0, k_compression_ = 0, q_yield_ = 0;
};

}  // namespace mw::members_ui
