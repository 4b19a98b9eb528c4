#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/profile/FaceArea.h"
#include "core/profile/UserCard.h"
#include "core/profile/UserProfileLayer.h"
#include "engine/io/Json.h"
#include "engine/text/Label.h"

namespace {

eng::Json record(const char* text) {
    return *eng::Json::parse(text);
}

TEST(ProfileRecord, TheNameLineShowsAgeOnlyWhenThereIsOneToShow) {
    struct Case {
        const char* json;
        const char* line;
    } cases[] = {
        {R"({"gender":"Female","dob":"0000-00-00","hide_dob":"0"})", "Ann, F"},
        {R"({"gender":"Female","dob":"","hide_dob":"0"})", "Ann, F"},
        {R"({"gender":"male","dob":"0000-00-00"})", "Ann, /O"},
        {R"({"gender":"Male","dob":"1990-01-01","hide_dob":"1"})", "Ann, M"},
        {R"({"gender":"Male","dob":"1990-01-01","hide_dob":1})", "Ann, "},  // a number reads as missing
    };
    for (const auto& c : cases) {
        const std::string line = profileNameLine(record(c.json), "Ann Smith");
        EXPECT_EQ(line.substr(0, std::string(c.line).size()), c.line) << c.json;
    }
    // With an age: digits between the comma and the letter.
    const std::string aged = profileNameLine(record(R"({"gender":"Male","dob":"1990-01-01","hide_dob":"0"})"), "Ann");
    EXPECT_TRUE(aged.starts_with("Ann, 3") && aged.ends_with("M")) << aged;
}

TEST(ProfileRecord, ACardHidesTheAgeForAnyHideNumberButZero) {
    struct Case {
        const char* hide;
        bool ageShown;
    } cases[] = {
        {"0", true},  {"", true},    {"abc", true},         {"1", false},
        {"2", false}, {"-1", false}, {"4294967296", false},  // 2^32: cut to an int, it read as 0
    };
    for (const auto& c : cases) {
        const eng::Ref<eng::Node> card = eng::Node::create();
        auto* age = eng::Label::create("", "Roboto-Regular.ttf", 30);
        age->setName("age");
        card->addChild(age);
        showUserOnCard(
            card.get(),
            record(fmt::format(R"({{"gender":"Male","dob":"1990-01-01","hide_dob":"{}"}})", c.hide).c_str()));
        EXPECT_EQ(age->text().starts_with("3"), c.ageShown) << c.hide << ": " << age->text();
    }
}

TEST(ProfileRecord, AMalformedLastActiveGivesNoLine) {
    const std::time_t now = 1'800'000'000;
    for (const char* bad : {"", "2027-01-15", "yesterday at noon", "2027-xx-15 10:00:00", "2027-01-15 10:00"}) {
        EXPECT_EQ(lastActiveText(bad, now), "") << bad;
    }
    EXPECT_EQ(lastActiveText("2020-01-15 10:00:00", now), "Last active 2020-01-15");
}

TEST(ProfileRecord, OnlyLettersNameAFlag) {
    for (const char* good : {"IN", "us", "GBR"}) EXPECT_TRUE(isFlagCode(good)) << good;
    for (const char* bad : {"", "I", "../x", "IN/", "1N", "INDIA", "I N"}) EXPECT_FALSE(isFlagCode(bad)) << bad;
}

TEST(ProfileRecord, OptionsKeepReplyOrderAndSortTheirValuesAsBytes) {
    const auto options = readProfileOptions(record(R"([
        {"feature":{"id":"7","meta_state":"Looking for","icon":"a.png","choice":"NA"},
         "options":[{"id":"2","meta_state":"two"},{"id":"10","meta_state":"ten"},{"id":"1","meta_state":"one"},
                    {"id":"2","meta_state":"again"}]},
        {"feature":{"id":3,"meta_state":"Plays"},"options":[]}])"));
    ASSERT_EQ(options.size(), 2u);
    EXPECT_EQ(options[0].choice, "NA");
    std::vector<std::string> ids;
    for (const auto& [id, label] : options[0].options) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<std::string>{"1", "10", "2"}));
    EXPECT_EQ(options[0].options.at("2"), "two");
    EXPECT_EQ(options[1].id, "");  // a number is not an id
}

TEST(FaceArea, ParsesPairsAndIgnoresWhatIsNotOne) {
    const FaceArea face = parseFaceArea("x1:10#y1:100#x2:300#y2:400");
    EXPECT_EQ(face.x1, 10);
    EXPECT_EQ(face.y2, 400);
    const FaceArea odd = parseFaceArea("y1:5##zz:9#y2#x2:1:2#y2:60");
    EXPECT_EQ(odd.y1, 5);
    EXPECT_EQ(odd.x2, 0);
    EXPECT_EQ(odd.y2, 60);
    EXPECT_FALSE(parseFaceArea("x1:0#y1:0#x2:0#y2:0").usable());
    EXPECT_FALSE(parseFaceArea("y1:-4#y2:50").usable());
}

TEST(FaceArea, CoversTheFrameWithThePhotoWithTheFaceHighOrShrinksABigFace) {
    const eng::Size frame{780, 860};
    const FaceFit fit = fitFace(parseFaceArea("x1:10#y1:100#x2:300#y2:400"), {1560, 2000}, frame);
    EXPECT_FLOAT_EQ(fit.scale, 0.5f);  // a tall photo as wide as the frame, not wider
    EXPECT_FLOAT_EQ(fit.anchor.y, 275.0f / 2000);
    // Placed at 0.6 of the frame its foot would stand above the frame's: it is lowered to the frame's foot.
    EXPECT_FLOAT_EQ(fit.position.y, 275.0f / 2000 * 1000);
    // A face with its margin taller than the frame is shrunk to the frame's height.
    const FaceFit big = fitFace(parseFaceArea("y1:0#y2:1000"), {780, 2000}, frame);
    EXPECT_FLOAT_EQ(big.scale, 860.0f / 1050);
    EXPECT_FLOAT_EQ(big.position.y, 430);
    // A wide photo as tall as the frame: as wide as the frame it would leave bands of the frame above and below.
    const FaceFit none = fitFace(parseFaceArea(""), {2340, 2000}, frame);
    EXPECT_FLOAT_EQ(none.scale, 860.0f / 2000);
    EXPECT_FLOAT_EQ(none.anchor.y, 0.5f);
    const FaceFit wide = fitFace(parseFaceArea("x1:500#y1:100#x2:800#y2:300"), {1600, 900}, frame);
    EXPECT_FLOAT_EQ(wide.scale, 860.0f / 900);
    // Its face is raised only as far as the photo still covers the frame from its foot to its top.
    EXPECT_FLOAT_EQ(wide.position.y - wide.anchor.y * 860, 0);
}

}  // namespace
