// consolesolvers/modesolve/mode_count.cpp, namespace con
#include "consolesolvers/modesolve/mode_count.h"

namespace con {

// The counts are turned into text once and put into the sentence of the chosen language. Both
// languages branch on allowed in the same way: with nroot = 10, vectors = 18, with_mass = 12 and
// allowed = 4, the advice is to ask for 4 modes or fewer.
std::string mode_count_reason(int nroot, long long vectors, int with_mass, int allowed, bool japanese)
{
    const std::string modes = std::to_string(nroot), need = std::to_string(vectors),
                      have = std::to_string(with_mass), fit = std::to_string(allowed);
    if (japanese) {
        std::string s = "エラー：モード数 " + modes + " の固有値解析には反復ベクトルが " + need +
                        " 本要りますが、質量のある自由度は " + have + " です。";
        // With allowed at 0 no smaller mode count would help, so the advice is just to add masses.
        if (allowed > 0)
            return s + "固有値解析ｺﾝﾄﾛｰﾙﾃﾞｰﾀ (deigen) の「固有値解析で求めるﾓｰﾄﾞ数」を " + fit +
                   " 以下にするか、質量のある節点を増やして下さい。";
        return s + "質量のある節点を増やして下さい。";
    }
    std::string s = "Error: " + modes + " modes need " + need + " iteration vectors, but only " + have +
                    " degrees of freedom carry a mass. ";
    if (allowed > 0)
        return s + "Set \"Required mode number\" of the eigenvalue control data (deigen) to " + fit +
               " or fewer, or give more nodes a mass.";
    return s + "Give more nodes a mass.";
}

}  // namespace con
