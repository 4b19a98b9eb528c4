// Must not build: the shared widgets do not see the router, which sits on top of every screen.
#include "core/app/bridge/AndroidToCpp.h"

void forward(HostEventRecord record) {
    AndroidToCpp::callFromAndroid(std::move(record));
}
