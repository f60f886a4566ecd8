// modelwork/members/shear_model.cpp, namespace mw
#include "modelwork/members/shear_model.h"

#include <cstdio>
#include <cstring>

#include "modelwork/members/any_models.h"

namespace mw {

namespace {

// Parameter columns of the row.
enum : int { AK_1 = 2, AK_2, AK_3, AK_4, AK_5, Q_1, Q_2, Q_3, AKU, ALFA, ANP, AQPV, AQPW };

}  // namespace

// The position in kShearTypeNames plus one is the type number that the cell rule, the legend and
// the rule code switch on, so reordering that array changes them all.
int shear_type_of(const std::string& name)
{
    for (int k = 0; k < 6; ++k)
        if (name == kShearTypeNames[k]) return k + 1;
    return 0;
}

int shear_direction_of(const std::string& text)
{
    for (int k = 0; k < 3; ++k)
        if (text == kShearDirectionNames[k]) return k + 1;
    return 0;
}

// Type 3 gives 23 in y, 33 in z and 3 in both directions. The valid results fill 1..6, 21..26 and
// 31..36, so they never collide and 0 stays free to mean no rule.
int spring_rule_code(int type, int direction)
{
    if (type < 1 || type > 6) return 0;
    switch (direction) {
    case 1: return type + 20;
    case 2: return type + 30;
    case 3: return type;
    default: return 0;
    }
}

ShearCell shear_cell_rule(int type, int column)
{
    if (type < 1 || type > 6 || column < AK_1 || column > AQPW) return ShearCell::keep;
    // Type 6 reads all five stiffnesses and three break forces, so ALFA is the one parameter it
    // sets to zero. A typed AKU survives the switch to this type, while the other types empty it.
    if (type == 6) {
        if (column == AKU) return ShearCell::keep;
        return column == ALFA ? ShearCell::zero : ShearCell::empty;
    }
    // Unused cells get "0" and not an empty text because shear_cells_to_values refuses a row with
    // any empty cell. AK_4, AK_5 and Q_3 are read there for type 6 alone.
    switch (column) {
    case AK_4:
    case AK_5:
    case Q_3: return ShearCell::zero;
    case Q_2: return type == 5 ? ShearCell::zero : ShearCell::empty;
    case ALFA: return type == 3 ? ShearCell::empty : ShearCell::zero;
    default: return ShearCell::empty;
    }
}

int shear_legend(int type)
{
    switch (type) {
    case 1:
    case 2:
    case 4: return 1000;
    case 3: return 1001;
    case 5: return 1002;
    case 6: return 1061;
    default: return 0;
    }
}

const char* shear_legend_text(int id)
{
    switch (id) {
    case 1000:
        return "AK_1  : 第一剛性(kN/cm)\nAK_2  : 第二剛性(kN/cm)\nAK_3  : 第三剛性(kN/cm)\nQ_1    : "
               "第一折れ点のせん断力(kN)\nQ_2    : 第二折れ点のせん断力(kN)\nAKU   : 軸方向バネ(kN/cm)\nANP   : "
               "表示用基準化軸力(kN)\nAQPV : 表示用基準化y方向せん断力(kN)\nAQPW : 表示用基準化z方向せん断力(kN)";
    case 1001:
        return "AK_1  : 第一剛性(kN/cm)\nAK_2  : 第二剛性(kN/cm)\nAK_3  : 第三剛性(kN/cm)\nQ_1    : "
               "第一折れ点のせん断力(kN)\nQ_2    : 第二折れ点のせん断力(kN)\nAKU   : 軸方向バネ(kN/cm)\nALFA : "
               "α\nANP   : 表示用基準化軸力(kN)\nAQPV : 表示用基準化y方向せん断力(kN)\nAQPW : "
               "表示用基準化z方向せん断力(kN)";
    case 1002:
        return "AK_1  : 第一剛性(kN/cm)\nAK_2  : 第二剛性(kN/cm)\nAK_3  : スリップ剛性(kN/cm)\nQ_1    : "
               "第一折れ点のせん断力(kN)\nAKU   : 軸方向バネ(kN/cm)\nANP   : 表示用基準化軸力(kN)\nAQPV : "
               "表示用基準化y方向せん断力(kN)\nAQPW : 表示用基準化z方向せん断力(kN)";
    case 1061:
        return "AK_1  : 第一剛性(kN/cm)\nAK_2  : 第二剛性(kN/cm)\nAK_3  : 第三剛性(kN/cm)\nAK_4  : "
               "第四剛性(kN/cm)\nAK_5  : スリップ剛性(kN/cm)\nQ_1    : 第一折れ点のせん断力(kN)\nQ_2    : "
               "第二折れ点のせん断力(kN)\nQ_3    : 第三折れ点のせん断力(kN)\nAKU   : 軸方向バネ(kN/cm)\nANP   : "
               "表示用基準化軸力(kN)\nAQPV : 表示用基準化y方向せん断力(kN)\nAQPW : 表示用基準化z方";
    default: return "";
    }
}

// The prefix and code share 8 bytes: the prefix "A" leaves 7. The length is counted in bytes, so a
// multibyte character uses up more than one. The prefix itself must not exceed 8 bytes, since the
// subtraction is unsigned and would wrap to a huge room. A refused code leaves `label` as it was.
std::string compose_element_label(const char* prefix, const std::string& code, std::string& label)
{
    if (code.empty()) return "符号は必ず入力して下さい。";
    const std::size_t room = 8 - std::strlen(prefix);
    if (code.size() > room) {
        char text[96];
        std::snprintf(text, sizeof text, "!! 符号が長すぎます。%zu文字（半角）以内で入力して下さい。", room);
        return text;
    }
    label = prefix + code;
    return {};
}

std::string shear_cells_to_values(const std::array<std::string, kShearColumns>& cells, ShearElementValues& out)
{
    // This covers the type and direction cells as well, so a blank one gets this message and not
    // the one for an unlisted name.
    for (const std::string& c : cells)
        if (c.empty()) return "!! パラメータが全てセットされていません。再度確認して下さい。";
    const int type = shear_type_of(cells[0]);
    if (type == 0) return "!! 履歴モデルのタイプが不適切です。一覧から選択して下さい。";
    const int direction = shear_direction_of(cells[1]);
    if (direction == 0) return "!! 軸方向が不適切です。一覧から選択して下さい。";
    // Indexed by grid column, so entries 0 and 1, the text columns, stay 0 and are not read.
    std::array<double, kShearColumns> v{};
    for (int col = AK_1; col <= AQPW; ++col)
        if (!cell_number(cells[std::size_t(col)], v[std::size_t(col)]))
            return "!! 数値でないパラメータがあります。再度確認して下さい。";
    const auto at = [&v](int col) { return static_cast<float>(v[std::size_t(col)]); };
    ShearElementValues r;
    r.e[0] = at(AK_1);
    r.e[1] = at(AK_2);
    // For the bilinear type the typed AK_3 and Q_2 must be numbers but are not used. With AK_1 =
    // 100, AK_2 = 10 and Q_1 = 50, e[0]..e[4] become 100, 10, 10, 50, 50.
    r.e[2] = type == 4 ? at(AK_2) : at(AK_3);
    r.e[3] = at(Q_1);
    r.e[4] = type == 4 ? at(Q_1) : (type == 5 ? 0.0f : at(Q_2));
    r.e[5] = at(AKU);
    r.e[6] = type == 3 ? at(ALFA) : 0.0f;
    // For types 1 to 5 these three stay 0 whatever the cells hold. Their order is stiffness,
    // force, stiffness, which differs from the column order.
    if (type == 6) {
        r.e[7] = at(AK_4);
        r.e[8] = at(Q_3);
        r.e[9] = at(AK_5);
    }
    r.e[10] = at(ANP);
    r.e[11] = at(AQPV);
    r.e[12] = at(AQPW);
    r.ntype = spring_rule_code(type, direction);
    out = r;
    return {};
}

}  // namespace mw
