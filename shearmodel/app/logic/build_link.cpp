/*
 * Turns a card file into the program's model in two passes, steered by the values of the settings
 * dialog. Those values are first recast as the settings both passes take; the first pass yields
 * the model counts that the second needs. The program is written to only after both passes
 * succeed, so each earlier return leaves its model and input as they were. The path routine stands
 * apart and works on strings alone.
 */
#include "shearmodel/app/logic/build_link.h"

#include <new>
#include <stdexcept>

#include "platform/text/text.h"
#include "shearmodel/core/buildlp_convert.h"

namespace sm::app {

// With base "/a/b/c/" and chosen "/a/x/f.txt" the last shared '/' is at index 2; "b/c/" remains in
// base, so two "../" precede "x/f.txt".
std::string MakeRelativePath(const std::string& base, const std::string& chosen)
{
    std::size_t i = 0;
    std::size_t last = std::string::npos;   // the last '/' both share
    while (i < base.size() && i < chosen.size()) {
        const std::size_t n = text::char_size(base, i);
        if (chosen.compare(i, n, base, i, n) != 0) break;
        if (n == 1 && base[i] == '/') last = i;
        i += n;
    }
    // Index 0 is the root "/", index 2 after a colon the root of a drive such as "D:/".
    const bool root = last == 0 || (last == 2 && base[1] == ':');
    if (last == std::string::npos || root) return chosen;
    int up = 0;
    for (std::size_t k = last + 1; k < base.size(); k += text::char_size(base, k))
        if (base[k] == '/' && text::char_size(base, k) == 1) ++up;
    std::string out;
    for (int k = 0; k < up; ++k) out += "../";
    return out + chosen.substr(last + 1);
}

LinkSettings link_settings(const BuildLinkValues& v)
{
    LinkSettings s;
    // The dialog counts directions from 0, the settings from 1: Y is 1 there and 2 here.
    s.direction = v.m_direction + 1;
    s.frame = v.m_frameNo;
    s.beamDivX = v.m_beamDivX;
    s.beamDivY = v.m_beamDivY;
    s.basement = v.m_basement != 0;
    s.penthouse = v.m_penthouse != 0;
    s.modelGirderX = v.m_modelGirderX;
    s.modelGirderY = v.m_modelGirderY;
    s.modelColumn = v.m_modelColumn;
    s.modelBrace = v.m_modelBrace;
    s.tubeCounts = {v.m_divPipe, v.m_divBoxX, v.m_divBoxY};
    // Order matters: flange and web pairs for X girders, Y girders and columns, then width and
    // depth pairs in the same sequence.
    s.fibreCounts = {v.m_divHFlange[0], v.m_divHWeb[0], v.m_divHFlange[1], v.m_divHWeb[1], v.m_divHFlange[2], v.m_divHWeb[2],
                     v.m_divRectWidth[0], v.m_divRectDepth[0], v.m_divRectWidth[1], v.m_divRectDepth[1], v.m_divRectWidth[2],
                     v.m_divRectDepth[2]};
    return s;
}

namespace {

// "データが不備です。" and why, when the pass says.
std::string refusal(const CardError& e)
{
    return e.message.empty() ? std::string(MSG_CARD_DATA) : std::string(MSG_CARD_DATA) + "\n" + e.message;
}

}  // namespace

bool OnBuildLpLink(ShearProgram& p, BuildLinkValues& v, const BuildLinkDialogs& d, const std::tm& now)
{
    if (d.settings(v) != 1) return false;
    const LinkSettings s = link_settings(v);
    ConvertResult r;
    // A card file whose model asks for more memory than there is ends the
    // command with a message; the model in hand stays.
    try {
        const FirstPassResult first = BUILDLP_READ_CARDS(v.m_lpFileName, s, now);
        if (first.code != 0) {
            d.message(refusal(first.error));
            return false;
        }
        r = BUILDLP_CONVERT(v.m_lpFileName, v.m_ikdFileName, s, now, first.modelCounts);
    } catch (const std::bad_alloc&) {
        d.message(std::string(MSG_CARD_DATA) + "\n" + MSG_REDUCE);
        return false;
    } catch (const std::length_error&) {
        // Standard containers throw this instead of bad_alloc when a requested size exceeds their
        // max_size.
        d.message(std::string(MSG_CARD_DATA) + "\n" + MSG_REDUCE);
        return false;
    }
    if (r.code != CONVERT_DONE) {
        d.message(refusal(r.error));
        return false;
    }
    // Saved first because the whole input is replaced below; the case title in hand outlives the
    // link.
    const std::string caseTitle = p.input.caseTitle;
    p.model = std::move(r.model);
    p.input = std::move(r.input);
    p.input.caseTitle = caseTitle;
    // The elevation that shows the frames' spans: x across for X frames
    // and the three-dimensional model, y across for Y frames.
    p.input.analysisDirection = p.viewDirection = v.m_direction == 1 ? 0 : v.m_direction == 0 ? 1 : 2;
    // Has to follow the move, since it works from the new model's coordinates.
    CentreNodeCoordinates(p.model, p.centre, p.offsets);
    return true;
}

}  // namespace sm::app
