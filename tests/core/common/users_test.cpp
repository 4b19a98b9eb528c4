/*
 * Checks what Common makes of user data: names, descriptions, the invite log, gifts, hand names,
 * balance and bookmarks. Much of it rests on static members, such as the game type and the room
 * minimum, and on stored settings, so the cases set these before they ask. Two cases cover the
 * start values themselves and their return through resetProcessState. The last saves a profile
 * record through ApiFunctions and reads it back through Common.
 */
#include <gtest/gtest.h>

#include "core/app/ProcessState.h"
#include "core/common/Common.h"
#include "core/common/OfferDetail.h"
#include "core/common/SoundFunctions.h"
#include "core/net/ApiFunctions.h"
#include "engine/io/Json.h"
#include "tests/support/TempData.h"

TEST(CommonUsers, FirstNamesAreCutToTenCharacters) {
    std::string name = "Maria José Silva";
    EXPECT_EQ(Common::getUserFirstName(name), "Maria");
    // The name passed in is shortened in place as well as returned.
    EXPECT_EQ(name, "Maria");
    std::string longName = "Christopherson";
    EXPECT_EQ(Common::getUserFirstName(longName), "Christophe");
    std::string emoji = "😀😀😀😀😀😀😀😀😀😀😀😀";
    // The limit of ten counts characters, not bytes, so no emoji is split. Invalid UTF-8 empties
    // both the result and the argument.
    EXPECT_EQ(Common::getUserFirstName(emoji), "😀😀😀😀😀😀😀😀😀😀");
    std::string broken = "bad\xff";
    EXPECT_EQ(Common::getUserFirstName(broken), "");
    EXPECT_EQ(broken, "");
}

TEST(CommonUsers, DescriptionsJoinWhatIsKnown) {
    EXPECT_EQ(Common::getUserDescription(25, "Male", "Pune", "India", 0), "25  / M / Pune / India");
    // A last argument of 1 leaves out the age, as an age of 0 does. Empty parts vanish together
    // with their separator, and a gender other than male here shows as X.
    EXPECT_EQ(Common::getUserDescription(25, "male", "Pune", "India", 1), "M / Pune / India");
    EXPECT_EQ(Common::getUserDescription(0, "", "", "India", 0), "India");
    EXPECT_EQ(Common::getUserDescription(30, "Other", "", "", 0), "30  / X");
    // Without a city the country is not shown either, unlike in the description above.
    EXPECT_EQ(Common::getUserLocation("", "India"), "");
    EXPECT_EQ(Common::getUserLocation("Pune", "India"), "Pune, India");
}

TEST(CommonUsers, InviteLogStaysAValidArrayWhateverTheValues) {
    TempData data;
    Common::updateInvitefriendJson({});
    // An empty record adds nothing to the log.
    EXPECT_EQ(Common::getUserDefaultStringValue("po_table_invites", ""), "");
    Common::updateInvitefriendJson({{"cmd", "invite"}, {"name", "Say \"hi\"\nback\\slash"}});
    Common::updateInvitefriendJson({{"cmd", "invite"}, {"roomName", "R1"}});
    // The log is stored as objects joined by commas without the outer brackets, which have to be
    // added before parsing.
    auto log = eng::Json::parse("[" + Common::getUserDefaultStringValue("po_table_invites", "") + "]");
    ASSERT_TRUE(log);
    ASSERT_EQ(log->size(), 2u);
    EXPECT_EQ(log->at(0)["name"].text(), "Say \"hi\"\nback\\slash");
    EXPECT_EQ(log->at(1)["roomName"].text(), "R1");
}

TEST(CommonUsers, GiftCatalogueAndTheOwnSeatsGiftIcon) {
    TempData data;
    const GiftItem* love = Common::getGiftItemJson(6, 11);
    ASSERT_TRUE(love);
    EXPECT_EQ(love->item_name, "I Love You");
    EXPECT_EQ(love->item_price, "50000");
    EXPECT_EQ(love->isAnimFlip, "0");
    // There is no category 14, and the lookup answers with null instead of an item.
    EXPECT_EQ(Common::getGiftItemJson(14, 1), nullptr);
    std::size_t items = 0;
    for (const auto& category : GiftCatalogue::categories()) items += category.items.size();
    EXPECT_EQ(items, 90u);

    // A record holds category, item and time, split by "#". With the clock at 100000, the time
    // 99400 is 600 seconds old and still shows; 99399 is one second older and gives nothing. A
    // missing time or an unknown category gives nothing as well.
    Common::setClock([] { return std::time_t(100000); });
    const std::pair<const char*, const char*> cases[] = {
        {"1#7#99400", "Drinks/7.png"}, {"1#7#99399", ""}, {"1#7", ""}, {"14#1#99900", ""}};
    for (auto [record, picture] : cases) {
        Common::setUserDefaultStringValue("po_player_gift_icon", record);
        EXPECT_EQ(Common::getGiftIconImage(), picture) << record;
    }
}

TEST(CommonUsers, HandNamesFollowTheGame) {
    EXPECT_EQ(Common::getHandStrengthText(3), "Two Pair");
    EXPECT_EQ(Common::getHandStrengthText(9), "Royal flush");
    EXPECT_EQ(Common::getHandStrengthText(0), "");
    Common::gameType = 2;
    // The same number names another hand once gameType is 2, and 7 has no name there.
    EXPECT_EQ(Common::getHandStrengthText(3), "Color");
    EXPECT_EQ(Common::getHandStrengthText(7), "");
    // Cards are found in a comma-separated list without regard to case.
    EXPECT_TRUE(Common::checkCardIsWinningCard("c_11,C_13", "c_13"));
    EXPECT_FALSE(Common::checkCardIsWinningCard("", "c_13"));
}

// These values are read without being set first, so the case holds only in a process where nothing
// has changed them yet.
TEST(CommonUsers, AFreshProcessStartsFromTheDefaults) {
    EXPECT_EQ(Common::roomChairCount, 9);
    EXPECT_FLOAT_EQ(Common::TURN_TIME, 30.0f);
    EXPECT_EQ(Common::gameType, 1);
    EXPECT_EQ(Common::roomMinAmt, "0");
    EXPECT_EQ(Common::roomSpeedType, "Normal");
    EXPECT_EQ(Common::isChairFound, "true");
}

TEST(CommonUsers, AResetOfTheProcessStateGivesBackTheStartValuesAndTheSystemClock) {
    Common::gameType = 2;
    Common::roomSpeedType = "Fast";  // a text: its start is copied only once it is made
    SoundFunctions::SOUND_VOLUME = 0.2f;
    // An empty optional is the start state, so it is filled here to let the reset show that it
    // clears it.
    OfferDetail::offerDetail.emplace();
    Common::setClock([] { return std::time_t(100); });
    resetProcessState();
    EXPECT_EQ(Common::gameType, 1);
    EXPECT_EQ(Common::roomSpeedType, "Normal");
    EXPECT_FLOAT_EQ(SoundFunctions::SOUND_VOLUME, 1.0f);
    EXPECT_FALSE(OfferDetail::offerDetail.has_value());
    // The fixed clock would give 100; a few seconds of leeway allow for the time between the two
    // calls.
    EXPECT_NEAR(double(Common::now()), double(std::time(nullptr)), 5);
}

TEST(CommonUsers, BalanceAndBookmarksComeFromTheOwnProfileRecord) {
    TempData data;
    // With no profile saved the balance is 0, which is enough for a room with a minimum of 0.
    EXPECT_EQ(Common::getPlayerCurrentBalance(), 0);
    Common::roomMinAmt = "0";
    EXPECT_TRUE(Common::isUserQualifyForRoom());
    ApiFunctions::saveUserDetails(
        R"({"chips_amount":"12345678901","session_id":"s1","bookmarks":[{"user_referral_id":"AbC9"}]})");
    // The balance arrives as text and is too large for 32 bits. The minimum below is one chip
    // higher, so the room is refused.
    EXPECT_EQ(Common::getPlayerCurrentBalance(), 12345678901LL);
    Common::roomMinAmt = "12345678902";
    EXPECT_FALSE(Common::isUserQualifyForRoom());
    // Referral ids match without regard to case.
    EXPECT_TRUE(Common::getUserIsBookMarked("abc9"));
    EXPECT_FALSE(Common::getUserIsBookMarked("xyz"));
    Common::updateUserSessionId("s2");
    EXPECT_EQ(ApiFunctions::getUserDetails("session_id", ApiFunctions::kTextMember), "s2");
}
