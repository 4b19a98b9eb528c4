#pragma once
// The clock text the app shows beside messages and notices.

#include <string>

/// "00:05 am", "12:00 pm", "01:05 pm": hours 0 to 23 on a 12-hour clock that keeps 00 for midnight.
std::string twelveHourClock(int hour, int minute);
