#pragma once

class QWidget;

// What the program does about the platform before it starts it. Call once, before the application
// object is made.
//
// - A display that cannot be reached ends the program with one plain line on stderr that names the
//   display the user set, "<program>: cannot open display :7" or "... wayland-1", and exit code 1,
//   where the toolkit would abort with advice to reinstall. The window systems are asked in the
//   toolkit's own order (QT_QPA_PLATFORM's, else a Wayland session's compositor before the X
//   server), before the toolkit asks them, so no wording of the toolkit's is relied on.
// - Every message of the toolkit's is one line that starts with the program's name, said once where
//   the toolkit's threads report it twice over, so that a compositor or X server that goes away
//   while the window is open ends the program (exit code 1, the toolkit's own) with one line that
//   says whose it is.
// - A Wayland display whose compositor answers while the toolkit has no Wayland plugin (and no later
//   platform answers) ends it with one line that names the display and the missing package,
//   "<program>: cannot open Wayland display wayland-1: the toolkit's Wayland plugin is missing
//   (package qt6-wayland)", and exit code 1.
// - From here until the platform has started (PlatformStarted, ShowOnPlatform), the toolkit's
//   messages are held and said once it has. A platform that can't start (the toolkit's fatal
//   message while it starts, no screen, or no window of its own for the main window) ends the
//   program instead with one line about the platforms it tried, none of those held, and exit code
//   1: "<program>: cannot start platform linuxfb", or "<program>: cannot start platform bogus: no
//   plugin for bogus (there are: eglfs, linuxfb, ...)" where the toolkit has no plugin for one.
// - Without a session bus (none named by DBUS_SESSION_BUS_ADDRESS, none at $XDG_RUNTIME_DIR/bus),
//   no bus is started for the program: D-Bus would otherwise launch a bus daemon for the display
//   that outlives the program. A screen reader needs a session bus of its own anyway.
// - Without a runtime folder, one is provided (see ProvideRuntimeFolder).
void BeginPlatformStart(const char* programName);

// Where no runtime folder is named (XDG_RUNTIME_DIR unset, as for root or through su), the toolkit
// falls back to a folder of its own and warns about it on every start. This makes and names that
// same folder first ($TMPDIR or /tmp, then "runtime-" and the user's name, mode 0700), so that the
// toolkit has nothing to say; a folder it finds wrong (another user's, or open to others) it still
// reports. Call before the application object is made; BeginPlatformStart does.
void ProvideRuntimeFolder();

// Call once the application object is made: a platform with no screen ends the program (see
// BeginPlatformStart); otherwise the held messages are said. On X11, a window of the program's that
// another client destroys ends the program with one line, "<program>: another program destroyed the
// window", and the event loops with exit code 1; the X errors about that window are not said. An X
// server gone gives the toolkit's one line, whichever of the toolkit and Xlib finds it first.
void PlatformStarted();

// Shows the window; where the platform can't make it a window of its own, the program ends (see
// BeginPlatformStart). The toolkit's messages meanwhile are held as at the start.
void ShowOnPlatform(QWidget& window);
