// structure/arbitrary/arbitrary_isolator.cpp
#include "structure/arbitrary/arbitrary_isolator.h"

#include <algorithm>
#include <array>

namespace dyn {

// The default table behind ArbitrarySections::isolators, shared by callers that name no other.
// MSS_MODEL_INIT fills a record from the section, MSS_STIFFNESS_SUMS reads its spring tangents and
// ISOLATOR_SUBELEMENT_STATE advances it after a step. Its construction takes only the address of
// Isolation_data, so the order in which the two globals are built does not matter.
ArbitraryIsolators Arbitrary_isolators;

namespace {

double slot(Vec1<const double> section, int s) { return section(static_cast<std::size_t>(s) + 1); }

double tangent_of(const IsolatorSubelement& r, int i)
{
    // A negative state word marks a spring that has not stepped yet, so its loop record is not
    // consulted and the first stiffness k1 stands in.
    return r.springs.state(i) < 0 ? r.springs.props.k1 : r.springs.spring(i).tangent;
}

// Adds a spring of stiffness v between freedoms r and c: equal motion of both gives no force. It
// accumulates, so K must be zeroed beforehand.
void pair(Mat1<double> K, int r, int c, double v)
{
    K(r, r) += v;
    K(c, c) += v;
    K(r, c) -= v;
    K(c, r) -= v;
}

}  // namespace

IsolatorSubelement* isolator_record(ArbitraryIsolators* isolators, const int64_t& number)
{
    if (!isolators) return nullptr;
    // A lookup by find never inserts, so the iteration can call this without changing the map. The
    // pointer stays good when other records are added, until its own entry is erased.
    const auto it = isolators->records.find(number);
    return it == isolators->records.end() ? nullptr : &it->second;
}

int32_t isolator_law(const int32_t& code)
{
    if (code == 42) return 2;
    if (code == 43) return 3;
    return 1;
}

void MSS_MODEL_INIT(Mat1<double> K, const MemberData& member, const ElementData& element,
                    const MultiSpringDirections& directions, Vec1<const double> section,
                    const IsolationRecord& devices, const double& axial_length, IsolatorSubelement& r, int& status)
{
    r = IsolatorSubelement{};
    std::fill_n(K.data(), 144, 0.0);
    status = ISOLATOR_OK;
    const double K1 = slot(section, 1);
    // Without springs or a first stiffness the bearing has no shear
    // stiffness and its laws would divide by zero.
    if (directions.n < 1 || !(K1 > 0.0)) {
        status = ISOLATOR_NO_SPRINGS;
        return;
    }
    const int32_t law = isolator_law(word_int(section(1)));
    // The device number is stored as a real; adding 0.5 before the cut rounds it, so 2.9999 gives
    // 3 and 0.4 gives 0. Only laws 2 and 3 need a device, so the bilinear law accepts a number
    // outside the tables.
    const int device = static_cast<int>(slot(section, 3) + 0.5);
    if (law != 1 && (device < 1 || device > devices.device_count || device > IsolationRecord::kDevices)) {
        status = ISOLATOR_NO_DEVICE;
        return;
    }
    r.law = law;
    r.K1 = K1;
    r.device = device;
    r.D = slot(section, 6);
    r.Kd = slot(section, 7);
    r.Qd = slot(section, 8);
    r.ratio = slot(section, 9);
    // The file's thickness unit: its header integer (read as 1 when 0).
    r.Hr = slot(section, 10) / static_cast<double>(std::max<int32_t>(devices.header_switch, 1));
    const double unused_length = 1.0;
    MULTI_SPRING_PROPERTIES(r.springs.props, directions, element.E, element.A, unused_length, K1, slot(section, 2),
                            slot(section, 4), r.springs);
    // Must follow the spring properties: the shear block is summed from the k1 they leave in the
    // record.
    MSS_STIFFNESS_SUMS(K, member, element, directions, r, axial_length);
}

void MSS_STIFFNESS_SUMS(Mat1<double> K, const MemberData& member, const ElementData& element,
                        const MultiSpringDirections& d, const IsolatorSubelement& r, const double& axial_length)
{
    std::fill_n(K.data(), 144, 0.0);
    // The rotational and axial terms of the shear spring stand for a stiff
    // connection: the member length in thousandths keeps them large beside
    // the springs without tying them to any real length of the element.
    const double Lr = member.length / 1000.0;
    const double EA = element.E * element.A;
    // With a member length of 400 and EA = 1000, Lr is 0.4 and the axial term 2500; an
    // axial_length of 50 gives 20 instead. A zero member length drops the terms that divide by Lr
    // rather than dividing by zero.
    const double axial = axial_length > 0.0 ? EA / axial_length : (Lr > 0.0 ? EA / Lr : 0.0);
    const double torsion = Lr > 0.0 ? element.G * element.RIX / Lr : 0.0;
    const double bending = Lr > 0.0 ? element.E * element.RIZ / Lr : 0.0;
    pair(K, 1, 7, axial);
    pair(K, 4, 10, torsion);
    pair(K, 5, 11, bending);
    pair(K, 6, 12, bending);
    double yy = 0.0, yz = 0.0, zz = 0.0;
    isolator_shear_tangents(d, r, yy, yz, zz);
    // Plus on the blocks of one end, minus across the ends, so a common translation gives no
    // shear. These entries are assigned, which is harmless because the pairs above touch none of
    // the freedoms 2, 3, 8 and 9.
    const double B[2][2] = {{yy, yz}, {yz, zz}};
    for (int a = 0; a < 2; ++a) {
        for (int b = 0; b < 2; ++b) {
            K(2 + a, 2 + b) = K(8 + a, 8 + b) = B[a][b];
            K(2 + a, 8 + b) = K(8 + a, 2 + b) = -B[a][b];
        }
    }
}

void isolator_shear_tangents(const MultiSpringDirections& d, const IsolatorSubelement& r, double& yy, double& yz,
                             double& zz)
{
    yy = yz = zz = 0.0;
    // Springs along y and z with tangents 5 and 3 give yy = 5, yz = 0, zz = 3. The yz term couples
    // the two shears once inclined springs soften unequally.
    for (int i = 1; i <= d.n; ++i) {
        const double k = tangent_of(r, i);
        yy += k * d.c(i) * d.c(i);
        yz += k * d.c(i) * d.s(i);
        zz += k * d.s(i) * d.s(i);
    }
}

void ISO_STIFF_OFFSET_TRANSFORM(Mat1<double> K, const double& h, const double& p_y, const double& p_z,
                                const double& N)
{
    std::array<double, 144> T{};
    auto t = [&](int r, int c) -> double& { return T[static_cast<std::size_t>((r - 1) + 12 * (c - 1))]; };
    for (int i = 1; i <= 12; ++i) t(i, i) = 1.0;
    // Row is the moved freedom, column the rotation that moves it: with p_z = 4 a rotation of 0.01
    // at the first end shifts its axial freedom by 0.02. The second end has the opposite sign.
    t(1, 5) = p_z / 2.0;
    t(1, 6) = -p_y / 2.0;
    t(7, 11) = -p_z / 2.0;
    t(7, 12) = p_y / 2.0;
    t(3, 5) = -h;
    t(2, 6) = h;
    t(9, 11) = h;
    t(8, 12) = -h;
    // K T, then Tᵀ (K T).
    std::array<double, 144> KT{}, R{};
    for (int c = 1; c <= 12; ++c)
        for (int r = 1; r <= 12; ++r) {
            double s = 0.0;
            for (int k = 1; k <= 12; ++k) s += K(r, k) * t(k, c);
            KT[static_cast<std::size_t>((r - 1) + 12 * (c - 1))] = s;
        }
    for (int c = 1; c <= 12; ++c)
        for (int r = 1; r <= 12; ++r) {
            double s = 0.0;
            for (int k = 1; k <= 12; ++k) s += t(k, r) * KT[static_cast<std::size_t>((k - 1) + 12 * (c - 1))];
            R[static_cast<std::size_t>((r - 1) + 12 * (c - 1))] = s;
        }
    std::copy(R.begin(), R.end(), K.data());
    // The axial-force terms go in after the product, so T does not act on them, and each is
    // written at both mirrored places to keep K symmetric.
    K(2, 6) -= N, K(6, 2) -= N;
    K(3, 5) += N, K(5, 3) += N;
    K(8, 12) += N, K(12, 8) += N;
    K(9, 11) -= N, K(11, 9) -= N;
}

void ISOLATOR_SUBELEMENT_STATE(const int32_t& IANAL, const MultiSpringDirections& d, const double& length,
                               IsolatorSubelement& r, Vec1<const double> w, Vec1<double> out,
                               const IsolationRecord& devices, IsolatorSpringLaw law)
{
    const double axial = w(7) - w(1);
    const double tx = w(10) - w(4), ty = w(11) - w(5), tz = w(12) - w(6);
    const double dy = (w(8) - w(2)) - tz * length / 2.0;
    const double dz = (w(9) - w(3)) - ty * length / 2.0;
    out(1) = axial, out(2) = dy, out(3) = dz, out(4) = tx, out(5) = ty, out(6) = tz;
    // The laws start from the shears before this step, so these must be saved before the
    // accumulators advance.
    const double y0 = r.acc_y, z0 = r.acc_z;
    r.acc_axial += axial;
    r.acc_y += dy;
    r.acc_z += dz;
    // Below code 9 the springs are not stepped, so their state words and tangents stay as they
    // were, and the forces come from the total shears, not from increments.
    if (IANAL < 9) {
        r.Fy = r.K1 * r.acc_y;
        r.Fz = r.K1 * r.acc_z;
        return;
    }
    if (law) law(r, d, devices, dy, dz, y0, z0);
    else ISOLATOR_SPRING_STATES(r.law, r.springs, dy, dz, y0, z0, d, devices, r.Hr, r.D, r.device, r.Kd, r.Qd, r.ratio);
    // Forces are rebuilt from the springs' totals: a spring with c = 0.6, s = 0.8 and force 10
    // adds 6 to Fy and 8 to Fz. A replacement law must therefore leave every spring's force up to
    // date.
    double Fy = 0.0, Fz = 0.0;
    for (int i = 1; i <= d.n; ++i) {
        Fy += r.springs.spring(i).force * d.c(i);
        Fz += r.springs.spring(i).force * d.s(i);
    }
    r.Fy = Fy;
    r.Fz = Fz;
}

void ISOLATOR_SUBELEMENT_STATE_PLAIN(const int32_t& IANAL, const MultiSpringDirections& d, IsolatorSubelement& r,
                                     Vec1<const double> w, Vec1<double> out, const IsolationRecord& devices,
                                     IsolatorSpringLaw law)
{
    // A zero length cancels the rotation terms in the shears; the rotation increments still reach
    // out(4) to out(6).
    const double no_length = 0.0;
    ISOLATOR_SUBELEMENT_STATE(IANAL, d, no_length, r, w, out, devices, law);
}

}  // namespace dyn
