#pragma once
// What the app keeps for the whole process outside the settings store and the screens: the table being joined, the
// turn, the game chosen, the gate's and the server's messages, the own place, the badges, the sound switches, the
// offers and short messages fetched once, which panels are open, and the clock. A launch in the same process (the
// driver's restart of the app, a test after another) must not inherit them from the run before.

/// Puts every such value back as the process found it before main() ran.
void resetProcessState();
