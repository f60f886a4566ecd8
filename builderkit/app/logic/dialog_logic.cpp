/*
 * Holds the rules behind the builders' dialogs, apart from any window. Story, level and frame
 * names start from defaults, are overlaid with what the model input holds, and go back to it
 * through store_basic_information. The spring terms pass between dialog order and record order
 * through two index tables. The load functions list nodes from the highest number down, and labels
 * and values must keep that same order to match.
 */
#include "builderkit/app/logic/dialog_logic.h"

#include <algorithm>
#include <cstdio>

#include "platform/text/text.h"

namespace sm::app {

BasicInformation::BasicInformation()
{
    char buf[16];
    for (int k = 1; k <= 40; ++k) {
        // The number is padded to two places, so story 1 is " 1F" and story 10 is "10F"; the
        // levels follow with " 1FL" and "10FL".
        std::snprintf(buf, sizeof buf, "%2dF", k);
        storyNames[k - 1] = buf;
        std::snprintf(buf, sizeof buf, "%2dFL", k);
        levelNames[k - 1] = buf;
    }
    levelNames[40] = " RFL";
    for (int k = 1; k <= 20; ++k) {
        std::snprintf(buf, sizeof buf, "%02d", k);
        frameNames[k - 1] = buf;
        frameNamesY[k - 1] = buf;
    }
}

void set_roof_level(BasicInformation& b, int nStories)
{
    constexpr const char* ROOF = " RFL";
    const int last = static_cast<int>(b.levelNames.size()) - 1;
    if (nStories < 0 || nStories > last) return;
    const int old = b.roofLevel;
    // The former roof level gets its numbered name back, unless it is the last slot. Going from
    // roof level 3 to 5, slot 3 turns from " RFL" into " 4FL" and slot 5 becomes " RFL".
    if (old != nStories && old >= 0 && old < last) {
        std::string& name = b.levelNames[static_cast<std::size_t>(old)];
        // The roof name may have lost its suffix, leaving " R"; its replacement is then shortened
        // as well, to " 4". A name that is neither form was entered by hand and stays.
        if (name == ROOF || name == ToggleNameSuffix(false, "FL", ROOF)) {
            char buf[16];
            std::snprintf(buf, sizeof buf, "%2dFL", old + 1);
            name = name == ROOF ? std::string(buf) : ToggleNameSuffix(false, "FL", buf);
        }
    }
    b.levelNames[static_cast<std::size_t>(nStories)] = ROOF;
    b.roofLevel = nStories;
}

namespace {
std::string lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}
}  // namespace

std::string ToggleNameSuffix(bool add, std::string_view suffix, const std::string& name)
{
    const std::size_t s = suffix.size(), n = name.size();
    // The suffix matches as given or wholly in lower case: with "FL", both " 1FL" and " 1fl"
    // count, but " 1Fl" does not.
    const bool ends = n >= s && (name.compare(n - s, s, suffix) == 0 || name.compare(n - s, s, lower(suffix)) == 0);
    // A name may not grow beyond four bytes: " 1" takes "FL", while "ABC" would reach five and is
    // returned unchanged.
    if (add) return (!ends && n + s <= 4) ? name + std::string(suffix) : name;
    return ends ? name.substr(0, n - s) : name;
}

int first_bad_height(const BasicInformation& b, int nStories)
{
    for (int s = 0; s < std::min(nStories, 40); ++s)
        if (!(b.storyHeights[s] > 0.0f)) return s;
    return -1;
}

namespace {
void take_name(const std::vector<char>& names, int slot, std::string& field)
{
    const std::string s = slot_name(names, slot);
    // An empty slot does not erase the name already there, so defaults remain where the input has
    // none.
    if (!s.empty()) field = s;
}
}  // namespace

void take_story_information(const ShearModelInput& in, BasicInformation& b)
{
    const int stories = std::min(in.nStories, 40);
    for (int s = 1; s <= stories; ++s) {
        take_name(in.storyNames, s - 1, b.storyNames[static_cast<std::size_t>(s - 1)]);
        take_name(in.levelNames, s, b.levelNames[static_cast<std::size_t>(s)]);
        // A height of 0 in the input counts as not given and leaves the present height alone.
        if (static_cast<std::size_t>(s) <= in.storyHeights.size() && in.storyHeights[static_cast<std::size_t>(s - 1)] != 0.0f)
            b.storyHeights[static_cast<std::size_t>(s - 1)] = in.storyHeights[static_cast<std::size_t>(s - 1)];
    }
    // There is one level more than there are stories; level 0 lies outside the loop and is taken
    // even with no stories.
    take_name(in.levelNames, 0, b.levelNames[0]);
}

void take_basic_information(const ShearModelInput& in, BasicInformation& b)
{
    take_story_information(in, b);
    // Direction 0 selects the X names, any other value the Y names. Both land in frameNames, and
    // store_basic_information makes the same choice on the way back.
    const std::vector<char>& frames = in.analysisDirection == 0 ? in.frameNamesX : in.frameNamesY;
    for (int f = 0; f < std::min(in.nFrames, 20); ++f) take_name(frames, f, b.frameNames[static_cast<std::size_t>(f)]);
}

void store_basic_information(const BasicInformation& b, ShearModelInput& in)
{
    set_slot_name(in.levelNames, 0, b.levelNames[0]);
    for (int k = 1; k <= std::min(in.nStories, 40); ++k) {
        set_slot_name(in.storyNames, k - 1, b.storyNames[k - 1]);
        set_slot_name(in.levelNames, k, b.levelNames[k]);
        // The input's height list is not grown here; stories beyond its end are not written.
        if (static_cast<std::size_t>(k) <= in.storyHeights.size()) in.storyHeights[k - 1] = b.storyHeights[k - 1];
    }
    std::vector<char>& frames = in.analysisDirection == 0 ? in.frameNamesX : in.frameNamesY;
    for (int f = 0; f < std::min(in.nFrames, 20); ++f) set_slot_name(frames, f, b.frameNames[f]);
}

namespace {
// Words of the record that hold the terms, in the dialogs' order.
constexpr std::array<int, 13> BILINEAR_WORDS = {3, 4, 0, 15, 16, 9, 17, 18, 10, 21, 22, 11, 23};
// Entry k names the record word of term k, so Ramberg term 5 lies in word 15. Reading and writing
// share the table, and a change here alters how existing records are read.
constexpr std::array<int, 9> RAMBERG_WORDS = {3, 4, 5, 6, 7, 15, 16, 17, 18};
}  // namespace

BilinearTerms bilinear_initial()
{
    return {0.664f, 0.5506f, 0.4429f, 0.08f, 0.6f, 0.1f, 0.14f, 0.143f, 0.45f, 0.19f, 0.05f, 1.25f, 0.15f};
}

RambergTerms ramberg_initial()
{
    return {26.3f, 46.0f, 45.7f, 21.2f, 3.88f, 17.2f, 0.69f, 0.28f, 0.69f};
}

BilinearTerms bilinear_terms(int code, const SpringModelRecord& r)
{
    BilinearTerms t = bilinear_initial();
    // Words of a record with another code mean something else, so the dialog then opens with the
    // initial terms.
    if (code == 11)
        for (std::size_t k = 0; k < t.size(); ++k) t[k] = r[static_cast<std::size_t>(BILINEAR_WORDS[k])];
    return t;
}

RambergTerms ramberg_terms(int code, const SpringModelRecord& r)
{
    RambergTerms t = ramberg_initial();
    if (code == 12)
        for (std::size_t k = 0; k < t.size(); ++k) t[k] = r[static_cast<std::size_t>(RAMBERG_WORDS[k])];
    return t;
}

SpringModelRecord bilinear_record(const BilinearTerms& t)
{
    // The record starts zeroed, so words that the table does not name are 0.
    SpringModelRecord r{};
    for (std::size_t k = 0; k < t.size(); ++k) r[static_cast<std::size_t>(BILINEAR_WORDS[k])] = t[k];
    return r;
}

SpringModelRecord ramberg_record(const RambergTerms& t)
{
    SpringModelRecord r{};
    for (std::size_t k = 0; k < t.size(); ++k) r[static_cast<std::size_t>(RAMBERG_WORDS[k])] = t[k];
    return r;
}

int load_entries(int nNodes)
{
    // Node 1 has no entry, hence one less than the nodes. The lower bound turns the -1 of an empty
    // model into 0.
    return std::clamp(nNodes - 1, 0, LOAD_ENTRIES);
}

std::string load_label(int nNodes, int entry)
{
    // Entry 1 is the highest node: with 6 nodes it reads "  6FL", and entry 5 reads "  2FL".
    return text::c_format("%3dFL", nNodes - entry + 1);
}

std::string load_label(const ShearModelInput& in, int nNodes, int entry)
{
    const int levels = in.nStories + 1;
    const int node = nNodes - entry + 1;
    // Level names apply only when the nodes fill whole frames of equal height; otherwise the plain
    // node number is the label.
    if (in.nStories < 1 || in.nFrames < 1 || nNodes != in.nFrames * levels || node < 1)
        return load_label(nNodes, entry);
    // Nodes run up one frame after another. With 3 stories and 2 frames there are 8 nodes: entry 1
    // is node 8, level 3, and entry 4 is node 5, level 0 of the second frame.
    const std::string name(text::trim(slot_name(in.levelNames, (node - 1) % levels)));
    if (name.empty()) return load_label(nNodes, entry);
    // Padding on the left to five places lines the names up with the numbered labels.
    return std::string(name.size() < 5 ? 5 - name.size() : 0, ' ') + name;
}

std::array<float, LOAD_ENTRIES> static_loads_of(const BuilderModel& m, int direction)
{
    std::array<float, LOAD_ENTRIES> values{};
    const auto& loads = m.nodeLoads[0];
    if (direction < 0 || direction > 2) return values;
    // The smaller of both counts keeps n - i inside the list when the model's node count and its
    // loads differ.
    const int n = std::min<int>(m.nNodes, static_cast<int>(loads.size()));
    for (int i = 1; i <= load_entries(n); ++i) values[static_cast<std::size_t>(i - 1)] = loads[static_cast<std::size_t>(n - i)][direction];
    return values;
}

void set_static_loads(BuilderModel& m, int direction, const std::array<float, LOAD_ENTRIES>& values)
{
    auto& loads = m.nodeLoads[0];
    // Loads of all nodes and directions are cleared first, so after a store just the chosen
    // direction carries any. A direction outside 0 to 2 therefore removes them all.
    for (auto& l : loads) l = {};
    if (direction < 0 || direction > 2) return;
    const int n = std::min<int>(m.nNodes, static_cast<int>(loads.size()));
    // Same mapping as in static_loads_of: with 6 nodes, entry 1 goes to index 5 and entry 5 to
    // index 1, while index 0 keeps its zeros.
    for (int i = 1; i <= load_entries(n); ++i) loads[static_cast<std::size_t>(n - i)][direction] = values[i - 1];
}

}  // namespace sm::app
