// statsolve/core/members/static_member_families.cpp
#include "statsolve/core/members/static_member_families.h"

#include <array>
#include <new>

#include "structure/elements/chain_member.h"
#include "structure/elements/element_energy.h"
#include "structure/members/elastic_beam.h"
#include "structure/elements/fibre_member.h"
#include "structure/elements/hinge_dispatch.h"
#include "structure/elements/hinge_tables.h"
#include "structure/elements/multispring_member.h"
#include "structure/casefiles/message_log.h"
#include "structure/casefiles/output_codes.h"
#include "structure/arbitrary/arbitrary_element.h"
#include "structure/members/section_fibre.h"

namespace statsolve {

// Takes members of types 11 to 19 and 51 to 70 through their stiffness, force and state passes by
// handing each to its family's dyn routine. A pass turns the static Control into a dyn record,
// finds the member's sections, hinges or model in MemberFamilyTables, calls the routine and maps
// its code to a static one through refuse, which also keeps the first failure for the whole run of
// members. The force pass is the stiffness pass times the increment, so both need the committed
// state as it stood; the state pass is the one that rewrites the member's records and must come
// after them.
MemberFamilyTables Member_families;

namespace {

using Vec12 = std::array<double, 12>;

bool chain_type(std::int32_t t) { return t >= 11 && t <= 14; }
bool arbitrary_type(std::int32_t t) { return t >= 51 && t <= 70; }

// A null model_types is a normal setting and selects the global Model_type_table, so callers can
// use the returned reference without a test of their own.
const dyn::ModelTypeTable& model_types_of(const MemberFamilyTables& t)
{
    return t.model_types ? *t.model_types : Model_type_table;
}

// The analysis code the shared routines understand: linear buckling takes
// the geometric terms of a geometrically non-linear analysis.
std::int32_t shared_code(std::int32_t type_analysis) { return type_analysis == 5 ? 8 : type_analysis; }

// The output code of a failed member, from the code the shared routine
// gave, with its log line; kept as the pass's first failure.
void refuse(MemberFamilyTables& tables, int m, int code, int detail, int& status)
{
    // status belongs to the calling pass and is set outside the critical section; the log and the
    // two failure fields in tables are shared between threads and are touched inside it.
    status = code;
    // The tangent pass may run two members at once: one line and one first
    // failure at a time.
#pragma omp critical(statsolve_member_family_failure)
    {
        // The shared routine's own code is printed for a singular matrix, where it tells which
        // step failed. The other two messages leave it out, so their callers pass 0.
        if (code == CODE_MEMBER_FAMILY_SINGULAR)
            dyn::log_format("(A,I8,A,I4)", " エラー：部材の内部剛性が特異のため荷重増分を中止します。部材：", m,
                            "  コード：", detail);
        else if (code == CODE_MEMBER_FAMILY_WORK_AREA)
            dyn::log_format("(A,I8)", " エラー：部材の作業領域が確保できません。部材：", m);
        else
            dyn::log_format("(A,I8)", " エラー：部材の断面データがありません。部材：", m);
        // A later refusal is still logged but does not replace the first one, so step_error and
        // failed_member stay a matching pair until step_error is cleared.
        if (tables.step_error == 0) {
            tables.step_error = code;
            tables.failed_member = m;
        }
    }
}

// Codes of the shared chain and hinge routines: a singular internal matrix,
// or records the tables do not hold (every other code).
int family_code(int shared)
{
    return shared == dyn::CODE_MEMBER_SINGULAR ? CODE_MEMBER_FAMILY_SINGULAR : CODE_MEMBER_FAMILY_RECORDS;
}

// Codes of the arbitrary members: 10 and up a chain its definition cannot
// divide (records), below a condensation that failed.
int arbitrary_code(int shared)
{
    return shared >= 10 ? CODE_MEMBER_FAMILY_RECORDS : CODE_MEMBER_FAMILY_SINGULAR;
}

void clear(Vec1<double> v)
{
    for (std::size_t k = 1; k <= v.size(); ++k) v(k) = 0.0;
}

// The size is fixed at 12 by 12, unlike the vector form above, which follows the length of its
// argument.
void clear(Mat1<double> K)
{
    for (std::size_t c = 1; c <= 12; ++c)
        for (std::size_t r = 1; r <= 12; ++r) K(r, c) = 0.0;
}

// Fills sec and confirms that the per-member words reach member m. The null test must stand first,
// and sec is to be used only after a true result. An m of 0 or less fails on the last test, before
// a caller indexes words with it.
bool chain_records(MemberFamilyTables& tables, const dyn::MemberData& md, const dyn::ElementData& ed, int m,
                   dyn::ChainSections& sec)
{
    return tables.chains && tables.chains->member_sections(md, ed, sec) &&
           tables.chains->words.size() >= static_cast<std::size_t>(m) && m >= 1;
}

// Types 51 to 70 select models 1 to 20, so type 53 takes model 3. The result is null for a missing
// table or a number past its end; otherwise it points into the table, which keeps ownership.
dyn::SCompModel* arbitrary_model(MemberFamilyTables& tables, const dyn::MemberData& md)
{
    if (!tables.arbitrary) return nullptr;
    const std::int32_t e = md.element_type - 50;
    if (e < 1 || static_cast<std::size_t>(e) > tables.arbitrary->models.size()) return nullptr;
    return &tables.arbitrary->models(static_cast<std::size_t>(e));
}

// The fibre counts of a type-15 member's two sections; false when the
// tables do not hold its records.
bool t15_counts(dyn::HingeSectionTables& tables, const dyn::MemberData& md, const dyn::ElementData& ed, int m,
                std::int32_t& n_i, std::int32_t& n_j)
{
    dyn::HingeMemberRecords r;
    int status = 0;
    dyn::hinge_member_records(tables, md, ed, m, r, status);
    // The counts sit in entries 2 and 4, hence the size test. They are written only on success, so
    // a caller's starting values survive a failure and can be printed.
    if (status != 0 || r.entries.size() < 4) return false;
    n_i = r.entries(2);
    n_j = r.entries(4);
    return true;
}

// Forms the tangent in K and leaves status untouched on success, so the caller must set it to 0
// first. After a refusal K may be unset or partly filled, which is why
// ELEMENT_STIFFNESS_FAMILY_STATIC hands in a work matrix and not the real target.
void tangent(const int& selector, const ControlRecord& control, const std::int32_t& type_analysis, const int& m,
             const dyn::MemberData& md, const dyn::ElementData& ed, Mat1<double> K, MemberFamilyTables& tables,
             int& status)
{
    const dyn::ControlRecord dc = family_control_static(control);
    const int ianal = shared_code(type_analysis);
    const dyn::ModelTypeTable& types = model_types_of(tables);
    const std::int32_t t = md.element_type;
    int shared = 0;
    if (chain_type(t)) {
        dyn::ChainSections sec;
        if (!chain_records(tables, md, ed, m, sec)) return refuse(tables, m, CODE_MEMBER_FAMILY_RECORDS, 0, status);
        const dyn::MemberModelWords& words = tables.chains->words(static_cast<std::size_t>(m));
        // chain_type has let through 11 to 14 only, so the default branch is type 14. Types 13 and
        // 14 take neither the selector nor the control record: their tangent does not depend on
        // which sums are asked for.
        switch (t) {
        case 11: dyn::ELEMENT_STIFFNESS_T11(selector, dc, ianal, types, md, ed, K, shared, sec, words); break;
        case 12: dyn::ELEMENT_STIFFNESS_T12(selector, dc, ianal, types, md, ed, K, shared, sec, words); break;
        case 13: dyn::ELEMENT_STIFFNESS_T13(ianal, types, md, ed, K, shared, sec, words); break;
        default: dyn::ELEMENT_STIFFNESS_T14(ianal, types, md, ed, K, shared, sec, words); break;
        }
        if (shared != 0) return refuse(tables, m, family_code(shared), shared, status);
    } else if (t >= 15 && t <= 19) {
        if (!tables.hinge) return refuse(tables, m, CODE_MEMBER_FAMILY_RECORDS, 0, status);
        dyn::hinge_family_stiffness(dc, ianal, types, ed, md, m, K, *tables.hinge, shared);
        if (shared != 0) return refuse(tables, m, family_code(shared), shared, status);
    } else if (arbitrary_type(t)) {
        dyn::SCompModel* model = arbitrary_model(tables, md);
        if (!model) return refuse(tables, m, CODE_MEMBER_FAMILY_RECORDS, 0, status);
        // A model was found, so tables.arbitrary is known to be non-null from here on. The states
        // are a view into the shared internal_states array for this member's elements.
        const Vec1<double> states =
            dyn::member_internal_states(md, ed.new_element_count(), tables.arbitrary->internal_states);
        dyn::ELEMENT_STIFFNESS_T51_70(ianal, md, ed, *model, states, K, shared, selector, &tables.arbitrary->sections);
        if (shared != 0) return refuse(tables, m, arbitrary_code(shared), shared, status);
    } else {
        return refuse(tables, m, CODE_MEMBER_FAMILY_RECORDS, 0, status);
    }
}

}  // namespace

// The stiffness and state passes refuse a type for which this is false with
// CODE_MEMBER_FAMILY_RECORDS, so a loop should test it before it calls them.
bool member_family_type(std::int32_t t) { return (t >= 11 && t <= 19) || arbitrary_type(t); }

// Copies field by field because the two records differ in names and layout. A dyn field not
// assigned here keeps its default, so a new switch that a shared routine reads has to be added to
// this list.
dyn::ControlRecord family_control_static(const ControlRecord& c)
{
    dyn::ControlRecord d;
    d.IANAL = shared_code(c.type_analysis);
    d.IT_ANALYS = c.IT_ANALYS;
    d.JIKUZERO = c.jikuzero;
    d.G_JIKUZERO_ALPH = c.jikuzero_alph;
    // Set to 1 whatever the static Control says; it has no counterpart there.
    d.JIKUZERO_SECTION_BASIS = 1;
    d.IRC_NANKA = c.concrete_nanka;
    d.IRC_SENDAN = c.n_sendan;
    d.IRC_CONC_OUT_ST = c.concrete_stress_out;
    d.IRC_BANE_OUT = c.bane_out;
    d.IRC_RCC_OUT = c.rcc_sendan;
    d.IRC_RCW_OUT = c.rcw_sendan;
    d.IRC_SHEAR_BANE = c.shear_bane;
    d.segment_flag = c.final_step;
    return d;
}

// EA is changed in place. The dyn control record is built anew on each call, so a changed jikuzero
// or jikuzero_alph takes effect at once.
void AXIAL_STIFF_FLOOR_STATIC(const ControlRecord& control, double& EA, const double& a, const double& b)
{
    dyn::AXIAL_STIFF_FLOOR(family_control_static(control), EA, a, b);
}

void ELEMENT_STIFFNESS_FAMILY_STATIC(const int& selector, const ControlRecord& control,
                                     const std::int32_t& type_analysis, const int& m, const dyn::MemberData& member,
                                     const dyn::ElementData& element, Mat1<double> K, MemberFamilyTables& tables,
                                     int& status)
{
    status = 0;
    // The tangent is formed in this local matrix and copied to K only after success, so K holds
    // either a complete tangent or zeros and never a half-written one.
    dyn::MemberMatrix work;
    try {
        tangent(selector, control, type_analysis, m, member, element, dyn::mat12(work), tables, status);
    } catch (const std::bad_alloc&) {
        // A failed allocation becomes an ordinary refusal, so it ends the load step through the
        // same status as a missing record. Exceptions of other kinds are not caught and pass to
        // the caller.
        refuse(tables, m, CODE_MEMBER_FAMILY_WORK_AREA, 0, status);
    }
    if (status != 0) {
        clear(K);
        return;
    }
    for (std::size_t c = 1; c <= 12; ++c)
        for (std::size_t r = 1; r <= 12; ++r) K(r, c) = work(r, c);
}

void ELEMENT_FORCE_FAMILY_STATIC(const ControlRecord& control, const std::int32_t& type_analysis, const int& m,
                                 const dyn::MemberData& member, const dyn::ElementData& element,
                                 Vec1<const double> dU, Vec1<const double> U, Vec1<double> dF,
                                 MemberFamilyTables& tables, int& status)
{
    // Cleared before the tangent is formed, so that the early return on a failed status leaves a
    // zero increment for the caller to add.
    clear(dF);
    dyn::MemberMatrix K;
    const int stored_sums = 0;
    ELEMENT_STIFFNESS_FAMILY_STATIC(stored_sums, control, type_analysis, m, member, element, dyn::mat12(K), tables,
                                    status);
    if (status != 0) return;
    // The increment is copied because the axial term below alters one entry and dU is read-only.
    Vec12 d{};
    for (std::size_t j = 1; j <= 12; ++j) d[j - 1] = dU(j);
    const std::int32_t t = member.element_type;
    const double Lc = member.length - member.rigid_i - member.rigid_j;
    // The chord's rotation lengthens the spring, and the term is added to the axial displacement
    // of end j, which column 7 of K multiplies. With Lc 100, a transverse increment of 2 and an
    // earlier offset of 5, it is 2 x 5 / 100 = 0.1. The test reads the static code itself, so
    // linear buckling (5) does not take the term although shared_code gives it the matrix of code
    // 8.
    if ((t == 18 || t == 19) && (type_analysis == 8 || type_analysis == 10) && Lc > 0.0)
        d[6] += ((dU(8) - dU(2)) * (U(8) - U(2)) + (dU(9) - dU(3)) * (U(9) - U(3))) / Lc;
    for (std::size_t i = 1; i <= 12; ++i) {
        double s = 0.0;
        for (std::size_t j = 1; j <= 12; ++j) s += K(i, j) * d[j - 1];
        dF(i) = s;
    }
}

void UPDATE_STATE_FAMILY_STATIC(const ControlRecord& control, const std::int32_t& type_analysis, const int& m,
                                dyn::MemberData& md, const dyn::ElementData& ed, Vec1<double> dU,
                                Vec1<const double> U, Vec1<double> F, bool& replace, int& changed,
                                MemberFamilyTables& tables, int& status, double* defect_work)
{
    status = 0;
    changed = 0;
    if (defect_work) *defect_work = 0.0;
    // A first value only: for types 15 to 19 replace is passed on to hinge_family_state, which can
    // set it. Chain and arbitrary members keep false.
    replace = md.element_type == 15;
    clear(F);
    const dyn::ControlRecord dc = family_control_static(control);
    const int ianal = shared_code(type_analysis);
    const dyn::ModelTypeTable& types = model_types_of(tables);
    const std::int32_t t = md.element_type;
    int shared = 0;
    std::array<double, 12> defect{}, du_ends{};
    // The end increments are saved before any update runs, because the routines move dU to the
    // faces of the rigid zones and the defect's work below needs the values at the end nodes.
    for (std::size_t k = 1; k <= 12; ++k) du_ends[k - 1] = dU(k);
    try {
        if (chain_type(t)) {
            dyn::ChainSections sec;
            if (!chain_records(tables, md, ed, m, sec)) return refuse(tables, m, CODE_MEMBER_FAMILY_RECORDS, 0, status);
            // Taken by reference, unlike the const view in the stiffness pass: the update writes
            // the member's new state words back into the table.
            dyn::MemberModelWords& words = tables.chains->words(static_cast<std::size_t>(m));
            switch (t) {
            case 11: dyn::UPDATE_STATE_T11(dc, ianal, m, types, md, ed, sec, words, dU, F, changed, shared); break;
            case 12: dyn::UPDATE_STATE_T12(dc, ianal, m, types, md, ed, sec, words, dU, F, changed, shared); break;
            case 13: dyn::UPDATE_STATE_T13(dc, ianal, m, types, md, ed, sec, words, dU, F, shared); break;
            default: dyn::UPDATE_STATE_T14(dc, ianal, m, types, md, ed, sec, words, dU, F, shared); break;
            }
            if (shared != 0) return refuse(tables, m, family_code(shared), shared, status);
        } else if (t >= 15 && t <= 19) {
            if (!tables.hinge) return refuse(tables, m, CODE_MEMBER_FAMILY_RECORDS, 0, status);
            // The type-15 update pairs the two sections' fibres by order; a
            // pair of sections of different counts would read past the
            // shorter one. The set-up refuses such a member; this guard
            // keeps a run that skipped the check from reading on.
            std::int32_t n_i = 0, n_j = 0;
            if (t == 15 && (!t15_counts(*tables.hinge, md, ed, m, n_i, n_j) || n_i != n_j))
                return refuse(tables, m, CODE_MEMBER_FAMILY_RECORDS, 0, status);
            dyn::hinge_family_state(dc, ianal, types, ed, md, m, dU, U, F, replace, changed, *tables.hinge, shared);
            if (shared != 0) return refuse(tables, m, family_code(shared), shared, status);
        } else if (arbitrary_type(t)) {
            dyn::SCompModel* model = arbitrary_model(tables, md);
            if (!model) return refuse(tables, m, CODE_MEMBER_FAMILY_RECORDS, 0, status);
            // Stays an empty view when the chain table is missing or too short for member m, so an
            // arbitrary member can be updated without chain words. Otherwise it covers the five
            // section_state words, which the update can write through it.
            Vec1<std::int32_t> state_words;
            if (tables.chains && m >= 1 && static_cast<std::size_t>(m) <= tables.chains->words.size())
                state_words = Vec1<std::int32_t>(tables.chains->words(static_cast<std::size_t>(m)).section_state.data(), 5);
            std::int32_t flag = 0;
            const Vec1<double> states =
                dyn::member_internal_states(md, ed.new_element_count(), tables.arbitrary->internal_states);
            dyn::UPDATE_STATE_T51_70(ianal, md, ed, *model, states, dU, F, flag, shared, &tables.arbitrary->sections,
                                     state_words, dyn::axial_before_of(*tables.arbitrary, m), &defect);
            changed = flag;
            if (shared != 0) return refuse(tables, m, arbitrary_code(shared), shared, status);
        } else {
            return refuse(tables, m, CODE_MEMBER_FAMILY_RECORDS, 0, status);
        }
    } catch (const std::bad_alloc&) {
        refuse(tables, m, CODE_MEMBER_FAMILY_WORK_AREA, 0, status);
    }
    if (status != 0) {
        clear(F);
        changed = 0;
        return;
    }
    // The forces pass advanced the member's section forces by its matrix
    // times the increment; the springs' rules bring them back to their own
    // forces, as they do the committed end forces (F).
    if (arbitrary_type(t)) {
        // The section forces at end i have the opposite sign to the end forces there, so the
        // defect is subtracted from words 1 to 6 and added to words 7 to 12. An axial defect of -5
        // at end i and +5 at end j thus raises both section forces by 5.
        for (int k = 1; k <= 6; ++k) md.state_block(k) -= defect[static_cast<std::size_t>(k - 1)];
        for (int k = 7; k <= 12; ++k) md.state_block(k) += defect[static_cast<std::size_t>(k - 1)];
        // Words 13 to 18 are the mean of the two ends, so this loop must follow both corrections:
        // ends of 10 and 14 give 12.
        for (int k = 1; k <= 6; ++k) md.state_block(12 + k) = (md.state_block(k) + md.state_block(k + 6)) * 0.5;
        if (defect_work) {
            // Zero forces at the start of the step leave only the defect's share in the energy
            // sum, half of it times the end increments.
            const std::array<double, 12> none{};
            double work = 0.0;
            dyn::ADD_ELEMENT_ENERGY(work, Vec1<const double>(none.data(), 12), Vec1<const double>(defect.data(), 12),
                                    Vec1<const double>(du_ends.data(), 12));
            *defect_work = work;
        }
    }
    // The rules' reports reach the changed-members pass only when the run
    // asks for it (tangent_update 1); type 15 is marked whenever it does.
    if (t == 15) changed = control.tangent_update;
    else if (control.tangent_update != 1) changed = 0;
}

void FIBRE_PAIRING_CHECK_T15_STATIC(dyn::HingeSectionTables& tables, const Array1<dyn::MemberData>& members,
                                    const int& count, const Array1<dyn::ElementData>& elements, int& code)
{
    code = 0;
    for (int m = 1; m <= count; ++m) {
        const dyn::MemberData& md = members(m);
        if (md.inactive != 0 || md.element_type != 15) continue;
        // The -1 values reach the log when the member's records cannot be read, which tells that
        // case apart from two real but unequal counts.
        std::int32_t n_i = -1, n_j = -1;
        if (t15_counts(tables, md, elements(md.nm_element), m, n_i, n_j) && n_i == n_j) continue;
        dyn::log_format("(A,I8,2I8)", " エラー：材端断面のファイバー数が異なる部材：", m, n_i, n_j);
        // The check stops at the first bad member, so a corrected model may still report another
        // on the next run.
        code = SETUP_CODE_FIBRE_DATA;
        return;
    }
}

}  // namespace statsolve
