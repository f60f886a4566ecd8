// platform/recio/format.cpp
// Compiling edit-descriptor strings into descriptor lists, once per string
// and thread: the solvers write millions of records with a handful of
// formats, so a write after the first costs one lookup.
#include "platform/recio/recio_internal.h"

#include <cctype>
#include <memory>
#include <unordered_map>

namespace recio::detail {

namespace {

// Recursive descent over the string: list() reads items up to a ')' or the end, and item() calls
// list() again for a group. p_ only moves forward, so one Parser serves one run(). Errors leave by
// an exception, so no half-built Format is returned.
class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) {}

    Format run()
    {
        Format f;
        f.source = std::string(s_);
        skip();
        if (at('*')) {
            ++p_;
            skip();
            if (p_ != s_.size()) bad("nothing after '*'");
            f.list = true;
            return f;
        }
        // The outer parentheses may be left out.
        bool outer = false;
        if (at('(')) {
            // An opening parenthesis at the start need not enclose everything: in "(I5),(F8.2)" it
            // closes early, so both pairs are read as groups. Only a pair that reaches the end is
            // taken off here.
            std::size_t close = matching(p_);
            if (close != std::string_view::npos && skip_from(close + 1) == s_.size()) {
                outer = true;
                ++p_;
            }
        }
        list(f, 0);
        if (outer) {
            skip();
            if (!at(')')) bad("')'");
            ++p_;
        }
        skip();
        // list() also stops at a ')' without a partner, which is caught here.
        if (p_ != s_.size()) bad("the end of the format");
        // Each list of descriptors ends with Op::End; the '*' form returns earlier with no
        // descriptors at all.
        f.ops.push_back(Desc(Op::End));
        return f;
    }

private:
    [[noreturn]] void bad(const std::string& expected) const
    {
        fail("a valid format " + std::string(s_) + ": " + expected + " at position " + std::to_string(p_ + 1));
    }
    bool at(char c) const { return p_ < s_.size() && s_[p_] == c; }
    char up() const { return p_ < s_.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(s_[p_]))) : '\0'; }
    void skip()
    {
        while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t')) ++p_;
    }
    std::size_t skip_from(std::size_t q) const
    {
        while (q < s_.size() && (s_[q] == ' ' || s_[q] == '\t')) ++q;
        return q;
    }
    // Index of the ')' closing the '(' at q, or npos.
    std::size_t matching(std::size_t q) const
    {
        int depth = 0;
        // Parentheses inside quotes do not count. A doubled quote closes and reopens at once, so
        // it needs no special case.
        char quote = 0;
        for (; q < s_.size(); ++q) {
            char c = s_[q];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == '(') {
                ++depth;
            } else if (c == ')') {
                if (--depth == 0) return q;
            }
        }
        return std::string_view::npos;
    }
    bool number(int& v)
    {
        // Blanks between digits are ignored, so "1 0" reads as 10. When there is no digit the
        // result is false and v keeps its value, which lets callers preset a default.
        skip();
        if (p_ >= s_.size() || !std::isdigit(static_cast<unsigned char>(s_[p_]))) return false;
        long n = 0;
        while (p_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[p_])) || s_[p_] == ' ')) {
            if (s_[p_] != ' ') n = n * 10 + (s_[p_] - '0');
            // Tested after each digit, so n cannot overflow and the result fits an int.
            if (n > 1000000000L) bad("a smaller number");
            ++p_;
        }
        v = static_cast<int>(n);
        return true;
    }
    int need_number(const char* what)
    {
        int v = 0;
        if (!number(v)) bad(what);
        if (v > 10000) bad("a width up to 10000");
        return v;
    }
    void dot_number(int& d, const char* what)
    {
        skip();
        if (!at('.')) bad(what);
        ++p_;
        d = need_number(what);
        // This limit fits edit.cpp: put_e asks for up to d + 1 digits, and 100 is the most that
        // Real::sci delivers.
        if (d > 99) bad("at most 99 digits after the point");
    }
    void exponent_digits(Desc& d)
    {
        skip();
        if (up() == 'E') {
            ++p_;
            d.e = need_number("exponent digits");
            if (d.e == 0 || d.e > 9) bad("1 to 9 exponent digits");
        }
    }

    void list(Format& f, int depth)
    {
        for (;;) {
            skip();
            if (p_ >= s_.size() || at(')')) return;
            // Commas are merely skipped, so "I5F8.2" and "I5,F8.2" give the same descriptors.
            if (at(',')) { ++p_; continue; }
            item(f, depth);
        }
    }

    void item(Format& f, int depth)
    {
        skip();
        int sign = 1;
        if (at('-') || at('+')) {
            sign = at('-') ? -1 : 1;
            ++p_;
        }
        int n = 0;
        bool has_n = number(n);
        skip();
        char c = up();
        if (sign < 0 && c != 'P') bad("a scale factor 'P' after a sign");
        // Zero is refused as a repeat count but allowed before P, where the number is a factor and
        // 0P switches scaling off.
        if (has_n && n == 0 && c != 'P') bad("a repeat count > 0");
        if (has_n && n > 10000 && (c == 'X' || c == '/' || c == '\'' || c == '"')) bad("a count up to 10000");
        int rep = has_n ? n : 1;
        Desc d(Op::End);
        d.rep = rep;
        switch (c) {
        case '(': {
            ++p_;
            // Overwritten at each top-level group, so it ends at the last one: in
            // "(I5,2(F8.2),3(A4))" the descriptors before the second group have the indices 0 to
            // 3, and revert is 4.
            if (depth == 0) f.revert = static_cast<int>(f.ops.size());
            // An index is kept, not a reference, because the descriptors added by list() can move
            // the vector's storage.
            std::size_t open = f.ops.size();
            Desc g(Op::Open);
            g.rep = rep;
            f.ops.push_back(g);
            list(f, depth + 1);
            if (!at(')')) bad("')'");
            ++p_;
            Desc close(Op::Close);
            close.link = static_cast<int>(open);
            // Must run before the push: the size is then the index the closing descriptor is about
            // to get. Open and Close end up pointing at each other.
            f.ops[open].link = static_cast<int>(f.ops.size());
            f.ops.push_back(close);
            return;
        }
        case 'P':
            ++p_;
            d.op = Op::Scale;
            // The number before P is the factor, not a count, so rep goes back to 1 and the signed
            // factor is kept in w: -2P gives w = -2.
            d.rep = 1;
            d.w = sign * n;
            f.ops.push_back(d);
            return;
        case 'X':
            ++p_;
            d.op = Op::X;
            d.rep = 1;
            // The count goes into w as a number of blanks, so 5X is one descriptor executed once.
            d.w = rep;
            f.ops.push_back(d);
            return;
        case '/':
            ++p_;
            d.op = Op::Slash;
            f.ops.push_back(d);
            return;
        case ':':
            ++p_;
            d.op = Op::Colon;
            d.rep = 1;
            f.ops.push_back(d);
            return;
        case '\'':
        case '"': {
            char q = s_[p_++];
            d.op = Op::Text;
            for (;;) {
                if (p_ >= s_.size()) bad("a closing quote");
                if (s_[p_] == q) {
                    // A doubled quote stands for one quote in the text: 'it''s' gives it's. The
                    // other kind of quote is an ordinary character.
                    if (p_ + 1 < s_.size() && s_[p_ + 1] == q) {
                        d.text += q;
                        p_ += 2;
                        continue;
                    }
                    ++p_;
                    break;
                }
                d.text += s_[p_++];
            }
            f.ops.push_back(d);
            return;
        }
        case 'I':
            ++p_;
            d.op = Op::I;
            d.w = need_number("a width after I");
            skip();
            if (at('.')) {
                ++p_;
                d.d = need_number("minimum digits after 'I w.'");
            }
            break;
        case 'F':
            ++p_;
            d.op = Op::F;
            d.w = need_number("a width after F");
            dot_number(d.d, "'.d' after F w");
            break;
        case 'E':
        // D shares the descriptor of E, so the field is written with the letter E as well.
        case 'D':
            ++p_;
            d.op = Op::E;
            d.w = need_number("a width after E");
            dot_number(d.d, "'.d' after E w");
            exponent_digits(d);
            break;
        case 'G':
            ++p_;
            d.op = Op::G;
            d.w = need_number("a width after G");
            dot_number(d.d, "'.d' after G w");
            exponent_digits(d);
            break;
        case 'A':
            ++p_;
            d.op = Op::A;
            // -1 marks a missing width, which put_text takes as the text's own length.
            if (!number(d.w)) d.w = -1;
            else if (d.w == 0) bad("a width > 0 after A");
            break;
        case 'L':
            ++p_;
            d.op = Op::L;
            d.w = need_number("a width after L");
            break;
        default:
            bad("an edit descriptor");
        }
        // Reached only by the descriptors that take an item; the others have returned inside the
        // switch.
        f.has_data = true;
        f.ops.push_back(d);
    }

    std::string_view s_;
    std::size_t p_ = 0;
};

struct Cache {
    // The formats sit behind unique_ptr, so last and the references handed out stay good when the
    // map grows. Entries are not removed.
    std::unordered_map<std::string, std::unique_ptr<Format>> map;
    std::string last_key;
    const Format* last = nullptr;
};

}  // namespace

Format compile(std::string_view fmt)
{
    return Parser(fmt).run();
}

const Format& compiled(std::string_view fmt)
{
    // One cache per thread needs no lock, but a returned reference is valid only as long as the
    // thread that asked for it lives.
    thread_local Cache cache;
    if (cache.last && fmt == cache.last_key) return *cache.last;
    std::string key(fmt);
    auto it = cache.map.find(key);
    if (it == cache.map.end()) {
        // Compiling comes before anything is stored, so a bad format throws and leaves the cache
        // as it was.
        auto f = std::make_unique<Format>(compile(fmt));
        it = cache.map.emplace(key, std::move(f)).first;
    }
    // The key can be moved only now, since the lookup and emplace above still used it. last_key
    // and last must change together, because the quick test at the top trusts them as a pair.
    cache.last_key = std::move(key);
    cache.last = it->second.get();
    return *cache.last;
}

}  // namespace recio::detail
