/*
 * Keeps the shared hooks in a function-local static, built once.
 */
#include "core/common/UpperHooks.h"

UpperHooks& upperHooks() {
    static UpperHooks hooks;
    return hooks;
}
