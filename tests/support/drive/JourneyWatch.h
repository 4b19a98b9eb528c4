#pragma once
// The layout watch over every test of the drive program: each finding of the watch fails the test that runs, as a
// fault a player would see. Installed before the first test by this support code, which the program always links.

namespace testsupport {

/// Whether the watch's findings fail the running test (false while a OwnFindings lives).
bool journeysWatched();

/// The findings of the watch go to the test's own eyes rather than failing it, while this lives.
class OwnFindings {
public:
    OwnFindings();
    ~OwnFindings();
    OwnFindings(const OwnFindings&) = delete;
    OwnFindings& operator=(const OwnFindings&) = delete;
};

}  // namespace testsupport
