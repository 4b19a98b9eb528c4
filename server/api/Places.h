#pragma once
// Where players are, as far as anyone else may learn it. A stored place is exact, and only its owner reads it back;
// to everyone else the server measures from the asker's own stored place, both places snapped to a fixed grid of
// cells about kPlaceCellKm a side, and tells whole kilometres. Every answer is therefore the same for every point of
// a cell, and no number of answers, from any points, narrows a player's place below his cell.

#include <cstdint>
#include <optional>
#include <string>

namespace srv::api {

struct Place {
    double latitude = 0, longitude = 0;
};

/// A place from its stored texts; nothing when either is not a number within range.
std::optional<Place> storedPlace(const std::string& latitude, const std::string& longitude);
/// The centre of the grid's cell that holds the place. Cells are rows of equal height, cut into cells of about
/// equal width; a cell's centre stands for each of its points.
Place cellCentre(Place place);
/// Whole kilometres between the centres of the cells that hold the two places.
std::int64_t kilometresApart(Place a, Place b);
/// Great-circle distance in kilometres.
double distanceKm(double latitude1, double longitude1, double latitude2, double longitude2);

}  // namespace srv::api
