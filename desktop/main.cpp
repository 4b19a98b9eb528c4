// tavlin: the game in a desktop window.
#include "desktop/App.h"
#include "desktop/Options.h"

int main(int argc, char** argv) {
    auto parsed = desktop::parseOptions(argc, argv);
    if (!parsed.options) return parsed.exitCode;
    return desktop::runApp(*parsed.options);
}
