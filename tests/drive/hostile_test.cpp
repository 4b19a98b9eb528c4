// The hostile peer: web answers and host events changed on the way to the app must neither crash it nor
// make it touch a file outside its data folder.
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <boost/json.hpp>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "core/net/ApiFunctions.h"
#include "core/table/ChipAmountLayer.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "engine/io/Http.h"
#include "engine/text/Label.h"
#include "tests/support/TempData.h"
#include "tools/drive/Driver.h"
#include "tools/drive/Mutator.h"
#include "tools/drive/check/HostileSights.h"

namespace {

using drive::Driver;
using drive::Mutator;
using drive::readsAsNegativeAmount;
using drive::wrongSight;

// The tests below search for pieces of this text, such as the quoted "1500" that may turn into a
// bare 1500, so a change here has to be matched in their search strings.
const std::string kAnswer = R"({"status":1,"message":"ok","result":{"user_token":"abc","chips":"1500","level":3,)"
                            R"("friends":[{"name":"Asha","photo":"http://127.0.0.1:47800/files/a.png"}]}})";

/// Works in dir while it lives; the folder it left is the working one again, so that the cases after it do not find
/// themselves in a folder that has been removed.
class WorkingIn {
public:
    // The old folder is read in the initializer, before the body changes it. If dir cannot be
    // entered, the constructor throws, the destructor does not run, and the working folder is
    // still the old one.
    explicit WorkingIn(const std::filesystem::path& dir) : left(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    ~WorkingIn() {
        // The overload that fills an error code does not throw on a failed change; an exception
        // leaving a destructor would end the whole test run.
        std::error_code ignored;
        std::filesystem::current_path(left, ignored);
    }
    WorkingIn(const WorkingIn&) = delete;
    WorkingIn& operator=(const WorkingIn&) = delete;

private:
    std::filesystem::path left;
};

// Everything below dir, each with its size and time of change, except what lies below skip.
std::set<std::string> listing(const std::filesystem::path& dir, const std::filesystem::path& skip) {
    std::set<std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        // The walk still goes down into skip and merely leaves its entries out. The folder skip
        // itself is left out too, since its time of change moves whenever a file is made in it.
        if (entry.path().string().starts_with(skip.string())) continue;
        auto size = entry.is_regular_file() ? entry.file_size() : 0;
        // The time catches a file rewritten at the same length. Folders are listed with theirs as
        // well, so a file made and removed again can still show through the folder that held it.
        entries.insert(entry.path().string() + " " + std::to_string(size) + " " +
                       std::to_string(entry.last_write_time().time_since_epoch().count()));
    }
    return entries;
}

}  // namespace

TEST(Mutator, TheSameSeedMakesTheSameChangesAndTheyStayJson) {
    // first and again must be called in step, one call each per round, because each call may move
    // a mutator on to its next change.
    Mutator first(5), again(5), other(5 + 1);
    int differentFromOther = 0;
    for (int i = 0; i < 200; ++i) {
        std::string changed = first.mutateJson(kAnswer);
        EXPECT_EQ(again.mutateJson(kAnswer), changed);
        differentFromOther += other.mutateJson(kAnswer) != changed;
        EXPECT_NE(changed, kAnswer);
        rapidjson::Document document;
        // RapidJSON checks the encoding only when a flag asks for it, so a change that breaks the
        // UTF-8 inside a string still counts as JSON here.
        document.Parse(changed.c_str(), changed.size());
        EXPECT_FALSE(document.HasParseError()) << changed.substr(0, 200);
    }
    // Two seeds may hit on the same change now and then, so more than half of the 200 rounds must
    // differ, not all of them.
    EXPECT_GT(differentFromOther, 100);
    EXPECT_EQ(first.mutateJson("<html>not json"), "<html>not json");
}

TEST(Mutator, MakesEveryKindOfHostileChange) {
    // A fixed seed keeps the outcome the same from run to run, so a kind that is missing here is
    // missing every time.
    Mutator mutator(1);
    struct Kind {
        const char* what;
        std::function<bool(const std::string& changed)> seen;
        bool found = false;
    };
    // None of these conditions holds for kAnswer itself, so a hit can only come from a change. The
    // searches for ":-" and ":null" rely on the mutator writing no blank after the colon.
    std::vector<Kind> kinds{
        {"a key goes missing", [](const std::string& s) { return s.find("\"user_token\"") == std::string::npos; }},
        {"a huge number", [](const std::string& s) { return s.find("9223372036854775807") != std::string::npos; }},
        {"a negative number", [](const std::string& s) { return s.find(":-") != std::string::npos; }},
        {"a text becomes a number", [](const std::string& s) { return s.find("\"chips\":1500") != std::string::npos; }},
        {"a path that climbs", [](const std::string& s) { return s.find("../") != std::string::npos; }},
        {"a format directive", [](const std::string& s) { return s.find("%n") != std::string::npos; }},
        {"broken UTF-8", [](const std::string& s) { return s.find('\xff') != std::string::npos; }},
        {"an object becomes null", [](const std::string& s) { return s.find(":null") != std::string::npos; }},
    };
    for (int i = 0; i < 2000; ++i) {
        std::string changed = mutator.mutateJson(kAnswer);
        for (auto& kind : kinds) kind.found = kind.found || kind.seen(changed);
    }
    for (const auto& kind : kinds) EXPECT_TRUE(kind.found) << kind.what;

    srv::Record record{{"cmd", "your-cards"}, {"card1", "AS"}, {"amount", "200"}};
    bool lostKey = false, changedValue = false;
    for (int i = 0; i < 200; ++i) {
        // mutate works in place, so each round starts from a fresh copy; otherwise lost keys would
        // add up and the size comparison would say nothing about a single change.
        srv::Record copy = record;
        mutator.mutate(copy);
        lostKey = lostKey || copy.size() < record.size();
        // An equal size with unequal content tells a changed record from one that lost a key.
        changedValue = changedValue || (copy.size() == record.size() && copy != record);
    }
    EXPECT_TRUE(lostKey);
    EXPECT_TRUE(changedValue);
}

TEST(HostilePeer, TheAppNeitherCrashesNorWritesOutsideItsDataFolder) {
    TempData sandbox;
    // The working folder lies two levels below root, so a relative path that climbs one or two
    // levels from it still lands where the listing looks.
    auto root = std::filesystem::path(sandbox.dir()) / "sandbox";
    auto work = root / "work" / "here";
    auto data = root / "app" / "data";
    std::filesystem::create_directories(work);
    std::filesystem::create_directories(data);
    std::ofstream(root / "app" / "beside.txt") << "kept";
    // Taken before the driver exists, so whatever starting the app writes is compared too.
    auto before = listing(root, data);
    // Declared after sandbox and so destroyed before it: the process has left the folder by the
    // time the sandbox goes.
    const WorkingIn here(work);

    const std::uint64_t seed = drive::freshSeed();
    SCOPED_TRACE(fmt::format("seed {}: TAVLIN_SEED={} repeats it", seed, seed));
    Driver app({.seed = seed, .dataDir = data.string(), .home = true});
    auto result = app.hostile(150);
    EXPECT_GE(result.mutations, 150);
    // Both ways in must have been used; a run without replies or without events would pass the
    // file checks while proving less.
    EXPECT_GT(result.replies, 0);
    EXPECT_GT(result.events, 0);
    EXPECT_EQ(listing(root, data), before) << "only the data folder changes";
    EXPECT_TRUE(app.escapedFiles().empty());
}

TEST(HostilePeer, AFileNamedByAHostilePathBesideTheDataFolderIsFound) {
    TempData sandbox;
    auto data = std::filesystem::path(sandbox.dir()) / "data";
    Driver app({.dataDir = data.string()});
    EXPECT_TRUE(app.escapedFiles().empty());
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // next check looks for it.
    std::ofstream(data / (std::string(Mutator::kEscapeMarker) + ".png")) << "inside is allowed";
    EXPECT_TRUE(app.escapedFiles().empty());
    auto outside = std::filesystem::path(sandbox.dir()) / (std::string(Mutator::kEscapeMarker) + ".png");
    std::ofstream(outside) << "outside is not";
    auto found = app.escapedFiles();
    // An assertion that stops the test, because front() on an empty result is undefined.
    ASSERT_EQ(found.size(), 1u);
    // The expected path is resolved in the same way as the reported one, so a temporary folder
    // reached through a symbolic link does not make them differ.
    EXPECT_EQ(found.front(), std::filesystem::weakly_canonical(outside).string());
}

// The board's pictures are named by the server's day numbers; one that names no day of the seven must not
// become a picture's name, least of all one that climbs out of the assets.
TEST(HostilePeer, ADailyBonusDayThatIsNoDayNamesNoPicture) {
    Driver app({.home = true});
    // "0" and "8" lie just outside the seven days on either side; "5.0" looks like a day but is
    // not written as one.
    for (const char* day : {"../../../../etc/passwd", "5.0", "", "8", "0", "-1", "%s%n"}) {
        // day is captured by value because the filter stays set after the round that made it; the
        // literal it points to lives as long as the program.
        app.setReplyFilter([day](const eng::HttpRequest& request, eng::HttpResponse& response) {
            // Other requests keep their answers, and a request without a body counts as an empty
            // text.
            if (request.body.value_or("").find("purpose=getDailyBonusOptions") == std::string::npos) return;
            auto reply = boost::json::parse(response.body);
            for (auto& option : reply.at("result").at("daily_bonus_options").as_array())
                option.as_object()["day_number"] = day;
            response.body = boost::json::serialize(reply);
        });
        EXPECT_NO_THROW(app.open("daily-bonus")) << day;
    }
}

// A hostile answer may leave the own record's token holding what no JSON text carries as it stands; the samples that
// write the token into their records open all the same (the photo viewer's had read a record that was no JSON).
TEST(HostilePeer, ASampleOpensWhateverTokenAHostileAnswerLeftStored) {
    Driver app({.home = true});
    for (const char* token : {"..\\..\\tavlin-escape.png", "\xff\xfe\xfd", "say \"hi\"", "a\nb"}) {
        ApiFunctions::saveUserDetails(boost::json::serialize(boost::json::object{{"user_token", token}}));
        // Stops the test if the token was not stored byte for byte, since opening the sample would
        // then prove nothing about it.
        ASSERT_EQ(ApiFunctions::getUserDetails("user_token", ApiFunctions::kTextMember), token);
        EXPECT_NO_THROW(app.open("gallery-viewer")) << token;
    }
}

// A day's amount is the server's: one that no wallet can hold is shown as a missing one, not as "$-1".
TEST(HostilePeer, ADailyBonusAmountNoWalletCanHoldShowsNoNegativeMoney) {
    Driver app({.home = true});
    // The twenty-digit amounts pass the signed 64-bit limit of about 9.2e18 on either side, and
    // "1e400" passes the largest double, about 1.8e308.
    for (const char* amount : {"-1", "-99999999999999999999", "99999999999999999999", "1e400"}) {
        app.setReplyFilter([amount](const eng::HttpRequest& request, eng::HttpResponse& response) {
            if (request.body.value_or("").find("purpose=getDailyBonusOptions") == std::string::npos) return;
            auto reply = boost::json::parse(response.body);
            for (auto& option : reply.at("result").at("daily_bonus_options").as_array())
                option.as_object()["amount"] = amount;
            response.body = boost::json::serialize(reply);
        });
        app.open("daily-bonus");
        app.wait(3);
        // Comparing with nullopt, rather than asking for a truth value, lets a failure print what
        // was seen.
        EXPECT_EQ(wrongSight(), std::nullopt) << amount;
    }
}

TEST(HostileSights, ANegativeAmountIsOneWithItsCurrencyOrOnAPile) {
    struct Case {
        const char* text;
        bool negative;
    };
    // The cases draw the line: a minus right after the currency counts even in mid-text, as in
    // "Bets: $-5/$10", while without a currency the text must be nothing but the amount, blanks
    // aside. So "5-3" and "-3 players left" are no amounts.
    for (const Case& c : {Case{"$-82544170319337225", true}, Case{"-1,500", true}, Case{"-2.5K", true},
                          Case{" -7 ", true}, Case{"Bets: $-5/$10", true}, Case{"-$5K", false}, Case{"$5K", false},
                          Case{"1,500", false}, Case{"-", false}, Case{"5-3", false}, Case{"-3 players left", false}})
        EXPECT_EQ(readsAsNegativeAmount(c.text), c.negative) << c.text;
}

// What a wrapped sum or a chair outside the room did to a table: each is found, and a sound table shows none.
TEST(HostileSights, ATableShowsNoAmountBelowZeroAndNoSeatOffItsNinePlaces) {
    struct Case {
        const char* what;
        std::function<void(GamePlay&, Player&)> spoil;
        // Part of the expected finding; empty means that nothing may be found.
        const char* said;
    };
    const Case cases[] = {
        {"sound", [](GamePlay&, Player&) {}, ""},
        {"a seat moved",
         [](GamePlay&, Player& seat) {
             seat.setPosition(seat.position() + eng::Vec2{0, 40});
         },
         "stands at"},
        {"a pile below zero", [](GamePlay&, Player& seat) { seat.betPile()->updateText("-500"); },
         "\"-500\" shows an amount below zero"},
        {"a balance below zero",
         [](GamePlay& table, Player&) {
             table.addChild(eng::Label::create("$-82544170319337225", "Roboto-Regular.ttf", 30));
         },
         "below zero"},
        {"a seat's text off the window",
         [](GamePlay&, Player& seat) {
             // The text holds no number, so only its place can be reported.
             auto* label = eng::Label::create("Call", "Roboto-Regular.ttf", 30);
             label->setPosition(-5000, 0);
             seat.addChild(label);
         },
         "outside the window"},
    };
    for (const Case& c : cases) {
        // A new app for each case, so that one spoiled table does not carry over into the next.
        Driver app;
        app.open("table-full");
        GamePlay* table = GamePlay::runningTable();
        ASSERT_TRUE(table);
        ASSERT_FALSE(table->seats().seatedPlayers().empty());
        // The waiting comes before the spoiling. Nothing here runs the app between spoil and
        // wrongSight, which leaves it no turn to put the seat or the text right again.
        app.wait(2);
        Player& seat = *table->seats().seatedPlayers().back();
        // Checked for every case because the one that spoils the pile uses the pointer unchecked.
        ASSERT_TRUE(seat.betPile());
        c.spoil(*table, seat);
        auto wrong = wrongSight();
        EXPECT_EQ(wrong.has_value(), c.said[0] != 0) << c.what << ": " << wrong.value_or("");
        if (wrong) {
            EXPECT_NE(wrong->find(c.said), std::string::npos) << c.what << ": " << *wrong;
        }
    }
}
