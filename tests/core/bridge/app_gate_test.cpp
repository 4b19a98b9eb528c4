/*
 * Feeds callBackAppUpdateInfo the three maps of an update notice (address, alert, version) and
 * checks the stored settings, the values in Common and the scene that is running afterwards. The
 * fixture fixes the clock and starts from HomeScene, so a date is due or not by the test's choice
 * and a gate shows up as a change of scene. Tests that look at the scene run frames first, so that
 * a scene change can take effect. The values in Common are static and outlive a call, which is why
 * some tests clear them in between.
 */
#include <gtest/gtest.h>

#include "core/app/AppUpdateScene.h"
#include "core/app/bridge/AndroidToCpp.h"
#include "core/common/Common.h"
#include "core/home/HomeScene.h"
#include "tests/core/bridge/BridgeFixture.h"
#include "tests/support/Stage.h"

namespace {

constexpr std::time_t kNoon = 1767009600;  // 2025-12-29 12:00:00 UTC

void gate(const HostEventRecord& url, const HostEventRecord& alert, const HostEventRecord& version) {
    AndroidToCpp::callBackAppUpdateInfo(url, alert, version);
}

// The fallback tells a key that was never written from one that holds an empty text.
std::string stored(const char* key) {
    return Common::getUserDefaultStringValue(key, "NOT_SET");
}

class AppGate : public ::testing::Test {
protected:
    void SetUp() override {
        // The dates in the alert maps carry no zone. With the process set to UTC, local time and
        // kNoon agree wherever the test runs; tzset makes the C library take up the new value.
        setenv("TZ", "UTC", 1);
        tzset();
        Common::setClock([] { return kNoon; });
        showScene<HomeScene>(HomeScene::kSceneName);
    }
    Stage stage;
};

}  // namespace

TEST_F(AppGate, EmptyMapsOnlySetTheOwnVersion) {
    // A value other than the expected one, so the check proves that the call itself wrote "20".
    Common::global_app_version = "2";
    gate({}, {}, {});
    stage.frames();
    EXPECT_EQ(Common::global_app_version, "20");
    EXPECT_EQ(stored("po_php_api_base_url"), "NOT_SET");
    EXPECT_EQ(runningSceneName(), HomeScene::kSceneName);
}

TEST_F(AppGate, TheFirstAddressStoresBothAndTheSameAgainInAnotherCaseToo) {
    gate({{"url", "http://a/api/"}, {"base_url", "http://a/"}}, {}, {});
    EXPECT_EQ(stored("po_php_api_base_url"), "http://a/api/");
    EXPECT_EQ(stored("po_php_api_game_url"), "http://a/");
    // The url differs in case alone and counts as the same address, so base_url is replaced too
    // and no gate opens. In the next test the host differs, and the game address stays as it was.
    gate({{"url", "HTTP://A/api/"}, {"base_url", "http://b/"}}, {}, {});
    stage.frames();
    EXPECT_EQ(stored("po_php_api_base_url"), "HTTP://A/api/");
    EXPECT_EQ(stored("po_php_api_game_url"), "http://b/");
    EXPECT_EQ(runningSceneName(), HomeScene::kSceneName);
}

TEST_F(AppGate, AChangedAddressIsStoredAndOpensTheGate) {
    gate({{"url", "http://a/api/"}, {"base_url", "http://a/"}}, {}, {});
    gate({{"url", "http://c/api/"}, {"base_url", "http://c/"}, {"title", "Moved"}}, {}, {});
    stage.frames();
    EXPECT_EQ(stored("po_php_api_base_url"), "http://c/api/");
    EXPECT_EQ(stored("po_php_api_game_url"), "http://a/");
    EXPECT_EQ(Common::appInfoType, "app_url");
    EXPECT_EQ(Common::appInfoTitle, "Moved");
    EXPECT_EQ(runningSceneName(), AppUpdateScene::kSceneName);
    // The gate is showing: a later call does nothing.
    gate({{"url", "http://d/api/"}}, {}, {});
    EXPECT_EQ(stored("po_php_api_base_url"), "http://c/api/");
}

TEST_F(AppGate, VersionsCompareWithTheirDotsRemoved) {
    struct Case {
        const char* version;
        bool gate;
    };
    // Against the own version 20: "1.9" reads as 19 and passes, "2.1" as 21 and "20.0" as 200,
    // which both open the gate. "beta" is no number and opens none.
    for (Case c : {Case{"20", false}, Case{"1.9", false}, Case{"2.1", true}, Case{"21", true}, Case{"20.0", true},
                   Case{"beta", false}}) {
        // Cleared each time, or a case that sets nothing would show the kind left by the one
        // before.
        Common::appInfoType.clear();
        gate({}, {}, {{"app_version", c.version}, {"isUpdate", "TRUE"}});
        EXPECT_EQ(Common::appInfoType, c.gate ? "force_update" : "") << c.version;
    }
}

TEST_F(AppGate, AnIsUpdateThatIsNeitherKeepsTheKind) {
    gate({}, {}, {{"app_version", "21"}, {"isUpdate", "false"}});
    EXPECT_EQ(Common::appInfoType, "force_close_app");
    // "maybe" is neither true nor false, so the kind of the call above stays, while the message is
    // still taken over.
    gate({}, {}, {{"app_version", "21"}, {"isUpdate", "maybe"}, {"message", "Update now"}});
    EXPECT_EQ(Common::appInfoType, "force_close_app");
    EXPECT_EQ(Common::appInfoMessage, "Update now");
}

TEST_F(AppGate, ADueAlertIsFlaggedForTheHomeScreen) {
    // At noon on the 29th the alert date has passed and the start is still ahead, so the alert is
    // due.
    gate({}, {{"alert_date", "2025-12-28 10:00:00"}, {"start_date", "2025-12-30 10:00:00"}, {"alert_title", "Soon"}},
         {});
    EXPECT_TRUE(Common::isShowMaintanancePopup);
    EXPECT_EQ(Common::alertTitle, "Soon");
    Common::isShowMaintanancePopup = false;
    // Three alerts that must not set the flag: one whose date is still to come, one whose start
    // has already passed, and one whose alert_date has no time of day.
    gate({}, {{"alert_date", "2025-12-31 10:00:00"}, {"start_date", "2026-01-02 10:00:00"}}, {});
    gate({}, {{"alert_date", "2025-12-28 10:00:00"}, {"start_date", "2025-12-28 10:00:00"}}, {});
    gate({}, {{"alert_date", "2025-12-28"}, {"start_date", "2026-01-02 10:00:00"}}, {});
    EXPECT_FALSE(Common::isShowMaintanancePopup);
}

TEST_F(AppGate, TheMaintenanceDayWinsOverTheAlertAndTheVersionGate) {
    // The start is later on the same day as kNoon, 23:30 against 12:00, so the day decides and not
    // the hour. The alert date has passed and 21 is above 20, so the other two rules have their
    // grounds as well, yet maintenance alone takes effect.
    gate({}, {{"alert_date", "2025-12-27 10:00:00"}, {"start_date", "2025-12-29 23:30"}, {"maintenance_title", "Down"}},
         {{"app_version", "21"}});
    stage.frames();
    EXPECT_FALSE(Common::isShowMaintanancePopup);
    EXPECT_EQ(Common::appInfoType, "maintenance");
    EXPECT_EQ(Common::appInfoTitle, "Down");
    EXPECT_EQ(runningSceneName(), AppUpdateScene::kSceneName);
}
