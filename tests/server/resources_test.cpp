/*
 * Checks the resource listing and the picture files with requests answered in the same process.
 * Each fixture builds a small folder tree under the temp directory and removes it when its test
 * ends. What lies in that tree decides what a test may expect: the listing tests count on just the
 * emoji whose icons were written, and the picture tests tell by a file's text which file was
 * served.
 */
#include <filesystem>
#include <fstream>
#include <set>

#include "ServerFixture.h"
#include "server/files/Pictures.h"

namespace srv::testing {
namespace {

/// A built asset folder that holds the boy set's first three emoji icons and none of the girl set.
ServerConfig withSomeEmoji() {
    ServerConfig config;
    // The process id keeps two test programs running at once out of each other's folder. Tests
    // within one program reuse the name one after the other.
    config.assetDir = std::filesystem::temp_directory_path() / ("tavlin-emoji-" + std::to_string(::getpid()));
    std::filesystem::create_directories(config.assetDir / "resources/Emoji/boy");
    for (int i = 1; i <= 3; ++i) {
        // The text is no real image; the listing needs just a file by that name. The temporary
        // stream closes at the end of the statement, so the icon is on disk before the config is
        // returned.
        std::ofstream(config.assetDir / ("resources/Emoji/boy/icon-" + std::to_string(i) + ".png")) << "png";
    }
    return config;
}

// The icons are written while the base class's argument is built, so they exist before the backend
// does. The destructor body runs before the base is torn down, so the backend can still be asked
// for its folder.
class Resources : public ServerTest {
protected:
    Resources() : ServerTest(withSomeEmoji()) {}
    ~Resources() override { std::filesystem::remove_all(backend.config().assetDir); }
};

TEST_F(Resources, AFirstDownloadListsTheTableArtAndTheEmoji) {
    const auto reply = call({{"purpose", "getAppResources"},
                             {"class_name", "Accounts\\Settings"},
                             {"screen_type", "hd"},
                             {"version_id", "1"}});
    ASSERT_EQ(reply.at("status").as_int64(), 1);
    const auto& result = reply.at("result").as_object();
    EXPECT_TRUE(result.at("version_id").is_string());
    EXPECT_NE(result.at("version_id"), "1");
    for (const char* theme : {"theme-1", "pro-table"}) {
        std::set<std::string> names;
        for (const auto& art : result.at("theme").at(theme).as_array())
            names.insert(std::string(art.at("icon_name").as_string()));
        for (const char* name : {"chair.png", "chair-1.png", "chair-9.png", "mainBg.jpg", "table.png"}) {
            EXPECT_TRUE(names.contains(name)) << theme << " " << name;
        }
    }
    // Only emoji whose icons the server holds are offered.
    const auto& boys = result.at("emoji").at("boy").as_array();
    ASSERT_EQ(boys.size(), 3u);
    // The third entry matches i = 3 in the setup. Its icon is named without ".png", and its spine
    // name is also the third in the joined string below.
    EXPECT_EQ(boys[2].at("icon_name"), "icon-3");
    EXPECT_EQ(boys[2].at("spine_name"), "sleeping");
    EXPECT_EQ(result.at("emo_boys_str"), "angry,tung,sleeping");
    EXPECT_TRUE(result.at("emoji").at("girl").as_array().empty());
    EXPECT_EQ(result.at("emo_girls_str"), "");
}

TEST_F(Resources, AClientWithTheCurrentVersionFetchesNothing) {
    const auto result = call({{"purpose", "getAppResources"}, {"version_id", backend.config().resourceVersion}})
                            .at("result")
                            .as_object();
    EXPECT_TRUE(result.at("theme").at("theme-1").as_array().empty());
    EXPECT_TRUE(result.at("emoji").at("boy").as_array().empty());
    // The joined names come even when the lists are empty, so a client that downloads nothing
    // still learns which emoji are on offer.
    EXPECT_EQ(result.at("emo_boys_str"), "angry,tung,sleeping");
}

TEST_F(Resources, EveryRequestIsAnsweredWithoutSockets) {
    // %5C is an escaped backslash, so the class name arrives as Accounts\Settings. Targets are
    // taken as a full address here and as a bare path further down.
    const auto api =
        backend.answer("POST", "http://127.0.0.1:47800/api", "purpose=getOffers&class_name=Accounts%5CSettings");
    EXPECT_EQ(api.status, 200);
    EXPECT_EQ(api.contentType, "application/json");
    EXPECT_EQ(boost::json::parse(api.body).at("status").as_int64(), 1);
    const auto art = backend.answer("POST", "http://127.0.0.1:47800/up/uploads/resources_hd/pro-table/chair-4.png", "");
    EXPECT_EQ(art.status, 200);
    EXPECT_EQ(art.contentType, "image/png");
    EXPECT_EQ(backend.answer("GET", "/up/uploads/nothing.png", "").status, 404);
    EXPECT_EQ(backend.answer("DELETE", "/api", "").status, 404);
    EXPECT_EQ(backend.answer("GET", "/api", "purpose=getOffers").status, 404);  // the web API takes forms only
}

class PictureFiles : public ::testing::Test {
protected:
    PictureFiles() {
        root = std::filesystem::temp_directory_path() / ("tavlin-pictures-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left behind.
        std::filesystem::remove_all(root);
        config.assetDir = root / "assets";
        config.dataDir = root / "data";
        // a.png has no smaller variant, while b.png exists twice with different text, so the body
        // shows whether the variant or the full picture was chosen.
        write(config.assetDir / "avatars/a.png", "full");
        write(config.assetDir / "avatars/medium/b.png", "medium b");
        write(config.assetDir / "avatars/b.png", "full b");
        write(config.dataDir / "uploads/profile/u.jpg", "uploaded");
        write(root / "secret.txt", "secret");
    }
    ~PictureFiles() override { std::filesystem::remove_all(root); }

    static void write(const std::filesystem::path& file, const std::string& bytes) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    std::string fetched(const char* target) {
        const auto file = Pictures(config).fetch(target);
        return file ? file->body : "<none>";
    }

    std::filesystem::path root;
    ServerConfig config;
};

TEST_F(PictureFiles, VariantsFallBackToTheFullPicture) {
    EXPECT_EQ(fetched("/up/uploads/avatars/a.png"), "full");
    EXPECT_EQ(fetched("/up/uploads/avatars/thumbs/a.png"), "full");
    EXPECT_EQ(fetched("/up/uploads/avatars/medium/b.png"), "medium b");
    EXPECT_EQ(fetched("/up/uploads/profile/thumbs/u.jpg"), "uploaded");
    EXPECT_EQ(fetched("/up/uploads/avatars/missing.png"), "<none>");
}

TEST_F(PictureFiles, NothingOutsideTheFoldersIsServed) {
    // Most of these would reach a file that exists if they were resolved: avatars/a%2Epng would be
    // avatars/a.png, and ../secret.txt the file beside the assets folder. So the refusal comes
    // from how the target is written, not from a missing file.
    for (const char* target : {"/up/uploads/../secret.txt", "/up/uploads/avatars/../../secret.txt", "/secret.txt",
                               "/up/uploads//avatars/a.png", "/up/uploads/.hidden", "/up/uploads/avatars/a%2Epng",
                               "/up/uploads/%2e%2e/secret.txt"}) {
        EXPECT_EQ(fetched(target), "<none>") << target;
    }
}

TEST_F(PictureFiles, MissingTableArtGetsAPlaceholder) {
    const auto file = Pictures(config).fetch("/up/uploads/resources_hd/theme1/chair-3.png");
    ASSERT_TRUE(file);
    // The fixture writes no resources_hd folder, so these bytes cannot come from its files. The
    // check reads the first four bytes of the PNG signature.
    EXPECT_TRUE(file->body.starts_with("\x89PNG"));
}

}  // namespace
}  // namespace srv::testing
