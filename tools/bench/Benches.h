#pragma once
// The benchmark's measurements, each filling in its figures.

#include <iosfwd>
#include <string>
#include <vector>

#include "tools/bench/Figures.h"

namespace bench {

struct Amounts {
    int frames = 3600;   ///< measured frames at the full table, drawn by nothing
    int glFrames = 300;  ///< measured frames drawn with GL, and as many of the bare loop
    int hands = 1000;    ///< for the growth over hands
    // Hands played before the growth is measured: the software GL's compiled drawing states and the font caches
    // fill over the first couple of hundred, to about 2 MB in all, and then grow no more (900 hands after 20 grew
    // by less than 300 did), so a shorter warm-up would count their filling as growth.
    int warmUpHands = 200;
    int warmUpTrips = 10;
    int trips = 200;             ///< home to table and back
    double slowdownMs = 0;       ///< a busy wait added to each measured table frame
    bool processorTime = false;  ///< frames timed by this thread's processor time, GL drawn on this thread
};

/// Which of the table's figures to measure: its frames, or its memory and growth, or both.
struct TableParts {
    bool frames = true;
    bool growth = true;
};

/// At a full nine-seat Hold'em table: the frame without and with GL, the memory, and the growth over hands and
/// over trips from home to the table and back.
void tableFigures(const Amounts& amounts, TableParts parts, std::vector<Figure>& figures);
/// Sets a full table up as tableFigures does, its GL drawing at 1600x720, then measures its frames once for each
/// line "frames" read from asks, and writes their samples to answers ("own", "drawn" and "bare" lines, then
/// "done"), until asks end: for a comparison that runs two builds' frames in turn, many times, each set up once.
void serveTableFrames(const Amounts& amounts, std::istream& asks, std::ostream& answers);
/// Opening every screen of the catalogue a second time.
void screenFigures(std::vector<Figure>& figures);
/// A new message in a long conversation.
void messageFigures(std::vector<Figure>& figures);
/// The real app in a window on a virtual display: start to first frame, and a still screen's processor share.
void processFigures(std::vector<Figure>& figures);

}  // namespace bench
