#pragma once

// What the program does about the platform before it starts it. Call once, before the application
// object is made.
//
// - A display that cannot be reached (DISPLAY names no X server, or one that refuses the user, or
//   none is set) ends the program with one plain line on stderr, "<program>: cannot open display :7",
//   and exit code 1, where the toolkit would abort with advice to reinstall. The X server is asked
//   before the toolkit is, exactly as the toolkit would ask it, so no wording of the toolkit's is
//   relied on.
// - Without a session bus (none named by DBUS_SESSION_BUS_ADDRESS, none at $XDG_RUNTIME_DIR/bus),
//   no bus is started for the program: D-Bus would otherwise launch a bus daemon for the display
//   that outlives the program. A screen reader needs a session bus of its own anyway.
void BeginPlatformStart(const char* programName);
