// The driver's replay of recorded hands at a table that the app watches, for records of any stake.

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "tools/drive/Driver.h"

namespace {

using drive::Driver;

// Two hands of six players at 10^12 each. In the first, chair 4 loses 2.1 * 10^10 and chair 1 wins 3.1 * 10^10;
// the second seats everyone at 10^12 again, so the losers' wallets must carry more than they kept.
constexpr const char* kHands[] = {
    R"({"blinds":[5000000000,10000000000],"stacks":[1000000000000,1000000000000,1000000000000,1000000000000,)"
    R"(1000000000000,1000000000000],"actions":["d dh p1 TcQc","d dh p2 8s4c","d dh p3 9c3d","d dh p4 Ah4h",)"
    R"("d dh p5 Th5s","d dh p6 6c7s","p3 f","p4 cbr 21000000000","p5 f","p6 f","p1 cc","p2 f","d db 7d5h9d",)"
    R"("p1 cc","p4 cc","d db 7c","p1 cc","p4 cc","d db Qh","p1 cbr 23000000000","p4 f"],"final_stacks":)"
    R"([1031000000000,990000000000,1000000000000,979000000000,1000000000000,1000000000000]})",
    R"({"blinds":[5000000000,10000000000],"stacks":[1000000000000,1000000000000,1000000000000,1000000000000,)"
    R"(1000000000000,1000000000000],"actions":["d dh p1 TcQc","d dh p2 8s4c","d dh p3 9c3d","d dh p4 Ah4h",)"
    R"("d dh p5 Th5s","d dh p6 6c7s","p3 f","p4 cbr 21000000000","p5 f","p6 f","p1 cc","p2 f","d db 7d5h9d",)"
    R"("p1 cc","p4 cc","d db 7c","p1 cc","p4 cc","d db Qh","p1 cbr 23000000000","p4 f"],"final_stacks":)"
    R"([1031000000000,990000000000,1000000000000,979000000000,1000000000000,1000000000000]})",
};

// Everyone folds to a big blind all in for 20: he wins 20 of the small blind's 50, and the other 30 go back to the
// small blind, whose seat must show them.
constexpr const char* kShortBigBlind =
    R"({"blinds":[50,100],"stacks":[1000,20,1000],"actions":["d dh p1 7c2h","d dh p2 AsAd","d dh p3 KsKd",)"
    R"("p3 f","p1 f"],"final_stacks":[980,40,1000]})";

TEST(Replay, RecordsWithStacksOfATrillionReplayWholeOneAfterAnother) {
    Driver app;
    const auto file = std::filesystem::path(app.dataDir()) / "big-hands.jsonl";
    {
        std::ofstream out(file);
        for (const char* hand : kHands) out << hand << "\n";
    }
    std::ostringstream out;
    const auto result = app.replay(file.string(), out);
    EXPECT_EQ(result.hands, 2);
    EXPECT_EQ(result.wrong, 0) << out.str();
    EXPECT_EQ(out.str(), "2 hands, 0 wrong\n");
}

// A file's records shared among runs: each run deals every N-th from its own on, and names a wrong one by its
// place in the file. The second of three records here says the winner lost.
TEST(Replay, SharesOfAFileDealEachRecordOnceAndNameAWrongOneByItsPlace) {
    Driver app;
    const auto file = std::filesystem::path(app.dataDir()) / "shared-hands.jsonl";
    {
        std::string wrong = kHands[1];
        const std::string said = "[1031000000000,990000000000,1000000000000,979000000000";
        wrong.replace(wrong.find(said), said.size(), "[979000000000,990000000000,1000000000000,1031000000000");
        std::ofstream out(file);
        out << kHands[0] << "\n" << wrong << "\n" << kHands[1] << "\n";
    }
    std::ostringstream first, second;
    const auto odd = app.replay(file.string(), first, {1, 2});
    const auto even = app.replay(file.string(), second, {2, 2});
    EXPECT_EQ(odd.hands, 2);
    EXPECT_EQ(odd.wrong, 0) << first.str();
    EXPECT_EQ(even.hands, 1);
    EXPECT_EQ(even.wrong, 1);
    EXPECT_TRUE(second.str().starts_with("hand 2: chair 1 shows")) << second.str();
}

// A script's replay that fails names every wrong seat of every wrong hand, then the count, before the failure. The
// second record says what a dealer that gave the folded blind's unmatched chips away would leave; the third says
// the winner lost.
TEST(Replay, AFailingReplayNamesEachWrongHandBeforeItFails) {
    Driver app;
    const auto file = std::filesystem::path(app.dataDir()) / "doctored-hands.jsonl";
    {
        std::string givenAway = kShortBigBlind;
        givenAway.replace(givenAway.find("[980,40,1000]"), 13, "[950,70,1000]");
        std::string swapped = kHands[0];
        const std::string said = "[1031000000000,990000000000,1000000000000,979000000000";
        swapped.replace(swapped.find(said), said.size(), "[979000000000,990000000000,1000000000000,1031000000000");
        std::ofstream out(file);
        out << kShortBigBlind << "\n" << givenAway << "\n" << swapped << "\n";
    }
    std::istringstream script("replay " + file.string() + "\n");
    std::ostringstream out;
    std::string failure;
    try {
        app.runScript(script, out);
    } catch (const drive::DriverError& e) {
        failure = e.what();
    }
    EXPECT_TRUE(failure.starts_with("line 1: ")) << failure;
    EXPECT_NE(failure.find("2 of 3 recorded hands wrong"), std::string::npos) << failure;
    EXPECT_EQ(out.str(),
              "hand 2: chair 1 shows 980, the record says 950\n"
              "hand 2: chair 2 shows 40, the record says 70\n"
              "hand 3: chair 1 shows 1031000000000, the record says 979000000000\n"
              "hand 3: chair 4 shows 979000000000, the record says 1031000000000\n"
              "3 hands, 2 wrong\n");
}

}  // namespace
