// Must not build: the core does not see the wire, whose records only the host and the server speak.
#include "wire/Wire.h"

std::string framed() {
    return srv::encodeCommand({{"funcName", "getUserBalance"}});
}
