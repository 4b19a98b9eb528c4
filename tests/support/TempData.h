#pragma once
// A fresh data folder for one test: the writable folder and the settings store live in it, and it is
// removed again when the test ends.

#include <string>

class TempData {
public:
    TempData();
    ~TempData();
    TempData(const TempData&) = delete;
    TempData& operator=(const TempData&) = delete;

    [[nodiscard]] const std::string& dir() const { return dir_; }
    /// Closes and reopens the settings store, as a restart of the app would.
    void restart();

private:
    std::string dir_;
};
