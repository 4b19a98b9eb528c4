// Must not link into a shared library of the core: the wire's code is in no library that the core links.
#include <map>
#include <string>

namespace srv {
std::string encodeCommand(const std::map<std::string, std::string>& command);
}

std::string framed() {
    return srv::encodeCommand({{"funcName", "getUserBalance"}});
}
