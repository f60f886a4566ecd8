// The stop of a run that asks more modes than its masses give.
#include "consolesolvers/modesolve/mode_count.h"

#include <gtest/gtest.h>

namespace {

// Compares the whole message in both languages, so any change of wording or punctuation has to be
// made here as well.
TEST(ModeCount, TheStopNamesTheCountsAndTheFieldToChange)
{
    struct Case { bool japanese; int allowed; const char* text; };
    // The allowed mode count is handed in and decides the advice. With 4 the text names the field
    // and that limit; with 0 no smaller mode count would help, so only adding masses is suggested.
    const Case cases[] = {
        {true, 4,
         "エラー：モード数 5 の固有値解析には反復ベクトルが 10 本要りますが、質量のある自由度は 8 です。"
         "固有値解析ｺﾝﾄﾛｰﾙﾃﾞｰﾀ (deigen) の「固有値解析で求めるﾓｰﾄﾞ数」を 4 以下にするか、質量のある節点を増やして下さい。"},
        {false, 4,
         "Error: 5 modes need 10 iteration vectors, but only 8 degrees of freedom carry a mass. Set \"Required mode "
         "number\" of the eigenvalue control data (deigen) to 4 or fewer, or give more nodes a mass."},
        {true, 0, "エラー：モード数 5 の固有値解析には反復ベクトルが 10 本要りますが、質量のある自由度は 8 です。"
                  "質量のある節点を増やして下さい。"},
        {false, 0, "Error: 5 modes need 10 iteration vectors, but only 8 degrees of freedom carry a mass. Give more "
                   "nodes a mass."},
    };
    for (const Case& c : cases) EXPECT_EQ(con::mode_count_reason(5, 10, 8, c.allowed, c.japanese), c.text);
}

}  // namespace
