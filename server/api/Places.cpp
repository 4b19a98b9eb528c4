/*
 * Turns stored coordinates into places and measures between them on a coarse grid. storedPlace
 * parses and range-checks the texts, and cellCentre relies on those ranges; kilometresApart snaps
 * both places with cellCentre before it calls distanceKm and rounds. distanceKm itself works on
 * the exact points it is given, so a figure meant for other players has to come through
 * kilometresApart.
 */
#include "server/api/Places.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "server/Config.h"

namespace srv::api {

namespace {

constexpr double kEarthRadiusKm = 6371.0;
constexpr double kRadians = std::numbers::pi / 180.0;

std::optional<double> degrees(const std::string& text, double limit) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !std::isfinite(value) || std::fabs(value) > limit) return std::nullopt;
    return value;
}

/// The rows of the grid, pole to pole, each kPlaceCellKm high (or a little more, so that they fill 180 degrees).
const int kRows = static_cast<int>(std::floor(180.0 / (kPlaceCellKm / (kEarthRadiusKm * kRadians))));
// Rounding the row count down makes rows slightly higher: with cells of 10 km, 2001.5 rows would
// become 2001 of about 0.08996 degrees.
const double kRowDegrees = 180.0 / kRows;

}  // namespace

std::optional<Place> storedPlace(const std::string& latitude, const std::string& longitude) {
    const auto lat = degrees(latitude, 90), lon = degrees(longitude, 180);
    if (!lat || !lon) return std::nullopt;
    return Place{*lat, *lon};
}

Place cellCentre(Place place) {
    // The north pole itself would fall in row kRows, one too many, hence the clamp.
    const int row = std::clamp(static_cast<int>(std::floor((place.latitude + 90) / kRowDegrees)), 0, kRows - 1);
    const double latitude = -90 + (row + 0.5) * kRowDegrees;
    // As many cells as a row's middle holds at least kPlaceCellKm wide, so that they fill 360 degrees.
    const int cells = std::max(1, static_cast<int>(std::floor(360.0 * std::cos(latitude * kRadians) / kRowDegrees)));
    const double cellDegrees = 360.0 / cells;
    // Longitude 180 would land one past the last cell; the remainder turns it into 0, the cell
    // that holds -180.
    const int cell = static_cast<int>(std::floor((place.longitude + 180) / cellDegrees)) % cells;
    return {latitude, -180 + (cell + 0.5) * cellDegrees};
}

std::int64_t kilometresApart(Place a, Place b) {
    const Place from = cellCentre(a), to = cellCentre(b);
    return std::llround(distanceKm(from.latitude, from.longitude, to.latitude, to.longitude));
}

double distanceKm(double latitude1, double longitude1, double latitude2, double longitude2) {
    const double dLat = (latitude2 - latitude1) * kRadians, dLon = (longitude2 - longitude1) * kRadians;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) + std::cos(latitude1 * kRadians) *
                                                                   std::cos(latitude2 * kRadians) * std::sin(dLon / 2) *
                                                                   std::sin(dLon / 2);
    // Rounding can lift the root just above 1 for opposite points, where asin gives NaN.
    return 2 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(a)));
}

}  // namespace srv::api
