/*
 * Walks the running scene for shown texts that read as negative amounts, then holds the running
 * table's seats and empty chairs against nine places worked out from the size of the felt's
 * picture. The first thing wrong ends the search and comes back as one line of text, so a later
 * fault stays unreported until the earlier one is gone. Nothing is kept between calls: each one
 * reads the scene as it stands.
 */
#include "tools/drive/check/HostileSights.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

#include "core/common/Common.h"
#include "core/table/Chair.h"
#include "core/table/ChipAmountLayer.h"
#include "core/table/GamePlay.h"
#include "core/table/Player.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/screen/ScreenReader.h"

namespace drive {
namespace {

constexpr int kPlaces = 9;
// Design points within which a seat counts as standing at a place: the places lie hundreds apart.
constexpr float kPlaceSlack = 1.0f;
// A set of single characters, not a list of units: any mix of them after a number passes as its
// unit.
constexpr std::string_view kUnitLetters = "KMBTQCrLuintilo";

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A text of blanks alone gives an empty view; otherwise the view points into the caller's text and
// lives no longer than it.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

using Places = std::array<eng::Vec2, kPlaces>;

// The factors are fractions of the felt picture's size, asked for with indices 0 to 8, so the
// places are in that picture's own coordinates.
Places places(const GamePlay& table, float (*left)(int), float (*top)(int)) {
    const eng::Size size = table.felt().picture() ? table.felt().picture()->contentSize() : eng::Size{};
    Places at{};
    for (int i = 0; i < kPlaces; ++i) at[std::size_t(i)] = {size.width * left(i), size.height * top(i)};
    return at;
}

// Each axis is compared by itself: for a place at (400, 300), (401, 299) matches and (401.5, 300)
// does not. Which place matched is not told.
bool atOneOf(const Places& at, eng::Vec2 point) {
    for (const eng::Vec2& place : at)
        if (std::fabs(place.x - point.x) <= kPlaceSlack && std::fabs(place.y - point.y) <= kPlaceSlack) return true;
    return false;
}

/// The names of the node and its parents, from the scene down, for the line that says what was wrong.
std::string pathOf(const eng::Node& node) {
    // Built from the node upwards, each name put in front; nodes without a name are left out.
    std::string path;
    for (const eng::Node* up = &node; up; up = up->parent())
        if (!up->name().empty()) path = up->name() + (path.empty() ? "" : "/" + path);
    return path;
}

std::string where(eng::Vec2 point) {
    return fmt::format("({:.0f}, {:.0f})", point.x, point.y);
}

/// A seat's texts lie inside the window: one that lies outside was placed by a number that no place has.
std::optional<std::string> textOutsideWindow(eng::Node& seat, const char* what) {
    auto& director = eng::Director::get();
    const eng::Rect window{director.visibleOrigin(), director.visibleSize()};
    std::optional<std::string> found;
    screen::forEachShown(seat, [&](eng::Node& node) {
        // The walk goes on after a find, so this keeps the first one.
        if (found) return;
        const auto said = node.describe();
        if (said.kind != "label" || trimmed(said.text).empty()) return;
        const eng::Rect box = node.worldBox();
        // A label that is partly inside the window passes.
        if (!window.intersects(box))
            found = fmt::format("{} shows \"{}\" outside the window, at {}", what, said.text, where(box.center()));
    });
    return found;
}

std::optional<std::string> seatOffItsPlaces(const GamePlay& table) {
    // Without the picture its size would count as zero, all places would fall on (0, 0), and seats
    // would be reported wrongly.
    if (!table.felt().picture()) return std::nullopt;
    const Places seatPlaces = places(table, Common::getPlayerLeftPositionFactor, Common::getPlayerTopPositionFactor);
    const Places chairPlaces = places(table, Common::getChairLeftPositionFactor, Common::getChairTopPositionFactor);
    for (const auto& seat : table.seats().seatedPlayers()) {
        // Positions are relative to the parent, so only children of the felt's picture can be
        // compared with the places.
        if (!seat || seat->parent() != table.felt().picture()) continue;
        const std::string what = fmt::format("the seat of chair {}", seat->serverChair());
        // (0, 0) is a seat that was placed without a home to glide back to.
        if (seat->home() != eng::Vec2{0, 0} && !atOneOf(seatPlaces, seat->home()))
            return fmt::format("{} belongs at {}, which is none of the nine places", what, where(seat->home()));
        // A seat with running actions may be between two places, so only its home is checked until
        // it rests.
        if (seat->runningActions() == 0 && !atOneOf(seatPlaces, seat->position()))
            return fmt::format("{} stands at {}, which is none of the nine places", what, where(seat->position()));
        if (auto text = textOutsideWindow(*seat, what.c_str())) return text;
    }
    for (const auto& chair : table.seats().emptyChairs()) {
        if (!chair || chair->parent() != table.felt().picture() || !chair->isVisible()) continue;
        const std::string what = fmt::format("the empty chair {}", chair->chairId());
        // Chairs count their places from 1, while the array of places starts at 0.
        if (chair->screenPosition() < 1 || chair->screenPosition() > kPlaces)
            return fmt::format("{} names place {}", what, chair->screenPosition());
        if (chair->runningActions() == 0 && !atOneOf(chairPlaces, chair->position()))
            return fmt::format("{} stands at {}, which is none of the nine places", what, where(chair->position()));
        if (auto text = textOutsideWindow(*chair, what.c_str())) return text;
    }
    return std::nullopt;
}

// The node itself counts too, and the type decides, not the name.
bool inChipPile(const eng::Node& node) {
    for (const eng::Node* up = &node; up; up = up->parent())
        if (dynamic_cast<const ChipAmountLayer*>(up)) return true;
    return false;
}

/// An amount with its currency anywhere, and a bare number on a pile of chips: a bare "-0" elsewhere may be a
/// server's title, shown as it came.
std::optional<std::string> negativeAmountShown(eng::Scene& scene) {
    std::optional<std::string> found;
    screen::forEachShown(scene, [&](eng::Node& node) {
        if (found) return;
        // What the player typed is his; what the app writes is checked.
        const auto said = node.describe();
        if (said.kind == "editbox" || said.kind == "slider" || said.text.empty()) return;
        const bool amount = said.text.find('$') != std::string::npos || inChipPile(node);
        if (amount && readsAsNegativeAmount(said.text))
            found = fmt::format("\"{}\" shows an amount below zero (in {})", said.text, pathOf(node));
    });
    return found;
}

}  // namespace

bool readsAsNegativeAmount(std::string_view text) {
    // Found anywhere in the text, so "Pot $-5" counts; the bare form below must start the text.
    if (text.find("$-") != std::string_view::npos) return true;
    text = trimmed(text);
    if (text.size() < 2 || text[0] != '-' || !isDigit(text[1])) return false;
    text.remove_prefix(1);
    // For "-2.5K" the number ends at "K", which is a unit letter, so it counts; "-5 left" does
    // not, as a blank is none. "-1,500" has nothing after the number and counts.
    const auto number = text.find_first_not_of("0123456789,.");
    return number == std::string_view::npos ||
           text.substr(number).find_first_not_of(kUnitLetters) == std::string_view::npos;
}

std::optional<std::string> wrongSight() {
    eng::Scene* scene = eng::Director::get().runningScene();
    if (!scene) return std::nullopt;
    // Amounts are looked for in any scene, the places only when a table is running.
    if (auto amount = negativeAmountShown(*scene)) return amount;
    if (const GamePlay* table = GamePlay::runningTable()) return seatOffItsPlaces(*table);
    return std::nullopt;
}

}  // namespace drive
