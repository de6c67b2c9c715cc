// Where the test programs keep their files.
#pragma once

// Points the temporary folder (TMPDIR) and Qt's runtime folder
// (XDG_RUNTIME_DIR) of this process and the processes it starts at folders
// under the build folder, created when missing, the runtime folder private
// to the user. A test run so never writes into the system's temporary
// folder, and a test that leaves something behind leaves it there.
void UseTestFolders();
