// structure/setup/element_families.cpp
#include "structure/setup/element_families.h"

#include <algorithm>

#include "structure/casefiles/message_log.h"
#include "structure/casefiles/output_codes.h"
#include "structure/casefiles/case_files.h"
#include "structure/arbitrary/arbitrary_element.h"
#include "structure/model/fibre_sections.h"
#include "structure/model/ro_models.h"
#include "structure/setup/damper_setup.h"
#include "structure/setup/element_setup.h"

namespace dyn {

namespace {

// The isolation devices are read when the section file holds a spring that
// needs them, or when an isolator member follows a rubber law (2, 3).
bool needs_isolation_file(const ParameterC& counts, const Array1<ElementData>& elements,
                          const Array1<MemberData>& members)
{
    // The flag settles the question without a look at the members. Otherwise one active type 5
    // member with law 2 or 3 is enough; an inactive one does not call for the file.
    if (counts.isolation_data_flag == 1) return true;
    for (int32_t m = 1; m <= counts.memb; ++m) {
        const MemberData& md = members(m);
        if (md.inactive != 0 || md.element_type != 5) continue;
        const int32_t law = elements(md.nm_element).NM_TYPE;
        if (law == 2 || law == 3) return true;
    }
    return false;
}

// Reports the code and hands it back, so that a failed read can report and return in one
// statement.
int32_t stop(int32_t code)
{
    ERROR_MESSAGE_BY_CODE(code);
    return code;
}

// The types whose members keep words in the chain tables: the fibre and
// multi-spring chains, and the arbitrary members, whose section states
// live there.
bool chain_words_type(int32_t t) { return (t >= 11 && t <= 14) || (t >= 51 && t <= 70); }

// Whether any of members 1..memb, active or not, is of a type `of` takes.
template <class Of> bool any_member_of(const Array1<MemberData>& members, int32_t memb, Of of)
{
    // Held to the array's length, so that a memb beyond it reads nothing past the end; with no
    // members the answer is false.
    const int32_t n = std::min<int32_t>(memb, static_cast<int32_t>(members.size()));
    for (int32_t m = 1; m <= n; ++m)
        if (of(members(m).element_type)) return true;
    return false;
}

}  // namespace

// One of three needs is enough: an arbitrary model with sections, a fibre type with a member count
// above 0, or an active member of the hinge family. The member loop runs only when the first two
// find nothing.
bool needs_section_file(const ModelTypeTable& types, const ParameterC& counts, const Array1<MemberData>& members,
                        Vec1<const SCompModel> models)
{
    if (models_need_sections(models)) return true;
    for (const FibreTypeLayout& L : FIBRE_TYPES)
        if (types.member_count(L.slot) > 0) return true;
    for (int32_t m = 1; m <= counts.memb; ++m)
        if (members(m).inactive == 0 && hinge_family_type(members(m).element_type)) return true;
    return false;
}

void attach_section_tables(ElementFamilyTables& t, const FibreSectionTables& sections, const ModelTypeTable& types,
                           const ParameterC& counts, const Array1<MemberData>& members)
{
    // READ_ELEMENT_FAMILY_FILES passes t.hinge.fibre itself as the source, and the tables are then
    // already in place.
    if (&t.hinge.fibre != &sections) t.hinge.fibre = sections;
    // A member's words (a kilobyte each) are reached only by the members of
    // their tables' families: a model without such members gets no words,
    // and their pages are never touched.
    const int32_t hinge_words = any_member_of(members, counts.memb, hinge_family_type) ? counts.memb : 0;
    // One member of the family brings words for all memb members: with 200 members and a single
    // one of type 12, chain_words is 200, otherwise 0.
    const int32_t chain_words = any_member_of(members, counts.memb, chain_words_type) ? counts.memb : 0;
    size_hinge_run_arrays(t.hinge, types, hinge_words);
    t.chains.sections = sections;
    t.chains.allocate(types, chain_words);
    // A negative total counts as 0. Every word starts at zero, so a repeated call discards the
    // states reached so far.
    t.internal_states.assign(static_cast<std::size_t>(std::max(counts.n_internal_total, 0)) * INTERNAL_STATE_WORDS,
                             0.0);
}

// Reads the sections, then the spring models, then the isolation devices, each only when the model
// needs it. The first failure is reported and its code returned; the later files are then not
// read, while tables already filled stay as they are. Must succeed before SET_UP_ELEMENT_FAMILIES,
// which works on the tables sized here.
int32_t READ_ELEMENT_FAMILY_FILES(ElementFamilyTables& t, ModelTypeTable& types, ParameterC& counts,
                                  Array1<MemberData>& members, Array1<ElementData>& elements,
                                  Array1<NewElementEntry>& new_elements, const SectionReadOptions& o,
                                  const KindFileRun& with_file, Vec1<const SCompModel> arbitrary_models)
{
    if (needs_section_file(types, counts, members, arbitrary_models)) {
        int status = 0;
        read_section_tables(t.hinge, types, counts, members, elements, new_elements, o.IRC_NANKA,
                            o.fibre_option_15, o.fibre_option_16, o.IRC_CONC_OUT_ST, o.IRC_RCC_OUT, o.IRC_RCW_OUT,
                            o.IRC_SHEAR_BANE, o.second_stiffness,
                            [&](const std::function<void()>& read) { return with_file(KIND_FIBERM, read); },
                            status);
        // The reader's status is itself the message code here, whereas the two reads below map
        // their failures to fixed codes.
        if (status != 0) return stop(status);
    }
    // Runs without a section file too, since the run arrays, chain words and internal states need
    // their sizes either way.
    attach_section_tables(t, t.hinge.fibre, types, counts, members);

    if (types.n_ro_spring != 0) {
        Array1<RoModel> models(static_cast<std::size_t>(types.n_ro_spring));
        int error = 0;
        const int unused = 0;
        // Two failures are kept apart: a nonzero result of with_file means the file could not be
        // opened, while error is set by the reader inside the call and tested afterwards.
        if (with_file(KIND_ROMODL, [&] { READ_ROMODL(unused, models.view(), elements.view(), counts.nelem, error); })
            != 0)
            return stop(CODE_ROMODL_OPEN);
        if (error != 0) return stop(CODE_ROMODL_DATA);
        // The models lie end to end, 27 values each: item 3 of model 2 goes to index 27 + 2 = 29.
        t.ro_models.assign(27 * models.size(), 0.0);
        for (std::size_t k = 1; k <= models.size(); ++k)
            for (int i = 1; i <= 27; ++i) t.ro_models[27 * (k - 1) + std::size_t(i - 1)] = models(k)(i);
    }
    t.springs.reset();
    // Taken only after the assign above, which may move the storage that this view refers to.
    t.springs.ro_models = Vec1<const double>(t.ro_models);
    if (needs_isolation_file(counts, elements, members)) {
        int status = 0;
        READ_MENSIN(t.devices, status);
        if (status != 0) return stop(CODE_MENSIN);
        // This points into t itself, so t must stay at its address as long as the springs are in
        // use.
        t.springs.devices = &t.devices;
    }
    return CODE_OK;
}

// Sets up the general elements, then the links, then the springs. A nonzero status from
// INIT_ELEMENTS ends the call before the links are sized; codes are returned without a message
// from here.
int32_t SET_UP_ELEMENT_FAMILIES(ElementFamilyTables& t, const ControlRecord& control, ModelTypeTable& types,
                                const Array1<ElementData>& elements, Array1<MemberData>& members,
                                const ParameterC& counts, Array1<MemberMatrix>& matrices, Vec1<SCompModel> models,
                                Vec1<const NewElementEntry> new_elements)
{
    // Built over the chain histories and internal states, so attach_section_tables must have sized
    // them before.
    ArbitraryModels arbitrary = arbitrary_models_over(models, t.chains.sections, t.chains.histories(),
                                                      Vec1<double>(t.internal_states), new_elements, &control);
    int status = 0;
    INIT_ELEMENTS(control, types, elements, members, counts, matrices, status, &t.chains, &arbitrary, &t.hinge);
    if (status != 0) return status;
    // Sized by the highest index among the type 8 members, because INIT_LINK_ELEMENTS addresses
    // the states by n_model_type: indices 1 and 3 need three records.
    t.links.assign(static_cast<std::size_t>(std::max(state_count(members, counts.memb, 8), 0)));
    INIT_LINK_ELEMENTS(elements, members, counts, matrices, t.links);
    int32_t spring_status = 0;
    // Relies on t.springs as the reading step left it, with its models and devices attached.
    SETUP_SPRING_FAMILY(elements, members, counts, types, t.springs, spring_status);
    return spring_status;
}

}  // namespace dyn
