/*
 * Checks how the connecting scene turns the server's resource list into downloads and how it goes
 * on afterwards. The list fills one queue of skeleton files and one of pictures; what arrives is
 * saved in the writable folder, and then the account step follows. A failed file does not block
 * the start, but it keeps the new version number from being stored. The tests compare the order of
 * the requested addresses, the files on disk and the settings.
 */
#include <filesystem>

#include "core/app/ConnectionScene.h"
#include "core/common/Common.h"
#include "tests/core/app/AppFixture.h"

namespace apptest {
namespace {

const std::string kPictures = std::string(kGame) + "up/uploads/resources/Emoji/boy/";
const std::string kSkeletons = std::string(kGame) + "up/uploads/resources/skeletons/boy/";
// The same theme has three spellings: "theme-1" in the list, "theme1" in the address and "theme_1"
// in the saved name. The name pro-table is the same in all three.
const std::string kTheme = std::string(kGame) + "up/uploads/resources_hd/theme1/";
const std::string kPro = std::string(kGame) + "up/uploads/resources_hd/pro-table/";

class Download : public AppTest {
protected:
    // Every file the tests expect to receive is served correctly from the start, and a test
    // replaces the ones that should fail. The resource list has no reply here, so each test
    // registers its own.
    Download() {
        server->onPurpose("getOffers", 200, R"({"status":1,"result":[]})");
        server->onPurpose("signUp", 200, accountReply("guest-1"));
        png = pngBytes();
        for (const char* name : {"a", "b"}) {
            server->onAddress(kPictures + name + ".png", 200, png);
            server->onAddress(kSkeletons + name + ".json", 200, std::string(R"({"skeleton":")") + name + "\"}");
        }
        server->onAddress(kTheme + "table.png", 200, png);
        server->onAddress(kPro + "table.png", 200, png);
    }
    // The text is pasted into the result object after a comma, so it must be one or more complete
    // JSON members without a comma at either end.
    void resources(const std::string& list) {
        server->onPurpose(
            "getAppResources", 200,
            R"({"status":1,"result":{"version_id":"9","emo_boys_str":"a,b","emo_girls_str":"",)" + list + "}}");
    }
    ConnectionScene* start(bool firstOfProcess = false) {
        setAddresses();
        eng::Settings::get().setText("start_from_app", firstOfProcess ? "true" : "false");
        auto* scene = ConnectionScene::createScene();
        eng::Director::get().replaceScene(scene);
        stage.frames(1);
        return scene;
    }
    static bool saved(const std::string& name) {
        return std::filesystem::exists(eng::Files::get().writableDir() + name);
    }
    // Keeps the order in which requests were sent and drops the calls to the API, so a test can
    // compare the whole download sequence at once.
    [[nodiscard]] std::vector<std::string> downloads() {
        std::vector<std::string> urls;
        for (const Sent& s : server->sent())
            if (s.url.find("/up/uploads/") != std::string::npos) urls.push_back(s.url);
        return urls;
    }

    std::string png;
};

TEST_F(Download, SkeletonsComeFirstEachQueueInNameOrderAndEverythingIsSavedUnderItsLocalName) {
    // The list names b before a and repeats a. The requests come out sorted and without the
    // repeat, and pro-table goes before theme1 for the same reason.
    resources(R"("emoji":{"boy":[{"icon_name":"b","spine_name":"b"},{"icon_name":"a","spine_name":"a"},)"
              R"({"icon_name":"a","spine_name":"a"}]},)"
              R"("theme":{"theme-1":[{"icon_name":"table.png"}],"pro-table":[{"icon_name":"table.png"}]})");
    auto* scene = start(true);
    run(1);
    EXPECT_EQ(downloads(), (std::vector<std::string>{kSkeletons + "a.json", kSkeletons + "b.json", kPictures + "a.png",
                                                     kPictures + "b.png", kPro + "table.png", kTheme + "table.png"}));
    // Both numbers are still there after all downloads are done, so they count what was queued and
    // not what is left: two emoji pictures and two tables, and two skeletons.
    EXPECT_EQ(scene->queuedImages(), 4);
    EXPECT_EQ(scene->queuedFiles(), 2);
    // Skeletons go into a subfolder and emoji pictures join folder and name with an underscore.
    // Theme pictures put the two together with nothing between, so theme_1 and table.png give
    // theme_1table.png.
    for (const char* name :
         {"boy/a.json", "boy/b.json", "boy_a.png", "boy_b.png", "pro-tabletable.png", "theme_1table.png"})
        EXPECT_TRUE(saved(name)) << name;
    EXPECT_EQ(eng::Files::get().readText(eng::Files::get().writableDir() + "boy/a.json").value_or(""),
              R"({"skeleton":"a"})");
    EXPECT_EQ(setting("current_resource_version"), "9");
    EXPECT_EQ(setting("Boy_emo_list"), "a,b");
    EXPECT_TRUE(eng::Settings::get().boolean("All_Images_Download"));
    EXPECT_TRUE(Common::isAllResourceLoded);
    EXPECT_EQ(Common::getSavedImagePath(11), eng::Files::get().writableDir() + "theme_1table.png");
    // Pictures end the least loading time of the first start's animation early.
    EXPECT_TRUE(scene->isLeaveAllowed());
    run(0.2f);
    EXPECT_EQ(server->sentWith("signUp").size(), 1u);
}

TEST_F(Download, NamesThatWouldLeaveTheirFolderOrHoldControlBytesAreSkipped) {
    // Each entry breaks a different rule: a slash or backslash, an empty name, the parent folder,
    // a control byte. The names are judged one by one, so a bad icon_name does not affect other
    // entries. A skipped name is no failed download either, and version 9 is still stored.
    resources(R"("emoji":{"boy":[{"icon_name":"../evil","spine_name":"a/b"},{"icon_name":"","spine_name":".."},)"
              R"({"icon_name":"x\u0001y","spine_name":"..\\up"},{"icon_name":"a","spine_name":"a"}]},)"
              R"("theme":{"theme-1":[{"icon_name":"/etc/passwd"},{"icon_name":"table.png"}]})");
    auto* scene = start();
    run(1);
    EXPECT_EQ(downloads(),
              (std::vector<std::string>{kSkeletons + "a.json", kPictures + "a.png", kTheme + "table.png"}));
    EXPECT_EQ(scene->queuedImages(), 2);
    EXPECT_EQ(setting("current_resource_version"), "9");
}

TEST_F(Download, AnErrorPageIsNoSkeletonItIsAskedForAFewTimesThenTheStartGoesOnWithoutTheNewVersion) {
    server->onAddress(kSkeletons + "a.json", 500, "<html>oops</html>");
    // This reply has code 200, so the code alone would let it through; the content has to be a
    // picture as well.
    server->onAddress(kPictures + "b.png", 200, "not a picture");
    resources(R"("emoji":{"boy":[{"icon_name":"a","spine_name":"a"},{"icon_name":"b","spine_name":"b"}]})");
    auto* scene = start();
    run(3);
    EXPECT_FALSE(saved("boy/a.json"));
    EXPECT_FALSE(saved("boy_b.png"));
    EXPECT_TRUE(saved("boy/b.json"));
    // Four requests are the first one and three repeats.
    EXPECT_EQ(server->requestsTo(kSkeletons + "a.json"), 4);
    EXPECT_EQ(server->requestsTo(kPictures + "b.png"), 4);
    EXPECT_TRUE(eng::Settings::get().boolean("All_Images_Download"));
    // The fallback "1" shows that no version was stored. The next start therefore sends the old
    // number again and can be given the missing files once more.
    EXPECT_EQ(setting("current_resource_version", "1"), "1");
    EXPECT_EQ(server->sentWith("signUp").size(), 1u);
    (void)scene;
}

TEST_F(Download, AStatusOtherThanOneStillKeepsTheEmojiListsAndCompletesWithTheOldVersion) {
    eng::Settings::get().setText("current_resource_version", "4");
    // The status is the text "1" and not the number, and that does not count as success: the theme
    // picture is not fetched and version 4 stays. The emoji lists are stored all the same.
    server->onPurpose("getAppResources", 200,
                      R"({"status":"1","result":{"version_id":"9","emo_girls_str":"g1","emo_boys_str":"b1",)"
                      R"("theme":{"theme-1":[{"icon_name":"table.png"}]}}})");
    auto* scene = start();
    run(0.5f);
    EXPECT_TRUE(downloads().empty());
    EXPECT_EQ(setting("Girl_emo_list"), "g1");
    EXPECT_EQ(setting("Boy_emo_list"), "b1");
    EXPECT_EQ(setting("current_resource_version"), "4");
    EXPECT_TRUE(eng::Settings::get().boolean("All_Images_Download"));
    EXPECT_EQ(server->sentWith("getAppResources")[0].form.at("version_id"), "4");
    (void)scene;
}

// The list is read by its body alone: an error code that still carries JSON is read as it says.
TEST_F(Download, AListUnderAnErrorCodeIsReadAsItsBodySays) {
    server->onPurpose("getAppResources", 500, R"({"status":0,"result":{"emo_girls_str":"g2"}})");
    auto* scene = start();
    run(0.5f);
    EXPECT_EQ(setting("Girl_emo_list"), "g2");
    // The account step differs here: there a code other than 200 is enough to bring up the retry
    // popup.
    EXPECT_EQ(scene->childByTag(ConnectionScene::kRetryPopupTag), nullptr);
    EXPECT_EQ(server->sentWith("signUp").size(), 1u);
}

TEST_F(Download, AResourceListThatIsNoJsonOffersRetryWhichGoesOnWithoutDownloading) {
    server->onPurpose("getAppResources", 502, "<html>bad gateway</html>");
    auto* scene = start();
    run(0.5f);
    eng::Node* popup = scene->childByTag(ConnectionScene::kRetryPopupTag);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(server->sentWith("signUp").empty());
    // The list's reply is still the unreadable page at this point. That signUp goes out all the
    // same shows that the retry does not depend on getting a list.
    stage.tap(popup->find<eng::Node>("Canvas/MessagePopups/ExitPopup/yesBtn"));
    run(0.5f);
    EXPECT_EQ(server->sentWith("signUp").size(), 1u);
    EXPECT_FALSE(eng::Settings::get().has("current_resource_version"));
}

}  // namespace
}  // namespace apptest
