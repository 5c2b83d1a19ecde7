#pragma once

// 1 when the running system is of the Windows NT family, 0 for any other
// system (this one included): the keyboard-lock panes of the status bar
// choose how to toggle a lock key by it.
short IsWindowsNT();
