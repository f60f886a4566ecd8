#include "shearmodel/app/logic/build_link.h"

#include "platform/text/text.h"
#include "shearmodel/core/buildlp_convert.h"

namespace sm::app {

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
    s.direction = v.direction + 1;
    s.frame = v.frameNo;
    s.beamDivX = v.beamDivX;
    s.beamDivY = v.beamDivY;
    s.basement = v.basement != 0;
    s.penthouse = v.penthouse != 0;
    s.modelGirderX = v.modelGirderX;
    s.modelGirderY = v.modelGirderY;
    s.modelColumn = v.modelColumn;
    s.modelBrace = v.modelBrace;
    s.tubeCounts = {v.divPipe, v.divBoxX, v.divBoxY};
    s.fibreCounts = {v.divHFlange[0], v.divHWeb[0], v.divHFlange[1], v.divHWeb[1], v.divHFlange[2], v.divHWeb[2],
                     v.divRectWidth[0], v.divRectDepth[0], v.divRectWidth[1], v.divRectDepth[1], v.divRectWidth[2],
                     v.divRectDepth[2]};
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
    const FirstPassResult first = BUILDLP_READ_CARDS(v.lpFileName, s, now);
    if (first.code != 0) {
        d.message(refusal(first.error));
        return false;
    }
    ConvertResult r = BUILDLP_CONVERT(v.lpFileName, v.ikdFileName, s, now, first.modelCounts);
    if (r.code != CONVERT_DONE) {
        d.message(refusal(r.error));
        return false;
    }
    const std::string caseTitle = p.input.caseTitle;
    p.model = std::move(r.model);
    p.input = std::move(r.input);
    p.input.caseTitle = caseTitle;
    p.viewDirection = v.direction;
    CentreNodeCoordinates(p.model, p.centre, p.offsets);
    return true;
}

}  // namespace sm::app
