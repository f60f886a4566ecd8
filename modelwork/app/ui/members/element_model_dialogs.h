// modelwork/app/ui/members/element_model_dialogs.h, namespace mw::members_ui
// The element model dialogs the element registration opens from its Add
// button: the shear elasto-plastic model (236), the axial elasto-plastic
// (truss) model (238), the MSS isolator rubber bearing (240), the analogy
// model (244) and the 3-D cable model (242). Each
// shows the number the new element will get, edits a one-row grid and, on
// OK only, writes the staged element; Cancel leaves it as it was.
#pragma once

#include <array>
#include <string>

#include "modelwork/app/ui/members/cell_lists.h"
#include "modelwork/members/cable_model.h"
#include "modelwork/members/element_staging.h"
#include "modelwork/members/wood_calc.h"
#include "modelwork/store/model_store.h"
#include "modelwork/store/model_tables.h"
#include "platform/ui/dialog.h"

namespace mw::members_ui {

enum : int {
    IDC_SHEAR_CODE = 1266, IDC_SHEAR_NUMBER = 1271, IDC_SHEAR_GRID = 1257, IDC_CODE_REQUIRED = 1125,
    IDC_TRUSS_NUMBER = 1272, IDC_TRUSS_GRID = 1261, IDC_TRUSS_WEAK = 1006, IDC_TRUSS_STRONG = 1007,
    IDC_QUAKE_CODE = 1285, IDC_QUAKE_NUMBER = 1284, IDC_QUAKE_GRID = 1262, IDC_QUAKE_SETS = 2185,
    IDC_QUAKE_CALC = 1670, IDC_QUAKE_APPLY = 1300,
    IDC_QUAKE_NATURAL = 2063, IDC_QUAKE_HIGH_DAMPING = 2069, IDC_QUAKE_LEAD_PLUG = 2070,
};
// The bearing dialog's value fields by control.
enum : int {
    IDC_Q_D = 1136, IDC_Q_DI = 1143, IDC_Q_TR = 1137, IDC_Q_NTR = 1138, IDC_Q_H = 1391, IDC_Q_A = 1139,
    IDC_Q_I = 1142, IDC_Q_S1 = 1140, IDC_Q_S2 = 1141, IDC_Q_G = 2061, IDC_Q_EB = 2062, IDC_Q_KAPPA = 1659,
    IDC_Q_E0 = 2064, IDC_Q_EC = 2065, IDC_Q_ER = 2067, IDC_Q_ECB = 2066, IDC_Q_ERB = 2068, IDC_Q_KRC = 2071,
    IDC_Q_KS = 2072, IDC_Q_PCR = 2073, IDC_Q_K0 = 2074, IDC_Q_P = 2075, IDC_Q_KH = 2076, IDC_Q_M = 2077,
    IDC_Q_KD1 = 2088, IDC_Q_KD2 = 2089, IDC_Q_QD = 2090, IDC_Q_KEQ = 2094, IDC_Q_HEQ = 2091, IDC_Q_QM = 2092,
    IDC_Q_QU = 2093, IDC_Q_U = 2095, IDC_Q_CK = 2099, IDC_Q_CQ = 2096, IDC_Q_ALPHA = 2097, IDC_Q_SIGMA = 2098,
    IDC_Q_BETA = 1101,
};

// CShear_Model (236 "3次元せん断弾塑性モデル設定"). The hysteresis type
// chosen last is kept between showings; the row starts empty each time.
class CShear_Model : public ui::Dialog {
public:
    CShear_Model();
    // Runs the dialog over `staged` for the element after `registered`.
    int ShowFor(ElementStaging& staged, int registered);
    bool on_init() override;
    void on_ok() override;
    int hysteresis_type() const { return type_; }

private:
    void OnComboCloseUp(int row, int col);

    CellLists lists_;
    ElementStaging* staged_ = nullptr;
    int registered_ = 0, number_ = 0, type_ = 0;
    std::string code_;
};

// The section the truss dialog starts from: its two moduli and yield stress
// (the area and weak-axis second moment are e03 and e04 of the staged
// element) and the strong-axis second moment last computed.
struct TrussSection {
    float e1 = 0, e2 = 0, sigma_y = 0, i_strong = 0;
};

// CTruss_Model (238 "3次元軸力弾塑性モデル設定").
class CTruss_Model : public ui::Dialog {
public:
    CTruss_Model();
    int ShowForSection(int from_section, ElementStaging& staged, const TrussSection& section, int registered);
    bool on_init() override;
    void on_ok() override;

private:
    CellLists lists_;
    ElementStaging* staged_ = nullptr;
    TrussSection section_;
    int registered_ = 0, number_ = 0, from_section_ = 0;
};

// CQuake_Model (240 "MMS免震弾塑性モデル設定"): the bearing's values kept
// between showings; the property sets are the isolation table's.
class CQuake_Model : public ui::Dialog {
public:
    explicit CQuake_Model(const IsolationTable& sets);
    int ShowFor(ElementStaging& staged, int registered);
    bool on_init() override;
    void on_ok() override;

private:
    void FillIsolatorList();
    void OnCalcRubber();
    void OnApplyResult();
    void OnIsolatorSelChange();
    void set_kind(int kind);

    const IsolationTable& sets_;
    CellLists lists_;
    ElementStaging* staged_ = nullptr;
    int registered_ = 0, number_ = 0;
    std::string code_;
    RubberBearingInput in_;
    RubberBearingResult r_;
    float m_ = 1.0f, kd1_ = 0, kd2_ = 0, qd_ = 0, keq_ = 0, heq_ = 0, qm_ = 0, qu_ = 0, u_ = 0;
    float ck_ = 0.78f, cq_ = 2.04f, alpha_ = 0.0588f, sigma_pb_ = 0.833f, beta_ = 13.0f;
    int kind_ = 1, computed_ = 0, set_index_ = 0;
    bool filling_sets_ = false;
};

enum : int {
    IDC_ANAROGY_NUMBER = 1055, IDC_CABLE_GRID = 1265, IDC_CABLE_CODE = 1279, IDC_CABLE_NUMBER = 1278,
    IDC_CABLE_BEAM = 1280, IDC_CABLE_BRACE = 1281, IDC_CABLE_G = 1282, IDC_CABLE_B = 1283,
};

// The registration dialog's working counts the model dialogs read and raise.
struct RegistrationCounts {
    int elements = 0, fiber_sections = 0, fiber_parts = 0, section_params = 0;
};

// CAnarogy_M (244 "アナロジーモデル断面設定"). L, α and the stiffnesses stay
// from the previous run; EA, EIy, EIz and the strengths come from the
// staged element each time.
class CAnarogy_M : public ui::Dialog {
public:
    CAnarogy_M();
    int ShowFor(ElementStaging& staged, RegistrationCounts& counts, FiberSectionRecord& header,
                SectionParamRecord& part);
    bool on_init() override;
    void on_ok() override;
    void exchange(ui::DataExchange& dx) override;

private:
    void OnCompute();

    ElementStaging* staged_ = nullptr;
    RegistrationCounts* counts_ = nullptr;
    FiberSectionRecord* header_ = nullptr;
    SectionParamRecord* part_ = nullptr;
    int number_ = 0, yield_row_ = -1;
    float length_ = 300.0f, ax_ = 1000.0f, ay_ = 1000.0f, az_ = 1000.0f;
    float ea_ = 0, eiy_ = 0, eiz_ = 0, k_axial_ = 0, k_y_ = 0, k_z_ = 0, np_ = 0, mpy_ = 0, mpz_ = 0;
};

// CCable_Model (242 "3次元ケーブル弾塑性モデル"). `model_types` is the list
// of hysteresis model types ("|" between names) of the reference table.
class CCable_Model : public ui::Dialog {
public:
    CCable_Model();
    int ShowFor(ElementStaging& staged, int registered, const std::string& model_types);
    bool on_init() override;
    void on_ok() override;

private:
    void set_site(int site);

    CellLists lists_;
    ElementStaging* staged_ = nullptr;
    int registered_ = 0, number_ = 0, site_ = 0;
    std::string code_, types_;
};

}  // namespace mw::members_ui
