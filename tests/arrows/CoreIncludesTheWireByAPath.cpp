// Must be refused: a path that climbs out of its folder reaches the wire past every include root. From core/net, as
// from here, "../../" is the checkout.
#include "../../wire/Wire.h"

std::string framed() {
    return srv::encodeCommand({{"funcName", "getUserBalance"}});
}
