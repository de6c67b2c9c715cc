// Where the test programs keep their files.
#pragma once

// Points the temporary folder (TMPDIR), Qt's runtime folder
// (XDG_RUNTIME_DIR), the user's cache folder (XDG_CACHE_HOME), the user's configuration folder
// (XDG_CONFIG_HOME, where the settings and Qt's file dialog keep theirs) and
// the user's data folder (XDG_DATA_HOME, where an installed program may keep
// its report files) of this process and the processes it starts at folders
// under the build folder, created when missing, the runtime folder private to
// the user. A test run so never writes into the system's temporary folder nor
// into the user's home, and a test that leaves something behind leaves it
// there. (The one-instance lock folder does not follow the environment: the
// window tests hand the lock a folder of their own that stands for the
// machine, QtPlatform::LockInstance.)
void UseTestFolders();
