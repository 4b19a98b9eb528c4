/*
 * Keeps one unowned host pointer that is never null: installing null restores the silent host.
 */
#include "core/host/Host.h"

namespace {

SilentHost silent;
Host* installed = &silent;

}  // namespace

Host& Host::current() {
    return *installed;
}

void Host::install(Host* host) {
    installed = host ? host : &silent;
}
