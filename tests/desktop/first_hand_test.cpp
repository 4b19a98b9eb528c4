// A newcomer's first evening, as a person would have it: a fresh app in a real window under Xvfb, against a
// game server of its own, from the welcome screen through the guest sign-up and the home screen's popups to a
// bought-in seat and a finished hand of either game. Every tap is xdotool's click at a button's design point; what
// the player sees is read from the screen's pixels, and what happened from the server's database.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

#include "engine/scene/Director.h"
#include "tests/desktop/ChildProcess.h"
#include "tests/desktop/VirtualDisplay.h"

namespace {

using desktop_test::ChildProcess;
using desktop_test::runToEnd;
using desktop_test::xdotool;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr eng::Size kWindow{1600, 720};

// An empty folder, removed with all that the programs wrote into it.
class EmptyFolder {
public:
    EmptyFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tavlin-newcomer-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir_ = pattern;
    }
    ~EmptyFolder() {
        std::error_code ignored;
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
    }
    EmptyFolder(const EmptyFolder&) = delete;
    EmptyFolder& operator=(const EmptyFolder&) = delete;
    [[nodiscard]] const std::string& dir() const { return dir_; }

private:
    std::string dir_;
};

struct Colour {
    int r = 0, g = 0, b = 0;
};

// The looks that tell the screens apart, each a button's face.
bool green(Colour c) {
    return c.g - c.r > 60 && c.g > c.b;
}
bool gold(Colour c) {
    return c.r > 150 && c.r - c.b > 80 && c.g > c.b;
}
bool rose(Colour c) {
    return c.r - c.g > 80 && c.r > 150;
}
bool violet(Colour c) {
    return c.b > 200 && c.b - c.g > 80;
}
bool dark(Colour c) {
    return c.r < 70 && c.g < 70 && c.b < 110;
}
bool grey(Colour c) {
    return c.r > 90 && std::abs(c.r - c.g) < 20 && std::abs(c.g - c.b) < 30;
}

// Design points of the buttons a newcomer taps, and of the plain parts of their faces where the colour shows.
struct Spot {
    float x, y;
};
constexpr Spot kPlayAsGuest{1558, 548}, kPlayAsGuestFace{1215, 548};
constexpr Spot kGotIt{1200, 88}, kGotItFace{1012, 88};
constexpr Spot kBirthDay{1008, 396};
constexpr Spot kDateDone{1466, 273}, kDateDoneFace{1300, 273};
constexpr Spot kAboutContinue{1200, 207}, kAboutContinueFace{1012, 207};
constexpr Spot kPhotoSkip{958, 192};
constexpr Spot kLowerRightFace{1290, 192};  // the photo's grey Done, then the place's green Continue
constexpr Spot kPlaceContinue{1438, 192};
constexpr Spot kWelcomeClaim{1200, 236}, kWelcomeClaimFace{1020, 236};
constexpr Spot kWelcomePanel{918, 436};  // the welcome bonus's plain panel, where home's banner is gold
constexpr Spot kDailyClaim{442, 231}, kDailyClaimFace{360, 231};
constexpr Spot kDailyBarFace{870, 612};  // the third day's title bar, where home shows only its backdrop
constexpr Spot kDailyClose{2058, 922};
constexpr Spot kPlayNow{2044, 660}, kPlayNowFace{1815, 705};
constexpr Spot kTeenPattiTab{2178, 836}, kTeenPattiTabFace{2078, 836};
constexpr Spot kBuyInPlay{1462, 244};  // clear of the seats below, so that a tap before the popup does nothing
constexpr Spot kCheckOrFold{1563, 87};
constexpr Spot kBlindOrChaal{2005, 90};  // Teen Patti's stake button, bottom right

eng::Vec2 windowPixel(Spot spot) {
    auto& director = eng::Director::get();
    director.setWindowSize(kWindow);
    return director.designToWindow({spot.x, spot.y});
}

// The server's database, read while the server runs; nullopt while it cannot be read.
std::optional<std::int64_t> serverNumber(const std::filesystem::path& database, const char* query) {
    try {
        SQLite::Database db(database.string(), SQLite::OPEN_READONLY);
        return db.execAndGet(query).getInt64();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

constexpr const char* kGuests = "SELECT COUNT(*) FROM users WHERE kind = 'guest'";
constexpr const char* kGuestsBirthDates = "SELECT COUNT(*) FROM users WHERE kind = 'guest' AND dob <> '0000-00-00'";
constexpr const char* kGuestsTableChips =
    "SELECT COALESCE(SUM(t.amount), 0) FROM table_chips t JOIN users u ON u.id = t.user_id WHERE u.kind = 'guest'";
constexpr const char* kGuestsHoldemHands =
    "SELECT COALESCE(SUM(s.hands_played), 0) FROM stats s JOIN users u ON u.id = s.user_id "
    "WHERE u.kind = 'guest' AND s.game = 'poker'";
constexpr const char* kGuestsTeenPattiHands =
    "SELECT COALESCE(SUM(s.hands_played), 0) FROM stats s JOIN users u ON u.id = s.user_id "
    "WHERE u.kind = 'guest' AND s.game = 'teenpatti'";

// The app in its window on a display of its own, with a server of its own.
class NewcomerSession {
public:
    NewcomerSession() : display_("1920x1080x24") { failure_ = start(); }

    [[nodiscard]] const std::string& failure() const { return failure_; }
    [[nodiscard]] std::filesystem::path database() const {
        return std::filesystem::path(serverData_.dir()) / "server.sqlite";
    }

    bool tap(Spot spot) {
        eng::Vec2 at = windowPixel(spot);
        return xdotool(
            {"mousemove", "--window", window_, std::to_string(int(at.x)), std::to_string(int(at.y)), "click", "1"});
    }

    /// The mean colour of a few pixels around the spot, as the screen shows it now.
    std::optional<Colour> colourAt(Spot spot) {
        eng::Vec2 at = windowPixel(spot);
        auto said = runToEnd(
            {"import", "-window", "root", "-crop",
             "6x6+" + std::to_string(int(at.x) - 3) + "+" + std::to_string(int(at.y) - 3), "-depth", "8", "txt:-"},
            10s);
        if (!said) return std::nullopt;
        // One line a pixel, each with its colour as "#RRGGBB".
        Colour sum;
        int pixels = 0;
        std::istringstream lines(*said);
        for (std::string line; std::getline(lines, line);) {
            auto hash = line.find('#');
            if (hash == std::string::npos || line.size() < hash + 7) continue;
            const char* digits = line.data() + hash + 1;
            unsigned rgb = 0;
            auto [end, error] = std::from_chars(digits, digits + 6, rgb, 16);
            if (error != std::errc() || end != digits + 6) continue;
            sum.r += int(rgb >> 16), sum.g += int(rgb >> 8 & 0xff), sum.b += int(rgb & 0xff);
            ++pixels;
        }
        if (pixels == 0) return std::nullopt;
        Colour c{sum.r / pixels, sum.g / pixels, sum.b / pixels};
        return c;
    }

    /// Waits until the spot looks so; while waiting, taps again every so often when a tap is given.
    bool waitForLook(Spot spot, bool (*looks)(Colour), std::chrono::seconds within,
                     std::optional<Spot> tapping = std::nullopt) {
        return waitForLooks({{spot, looks}}, within, tapping);
    }
    /// Every look at once, where one button's face alone may be matched by what another screen shows there.
    bool waitForLooks(std::initializer_list<std::pair<Spot, bool (*)(Colour)>> looks, std::chrono::seconds within,
                      std::optional<Spot> tapping = std::nullopt) {
        return waitUntil(
            [&] {
                return std::all_of(looks.begin(), looks.end(), [this](const auto& look) {
                    auto c = colourAt(look.first);
                    return c && look.second(*c);
                });
            },
            within, tapping);
    }

    bool waitForServer(const char* query, std::int64_t atLeast, std::chrono::seconds within,
                       std::optional<Spot> tapping = std::nullopt) {
        return waitUntil(
            [&] {
                auto n = serverNumber(database(), query);
                return n && *n >= atLeast;
            },
            within, tapping);
    }

    bool stillRunning() { return !app_->wait(0ms).has_value(); }

private:
    /// Starts Xvfb, the server and the app; what went wrong, or empty.
    std::string start() {
        if (display_.name().empty()) return "Xvfb did not start";
        if (serverData_.dir().empty() || appData_.dir().empty()) return "no temporary folders";
        setenv("DISPLAY", display_.name().c_str(), 1);
        unsetenv("SDL_VIDEODRIVER");
        server_.emplace(std::vector<std::string>{TAVLIN_SERVER, "--port", "0", "--data-dir", serverData_.dir()});
        auto started = server_->waitForLine("Tavlin server on ", desktop_test::wallClock(30s));
        if (!started) return "the server did not say that it listens";
        std::string address = started->substr(std::string("Tavlin server on ").size());
        address = address.substr(0, address.find(' '));
        app_.emplace(
            std::vector<std::string>{TAVLIN_DESKTOP, "--server", address, "--data-dir", appData_.dir(), "--size",
                                     std::to_string(int(kWindow.width)) + "x" + std::to_string(int(kWindow.height))});
        auto window = desktop_test::findWindow("Tavlin");
        if (!window) return "the app's window did not show";
        window_ = *window;
        // Without a window manager the window stays where it is put: its pixels are the screen's from the corner.
        if (!xdotool({"windowmove", "--sync", window_, "0", "0"})) return "the window could not be moved";
        return {};
    }

    bool waitUntil(const std::function<bool()>& done, std::chrono::seconds within, std::optional<Spot> tapping) {
        constexpr auto kPoll = 200ms, kTapAgain = 2500ms;
        const auto due = Clock::now() + desktop_test::wallClock(within);
        auto nextTap = Clock::now() + kTapAgain;
        while (Clock::now() < due) {
            if (done()) return true;
            if (tapping && Clock::now() >= nextTap) {
                tap(*tapping);
                nextTap = Clock::now() + kTapAgain;
            }
            std::this_thread::sleep_for(kPoll);
        }
        return done();
    }

    desktop_test::VirtualDisplay display_;
    EmptyFolder serverData_, appData_;
    std::optional<ChildProcess> server_, app_;
    std::string window_;
    std::string failure_;
};

// From the welcome screen's Play as Guest through the house rules and a birth date to About you's CONTINUE.
void startAsAGuest(NewcomerSession& app) {
    ASSERT_TRUE(app.waitForLook(kPlayAsGuestFace, gold, 40s)) << "the welcome screen's Play as Guest did not show";
    ASSERT_TRUE(app.tap(kPlayAsGuest));
    ASSERT_TRUE(app.waitForServer(kGuests, 1, 20s)) << "Play as Guest made no guest at the server";

    ASSERT_TRUE(app.waitForLook(kGotItFace, green, 20s)) << "the house rules' GOT IT did not show";
    ASSERT_TRUE(app.tap(kGotIt));
    ASSERT_TRUE(app.waitForLook(kDateDoneFace, green, 20s, kBirthDay))
        << "a tap on the birth day opened no date picker";
    ASSERT_TRUE(app.tap(kDateDone));
    ASSERT_TRUE(app.waitForLook(kAboutContinueFace, green, 10s))
        << "with a birth date, About you's CONTINUE stayed off";
    ASSERT_TRUE(app.tap(kAboutContinue));
}

// Past the photo and the place steps, to the end of the sign-up at the server.
void skipPhotoAndPlace(NewcomerSession& app) {
    ASSERT_TRUE(app.waitForLook(kLowerRightFace, grey, 20s)) << "the photo step did not follow About you";
    ASSERT_TRUE(app.tap(kPhotoSkip));
    ASSERT_TRUE(app.waitForLook(kLowerRightFace, green, 20s)) << "skipping the photo did not lead to the place step";
    ASSERT_TRUE(app.tap(kPlaceContinue));
    ASSERT_TRUE(app.waitForServer(kGuestsBirthDates, 1, 20s))
        << "the sign-up ended without the birth date at the server";
}

// Home's welcome bonus and daily bonus, claimed, to the home screen itself.
void claimHomeBonuses(NewcomerSession& app) {
    // Home's offer banner is as gold as the claim's face behind it.
    ASSERT_TRUE(app.waitForLooks({{kWelcomeClaimFace, gold}, {kWelcomePanel, dark}}, 30s))
        << "home's welcome bonus did not show";
    ASSERT_TRUE(app.tap(kWelcomeClaim));
    // Nor is the claim's face alone a sign of the daily bonus: home's portraits of the players online lie there,
    // any of them green or rose, and a tap on one opens his profile.
    ASSERT_TRUE(app.waitForLooks({{kDailyClaimFace, green}, {kDailyBarFace, violet}}, 30s))
        << "the daily bonus did not follow the welcome bonus";
    // Tapped again until taken, as the other buttons are: the button is off while a claim is on its way, so a
    // second tap claims nothing twice. A claim left unanswered gives its button back after 20 s.
    ASSERT_TRUE(app.tap(kDailyClaim));
    ASSERT_TRUE(app.waitForLooks({{kDailyClaimFace, rose}, {kDailyBarFace, violet}}, 45s, kDailyClaim))
        << "the daily bonus's claim was not taken";
    ASSERT_TRUE(app.tap(kDailyClose));
    ASSERT_TRUE(app.waitForLook(kPlayNowFace, gold, 20s)) << "closing the daily bonus did not leave the home screen";
}

// From the welcome screen through the sign-up and home's two bonus popups to the home screen itself.
void signUpAsAGuestAndReachHome(NewcomerSession& app) {
    ASSERT_NO_FATAL_FAILURE(startAsAGuest(app));
    ASSERT_NO_FATAL_FAILURE(skipPhotoAndPlace(app));
    ASSERT_NO_FATAL_FAILURE(claimHomeBonuses(app));
}

}  // namespace

TEST(Newcomer, SignsUpAsAGuestAndFinishesAHoldemHandByClicks) {
    NewcomerSession app;
    ASSERT_EQ(app.failure(), "");
    ASSERT_NO_FATAL_FAILURE(signUpAsAGuestAndReachHome(app));

    ASSERT_TRUE(app.tap(kPlayNow));
    ASSERT_TRUE(app.waitForServer(kGuestsTableChips, 1, 40s, kBuyInPlay))
        << "Play Now and the buy-in's PLAY put no chips on a Hold'em table";
    ASSERT_TRUE(app.waitForServer(kGuestsHoldemHands, 1, 60s, kCheckOrFold))
        << "no Hold'em hand with the guest dealt in finished at the server";
    EXPECT_TRUE(app.stillRunning()) << "the app ended during the hand";
}

TEST(Newcomer, SignsUpAsAGuestAndFinishesATeenPattiHandByClicks) {
    NewcomerSession app;
    ASSERT_EQ(app.failure(), "");
    ASSERT_NO_FATAL_FAILURE(signUpAsAGuestAndReachHome(app));

    ASSERT_TRUE(app.tap(kTeenPattiTab));
    ASSERT_TRUE(app.waitForLook(kTeenPattiTabFace, violet, 10s)) << "the Teen Patti tab was not chosen";
    ASSERT_TRUE(app.tap(kPlayNow));
    ASSERT_TRUE(app.waitForServer(kGuestsTableChips, 1, 40s, kBuyInPlay))
        << "Play Now and the buy-in's PLAY put no chips on a Teen Patti table";
    // Under the sanitizers a Teen Patti hand among house players has taken longer than 90 s.
    ASSERT_TRUE(app.waitForServer(kGuestsTeenPattiHands, 1, 180s, kBlindOrChaal))
        << "no Teen Patti hand with the guest dealt in finished at the server";
    EXPECT_TRUE(app.stillRunning()) << "the app ended during the hand";
}
