#pragma once
// The statistics of the profile screen: the own Texas Hold'em and Teen Patti numbers alone (self mode),
// or side by side with the viewed player's, the higher of each pair drawn in the higher colour. Node
// "USER_STATS_LAYER".

#include <cstdint>
#include <functional>
#include <string>

#include "engine/io/Http.h"
#include "engine/io/Json.h"
#include "engine/scene/Node.h"

namespace eng {
class Button;
class ProgressTimer;
}  // namespace eng

class GameStats : public eng::Node {
public:
    static constexpr const char* kNodeName = "USER_STATS_LAYER";
    static constexpr int kPoker = 1;
    static constexpr int kTeenPatti = 2;
    static constexpr eng::Color3 kHigherColour{66, 124, 61};
    static constexpr eng::Color3 kNeutralColour{166, 148, 154};
    static constexpr eng::Color3 kOwnRingColour{255, 200, 0};
    static constexpr eng::Color3 kOtherRingColour{194, 61, 0};
    static constexpr float kRingSeconds = 0.25f;

    /// One user's statistics, one member of a getUserStats "result".
    struct GameDataModel {
        int userId = 0;
        std::int64_t chips = 0;
        std::int64_t teenPattiPlayed = 0, teenPattiWon = 0, teenPattiBiggestWin = 0;
        std::string teenPattiBestHand, teenPattiBestHandName;
        int teenPattiBestStrength = 0;
        std::int64_t pokerPlayed = 0, pokerWon = 0, pokerBiggestWin = 0;
        std::string pokerBestHand, pokerBestHandName;
        int pokerBestStrength = 0;
        std::string startedPlaying;
    };
    /// The numbers of one game, as one column shows them.
    struct GameFigures {
        std::int64_t played = 0, won = 0, biggestWin = 0;
        std::string bestHand, bestHandName;
        int bestStrength = 0;
    };

    /// Set while a statistics layer is open.
    static inline bool isLayerOpen = false;

    /// Asks for the statistics of the own and the viewed user (the own token twice in self mode).
    static GameStats* create(bool selfFlag, const std::string& ownToken, const std::string& viewedToken);
    ~GameStats() override;

    void setOwnPictureUrl(const std::string& url) { ownPictureUrl = url; }
    void setViewedPictureUrl(const std::string& url) { viewedPictureUrl = url; }
    void setViewedName(const std::string& name) { viewedName = name; }
    /// Told true once the statistics show, and false when they close by their own back button or a refusal.
    void onShowing(std::function<void(bool shown)> changed) { showingChanged = std::move(changed); }

    /// Builds the screen from a getUserStats "result" at hand, as the reply does.
    void showStats(const eng::Json& result);
    /// The tabs' step: shows the numbers of one game in every column.
    void selectGame(int game);

    static void loadData(const eng::Json& user, GameDataModel& record);
    static GameFigures figures(const GameDataModel& record, int game);
    /// Won of played in percent; 0 when nothing was played or won.
    static float winPercent(std::int64_t won, std::int64_t played);

    [[nodiscard]] int selectedGame() const { return selected; }
    [[nodiscard]] bool isSelf() const { return selfMode; }

private:
    void init(bool selfFlag, const std::string& ownToken, const std::string& viewedToken);
    void onGameStatsRequestCompleted(const eng::Json& result);
    void initComponents();
    void buildSelfMode(eng::Node* panel);
    void buildComparisonMode(eng::Node* panel);
    void wireButtons(eng::Node* bar);
    eng::ProgressTimer* addWinRing(eng::Node* column, float percent);
    void addPicture(eng::Node* holder, const std::string& shapeName, const std::string& url);
    void setDefaultUserData(eng::Node* column, bool ownColumn);
    void setUserData(eng::Node* column, bool ownColumn);
    void showBestHand(eng::Node* panel, const std::string& cards);
    void refill();
    void updateTimerColor(bool ownColumn, float value);
    void close();

    int selected = kPoker;
    GameDataModel ownRecord;
    GameDataModel otherRecord;
    eng::Handle<eng::Node> ownColumn;
    eng::Handle<eng::Node> otherColumn;
    eng::Handle<eng::ProgressTimer> ownRing;
    eng::Handle<eng::ProgressTimer> otherRing;
    bool selfMode = false;
    std::string ownToken;
    std::string viewedToken;
    std::string ownPictureUrl;
    std::string viewedPictureUrl;
    std::string viewedName;
    eng::Handle<eng::Button> backButton;
    eng::Handle<eng::Button> pokerTab;
    eng::Handle<eng::Button> teenPattiTab;
    eng::Handle<eng::Node> blocker;
    bool built = false;
    std::function<void(bool shown)> showingChanged;
};
