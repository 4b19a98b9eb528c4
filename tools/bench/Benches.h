#pragma once
// The benchmark's measurements, each filling in its figures.

#include <vector>

#include "tools/bench/Figures.h"

namespace bench {

struct Amounts {
    int frames = 3600;  ///< measured frames at the full table
    int hands = 1000;   ///< for the growth over hands
    int trips = 200;    ///< home to table and back
};

/// At a full nine-seat Hold'em table: the frame without and with GL, the memory, and the growth over hands and
/// over trips from home to the table and back.
void tableFigures(const Amounts& amounts, std::vector<Figure>& figures);
/// Opening every screen of the catalogue a second time.
void screenFigures(std::vector<Figure>& figures);
/// A new message in a long conversation.
void messageFigures(std::vector<Figure>& figures);
/// The real app in a window on a virtual display: start to first frame, and a still screen's processor share.
void processFigures(std::vector<Figure>& figures);

}  // namespace bench
