#pragma once

// COM, through which assistive technology reaches the program's controls, started in the thread's
// apartment only once the program first needs it: under Wine, starting it took about 2 ms before
// the window could show, and a run that no assistive tool asks anything of never needs it.

namespace gui::win32 {

// Starts COM in the single-threaded apartment of the program's thread, the one of its windows,
// unless it runs there already. Called before each use; a failure leaves the calls that follow to
// fail as they would without COM.
void startCom();
// Ends COM where startCom() started it; called as the platform goes, after the program's windows.
void endCom();

}  // namespace gui::win32
