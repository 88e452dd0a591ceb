// The analysis with the models that setup trains from the corpora, on a few
// sentences of the kinds it must get right (dates, names, places, foreign
// names, letter runs, long words). A change meant to keep every result, such
// as a faster search, must pass it unchanged; a change meant to improve the
// results updates the table deliberately. The whole-corpus comparison is
// bench/segmenter/reference.sh.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "analysis.h"
#include "clause_pieces.h"
#include "model_fixture.h"

namespace sirvan::test {
namespace {

struct Case {
    const char* text;
    const char* analysis;  // the pieces' results joined by spaces, as sirvan-cli prints them
};

const Case kCases[] = {
    {"1998年1月3日上午10时，江泽民主席在北京会见了美国国防部长科恩。",
     "1998年/t 1月/t 3日/t 上午/t 10时/t ，/w 江泽民/nr 主席/n 在/p 北京/ns 会见/v 了/u 美国/ns 国防部长/n 科恩/nr 。/w"},
    {"中华人民共和国成立以来，我国经济发展迅速。",
     "中华人民共和国/ns 成立/v 以来/f ，/w 我国/n 经济/n 发展/vn 迅速/a 。/w"},
    {"拉姆斯菲尔德昨天抵达莫斯科，与叶利钦总统举行会谈",
     "拉姆斯菲尔德/nr 昨天/t 抵达/v 莫斯科/ns ，/w 与/p 叶利钦/nr 总统/n 举行/v 会谈/vn"},
    {"新世纪的钟声即将敲响，全国人民满怀信心",
     "新/a 世纪/n 的/u 钟声/n 即将/d 敲响/v ，/w 全国/n 人民/n 满怀信心/l"},
    {"浙江省温州市水心村的村民们积极参与现代化建设",
     "浙江省/ns 温州市/ns 水心村/nr 的/u 村民/n 们/k 积极/ad 参与/v 现代化/vn 建设/vn"},
    {"据新华社电记者张晓明报道：今年１２月３１日的气温为零下５度",
     "据/p 新华社/nt 电/n 记者/n 张晓明/nr 报道/v ：/w 今年/t １２月/t ３１日/t 的/u 气温/n 为/p 零下/s ５/m 度/q"},
    {"他说：“科学性和可操作性是这项工作的关键。”",
     "他/r 说/v ：/w “/w 科学性/n 和/c 可操作性/n 是/v 这项/r 工作/vn 的/u 关键/n 。/w ”/w"},
    {"ＡＰＥＣ会议在吉隆坡召开，ＷＴＯ的代表也出席了",
     "ＡＰＥＣ/nx 会议/n 在/p 吉隆坡/ns 召开/v ，/w ＷＴＯ/nx 的/u 代表/n 也/d 出席/v 了/y"},
    {"三百五十名工作者和研究员参加了会议，占总数的12.5%",
     "三百五十/m 名/q 工作者/n 和/c 研究员/n 参加/v 了/u 会议/n ，/w 占/v 总数/n 的/u 12/m ./w 5%/nx"},
    {"小王和老张都是中国科学院的研究人员",
     "小王/n 和/c 老张/nr 都/d 是/v 中国/ns 科学院/n 的/u 研究/vn 人员/n"},
    {"欧阳修的诗词流传至今",
     "欧阳修/nr 的/u 诗词/n 流传/v 至今/d"},
    {"abc def是一个ASCII串，x/y也是",
     "abc def/nx 是/v 一个/m ASCII/nx 串/v ，/w x/y/nx 也/d 是/v"},
    {"１９９７年底，香港回归祖国",
     "１９９７年/t 底/f ，/w 香港/ns 回归/v 祖国/n"},
};

const std::filesystem::path kProgramFolder = TAVELIN_BIN_DIR;

// The models are made by setup; in CI they must be there.
bool ModelsMissing() { return !std::filesystem::exists(kProgramFolder / kModelFiles[0]); }

TEST(TrainedModels, AnalyseTheFixtureAsRecorded) {
    if (ModelsMissing()) {
        if (std::getenv("CI")) FAIL() << "no trained models in " << kProgramFolder;
        GTEST_SKIP() << "no trained models in " << kProgramFolder << "; run scripts/setup.sh";
    }
    SegmenterModels models;
    ASSERT_EQ(models.Load(kProgramFolder), "");
    for (const Case& c : kCases) {
        std::string result;
        for (const std::string& piece : ClausePieces(Gbk(c.text))) {
            const std::string analysis = AnalyseSentence(models, piece);
            if (!analysis.empty()) result += (result.empty() ? "" : " ") + analysis;
        }
        EXPECT_EQ(Utf8(result), c.analysis) << c.text;
    }
}

}  // namespace
}  // namespace sirvan::test
