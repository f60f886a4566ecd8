// modelwork/store/element_listing.cpp, namespace mw
#include "modelwork/store/element_listing.h"

#include <algorithm>
#include <span>
#include <vector>

#include "platform/text/text.h"
#include "structure/model/member_code.h"

namespace mw {

namespace {

// Writes the elements and special sections of the store as a text listing, and marks the members
// of a group as deleted. The listing goes out line by line on one fixed unit; an error while
// writing is caught once, at the end of the function, where the unfinished file is dropped. The
// deletion is separate from it and changes only the state of member records.
constexpr int U = ELEMENT_LISTING_UNIT;
const char* const RULE = " ＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿";

void line(const std::string& text) { recio::write(U, "(A)", text); }

std::string cut(const char* field, std::size_t width)
{
    // The search stops at the field's width, so a name that fills its field needs no terminating
    // null.
    const char* end = std::find(field, field + width, '\0');
    return text::fixed(std::string_view(field, std::size_t(end - field)), width);
}

// The special-section numbers an element line shows.
std::vector<std::int32_t> listed_sections(const ModelStore& s, const ElementRecord& r)
{
    // For types 51 to 70 refs holds a start, counted from 1, and a length in element_ref_array:
    // refs 4 and 3 give the entries at indexes 3, 4 and 5. Other types keep the numbers in refs
    // itself.
    const int t = r.m_type;
    if (t >= 51 && t <= 70) {
        std::vector<std::int32_t> v;
        for (int k = 0; k < r.refs[1]; ++k) {
            // Worked out in 64 bits so that an extreme start cannot overflow before the range
            // test; the list ends at the first place outside the array.
            const std::int64_t at = std::int64_t(r.refs[0]) - 1 + k;
            if (at < 0 || at >= std::int64_t(s.element_ref_array.size())) break;
            v.push_back(s.element_ref_array[std::size_t(at)]);
        }
        return v;
    }
    if (t == 11 || t == 15 || t == 21 || t == 31) return {r.refs[0], r.refs[1]};
    if (t == 12 || t == 22 || t == 32) return {r.refs[0], r.refs[1], r.refs[2]};
    return {r.refs[0]};
}

std::string numbers(std::span<const std::int32_t> v)
{
    std::string out;
    for (std::int32_t n : v) out += recio::format("(I6)", n);
    return out;
}

}  // namespace

std::string element_listing_path(const std::string& case_folder) { return case_folder + "ELEMENT_output"; }

recio::Result WRITE_ELEMENT_LISTING(const ModelStore& s, int& result, const std::string& path)
{
    const ModelCounts& c = s.counts;
    if (c.n_element <= 0) {
        // Returns before the unit is opened, so a listing already at the path is left as it is.
        result = -1;
        return {};
    }
    // Set before the opening: a failure from here on shows only in the returned result, and a
    // caller has to look at both.
    result = 0;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    o.atomic = true;
    const recio::Result opened = recio::try_open(U, path, o);
    if (!opened.ok()) return opened;
    try {
        line(RULE);
        line("                 要素データ一覧");
        line(RULE);
        line("");
        line("");
        line(std::string("　要素番号 　状態　　型     符号　            名称　         ") +
             "    形状　 材料　 材種　              断面番号");
        for (int e = 1; e <= c.n_element; ++e) {
            const ElementRecord& r = s.element(e);
            const std::string head =
                recio::format("(I6,I10,I7,5X,A,A,I6,I6,3X,A)", e, r.state, r.m_type, cut(r.name, 8),
                              cut(r.description, 26), r.shape_form, r.unit_flag, cut(r.label, 14)) +
                std::string(4, ' ');
            const std::vector<std::int32_t> v = listed_sections(s, r);
            std::size_t at = 0;
            std::string text = head;
            // The test comes last so that an element without section numbers still gets its line.
            // 120 numbers take three lines of 50, 50 and 20, the later ones starting with blanks
            // in place of the head.
            do {
                const std::size_t n = std::min<std::size_t>(50, v.size() - at);
                text += numbers(std::span<const std::int32_t>(v).subspan(at, n));
                line(text);
                at += n;
                text = std::string(85, ' ');
            } while (at < v.size());
        }
        if (c.n_fiber_section > 0) {
            for (int k = 0; k < 3; ++k) line("");
            line(RULE);
            line("                 特殊断面データ一覧");
            line(RULE);
            line("");
            line("");
            line(std::string("　断面番号 状態  ファイバー数　形状番号　履歴番号　 ") +
                 "各種パラメータ------------------------------------------");
            for (int k = 1; k <= c.n_fiber_section; ++k) {
                const FiberSectionRecord& r = s.fiber_section_array[std::size_t(k - 1)];
                recio::write(U, "(I4,I4,3X,10F12.3)", k, r.state, std::span<const float>(r.values, 10));
                // The 21 values of a section are split over two lines, ten and then eleven.
                recio::write(U, "(11X,11F12.3)", std::span<const float>(r.values + 10, 11));
            }
        }
    } catch (const recio::Error& e) {
        recio::try_close(U, recio::Dispose::Delete);
        return {recio::IoStat::Error, e.what()};
    }
    // The result of closing is passed on, so a failure that appears only at this point still
    // reaches the caller.
    return recio::try_close(U);
}

int group_kind_of_choice(int choice)
{
    // Entry 0 only fills the place of choice 0. Choices 7 and 8 both lead to kind 8.
    static constexpr int kinds[11] = {0, 2, 3, 1, 4, 6, 5, 8, 8, 9, 10};
    return choice >= 1 && choice <= 10 ? kinds[choice] : 0;
}

void DELETE_GROUP_MEMBERS(ModelStore& s, const int& group, const int& choice, int& deleted)
{
    const int kind = group_kind_of_choice(choice);
    // An unknown choice, such as 12, deletes nothing; choice 0 goes on and takes every kind.
    if (choice != 0 && kind == 0) return;
    for (int m = 1; m <= s.counts.n_member; ++m) {
        MemberRecord& r = s.member(m);
        // Members already marked are passed over, so a second run with the same group adds nothing
        // to the count.
        if (r.state == -1 || r.group != group) continue;
        if (choice != 0 && dyn::decode_member_code(r.code).kind != kind) continue;
        // The record stays in its place, which leaves the numbers of the other members unchanged.
        r.state = -1;
        // Added to what the caller passed in, which must therefore start at 0 for a count of this
        // run alone.
        ++deleted;
    }
}

std::string group_deletion_message(int deleted)
{
    if (deleted == 0) return " 該当する部材は存在しません。";
    return "削除した部材は[" + std::to_string(deleted) + "]です。";
}

}  // namespace mw
