// The core's process-wide values, put back after each test of a program that links the core.

#include "core/app/ProcessState.h"
#include "tests/support/AfterEachTest.h"

namespace {

const bool registered = afterEachTest(resetProcessState);

}  // namespace
