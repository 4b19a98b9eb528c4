#pragma once
// What a process keeps that a test may change, put back once each test and its fixture are gone, so that the next
// test of the same program finds it as a fresh process would: every test passes alone, in one process in any
// order, and when each runs in a process of its own.

#include <functional>

/// Runs reset after every test of this program, in the order of the calls; meant for a static initialiser, whose
/// value it returns.
bool afterEachTest(std::function<void()> reset);
/// Runs every reset: the test driver calls it when a test ends.
void runAfterEachTest();
