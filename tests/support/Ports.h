#pragma once
// Loopback ports for tests that start a server process of their own.

/// A port no one listens on now, chosen by the system; 0 when none could be had.
int freePort();

/// Whether something accepts connections on the loopback port.
bool listening(int port);
