#pragma once

// What a long run asks of a test through the environment.

/// The positive whole number the variable `name` holds, or `otherwise` when it is unset or empty. Throws
/// std::invalid_argument for anything else, so that a mistyped count fails the run instead of shrinking it.
int countFromEnvironment(const char* name, int otherwise);
