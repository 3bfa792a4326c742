#pragma once

// The user's runtime folder, where XDG_RUNTIME_DIR names none (as for root on a console): the
// folder runtime-USER in the temporary folder (TMPDIR, or /tmp), which is where the toolkit looks
// then, made private, and named in XDG_RUNTIME_DIR. A folder there that is not the user's own and
// private is left unnamed, for the toolkit to warn about. Linux only.

namespace gui::system {

void giveRuntimeFolder();

}  // namespace gui::system
