// The log that --verbose turns on, over a whole journey: signing up with a password, a hand at the table,
// a private conversation. It may say what happens, never what is secret.
#include <regex>

#include <gtest/gtest.h>

#include "core/account/UserSignUpPanels.h"
#include "core/chat/PersonalChatLayer.h"
#include "core/common/Common.h"
#include "core/net/ApiFunctions.h"
#include "core/table/GamePlay.h"
#include "engine/io/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/drive/Driver.h"

namespace {

using drive::Driver;
using drive::Target;

constexpr const char* kPassword = "plum-Orchard-4417";
constexpr const char* kHomePassword = "cards-and-chips";  // the --home player's
constexpr const char* kPrivateWords = "meet me at table nine, Ishaan";

void typeInto(Driver& app, const char* field, const std::string& value) {
    app.tap(Target::text(field));
    app.type(value);
    app.key(eng::Key::Enter);
}

// Reads the token from the client's own stored details, so it has a value only once a player is
// signed in; an empty one is caught by the check on each secret at the end of the test.
std::string ownToken() {
    return ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember);
}

// The public id of a player that the home screen shows: its buttons are named by them.
std::string aShownPlayer(const Driver& app) {
    // A match needs the name right after the kind and exactly ten lowercase letters or digits, so
    // a button named "btnCreate" is passed over. Group 1 is the id alone.
    static const std::regex kPlayerButton(R"re("kind":"button","name":"([a-z0-9]{10})")re");
    std::smatch found;
    for (const auto& line : app.tree())
        if (std::regex_search(line, found, kPlayerButton)) return found[1];
    // Empty means no such button is on the screen yet, which the caller polls on.
    return {};
}

// The sink holds a pointer to this object, so the object must stay where it is and outlive
// whatever logs.
struct CapturedLog {
    std::string text;
    CapturedLog() {
        eng::Log::setEnabled(true);
        eng::Log::setSink([this](eng::LogLevel, std::string_view tag, std::string_view message) {
            text.append(tag).append(": ").append(message).append("\n");
        });
    }
    // Also runs when an ASSERT leaves the test early, so no later message is written into a
    // destroyed string.
    ~CapturedLog() {
        eng::Log::setSink(nullptr);
        eng::Log::setEnabled(false);
    }
};

}  // namespace

// Secrets are gathered as the two runs produce them and looked for only at the end, in one log
// that spans both. The log is declared before either Driver, so it still captures while each shuts
// down.
TEST(LogSecrets, AWholeJourneysLogHoldsNoTokenPasswordPrivateMessageOrHoleCard) {
    CapturedLog log;
    std::vector<std::pair<std::string, std::string>> secrets{
        {"password", kPassword}, {"password", kHomePassword}, {"private message", kPrivateWords}};

    std::string holeCards, handLog;
    {
        Driver app({.home = true});
        secrets.emplace_back("token", ownToken());
        std::string partner;
        // The predicate assigns as it polls, so partner keeps the id from the poll that succeeded.
        ASSERT_TRUE(app.waitUntil(10, [&] { return !(partner = aShownPlayer(app)).empty(); }));
        auto* chat = PersonalChatLayer::create(eng::Director::get().visibleSize(), partner, "House", "");
        eng::Director::get().runningScene()->addChild(chat, 100);
        app.wait(1);
        chat->sendTyped(kPrivateWords);
        app.wait(2);
        chat->callGetUserChat();
        app.wait(2);
        // The player's own words are already in the list; this adds what the other side wrote, if
        // anything.
        for (const auto& record : chat->records())
            if (record.at("chatType") != "send") secrets.emplace_back("private message", record.at("chatMsg"));
        chat->removeFromParent();

        app.tap(Target::picture("poker_playNow.png"));
        app.expectScene(GamePlay::kSceneName, 10);
        app.expect(Target::text("PLAY"), 30);
        app.tap(Target::text("PLAY"));
        app.wait(0.5);
        if (app.find(Target::text("OK"))) app.tap(Target::text("OK"));
        // The table, the player and the first card appear in turn, so each is checked before the
        // next is used.
        ASSERT_TRUE(app.waitUntil(60, [] {
            return GamePlay::runningTable() && GamePlay::runningTable()->seats().ownPlayer() &&
                   GamePlay::runningTable()->seats().ownPlayer()->firstCard();
        }));
        holeCards = GamePlay::runningTable()->seats().ownPlayer()->holeCards();
        // The last deal logged is the hand now held. The position must be valid, since the
        // searches below start from it.
        std::size_t dealt = log.text.rfind("your-cards");
        ASSERT_NE(dealt, std::string::npos);
        // Folded, the cards are never shown: wherever this hand's log holds them, it leaked them. (Other hands
        // deal the same cards openly.)
        ASSERT_TRUE(app.waitUntil(90, [&] { return app.find(Target::picture("gameplayIcon/fold.png")) != nullptr; }));
        app.wait(0.6);
        app.tap(Target::picture("gameplayIcon/fold.png"));
        ASSERT_TRUE(app.waitUntil(90, [&] { return log.text.find("game-over", dealt) != std::string::npos; }));
        app.wait(5);
        // The slice runs from this deal to the first one after its game-over, or to the log's end.
        // With the deal at 5000 and the next at 9800, it takes 4800 characters from 5000.
        std::size_t nextDeal = log.text.find("your-cards", log.text.find("game-over", dealt));
        handLog = log.text.substr(dealt, nextDeal == std::string::npos ? std::string::npos : nextDeal - dealt);
        secrets.emplace_back("hole cards", holeCards);
    }
    {
        Driver fresh;
        fresh.expect(Target::text("Create an account"), 60);
        fresh.tap(Target::text("Create an account"));
        typeInto(fresh, "editEmail", "noor@mail.example.com");
        typeInto(fresh, "editPass", kPassword);
        typeInto(fresh, "editConfirmPass", kPassword);
        fresh.tap(Target::text("Create account"));
        fresh.expectScene(UserSignUpPanels::kSceneName, 30);
        secrets.emplace_back("token", ownToken());
    }

    // An empty log would pass every check below without proving anything.
    ASSERT_GT(log.text.size(), 1000u) << "the journey was logged";
    // Cards are looked for one by one, so a leak in another order or with another separator is
    // found too. The word boundaries keep a card from matching inside a longer word.
    for (const auto& card : Common::splitString(holeCards, ',')) {
        std::smatch at;
        EXPECT_FALSE(std::regex_search(handLog, at, std::regex("\\b" + card + "\\b")))
            << "the log holds a hole card, " << card << ": "
            << at.prefix().str().substr(at.prefix().length() > 200 ? at.prefix().length() - 200 : 0);
    }
    for (const auto& [what, secret] : secrets) {
        ASSERT_FALSE(secret.empty()) << what;
        auto at = log.text.find(secret);
        // The excerpt starts up to 200 characters before the match: a match at 1000 shows from
        // 800, one at 50 from 0. Taking the maximum first keeps the unsigned subtraction from
        // wrapping.
        EXPECT_EQ(at, std::string::npos) << "the log holds a " << what << ": "
                                         << log.text.substr(
                                                at == std::string::npos ? 0 : std::max<std::size_t>(at, 200) - 200,
                                                400);
    }
}
