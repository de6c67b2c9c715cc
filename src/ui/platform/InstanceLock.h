// The single-instance lock of the Qt side: one running program per user
// and machine.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace QtPlatform {

// One running program per user and machine: a lock on the file
// "vantor2-<machine>-<user id>.lock" (Platform::MachineName()) in each of
// the lock folders, held from the check to the end of the program and
// freed by the system when the program ends, however it ends. The lock
// folders are "/tmp/vantor2-<user id>" and "vantor2" in the cache folder
// of the home folder the password database gives the user
// ("~/.cache/vantor2"): no environment variable moves either, so every
// start of the user's on this machine finds the same. A start takes every
// one that is a folder of the user's own (not a symbolic link, not another
// user's; made with mode 0700 when missing) and takes a lock file, and is
// refused when a running program holds any of them: a place that becomes
// usable later, or that a cleaner removes between two starts, never lets
// two programs run while the other place holds. A place another user holds
// (his folder, file or link there, or his link on the way) is never used
// and is named to the engineer (LockInstance::PlacesOfOthers). Where no
// place takes a lock, the program starts without one. The folder each lock
// folder is in is walked to as every folder the program writes into (a
// symbolic link on the way only where the user or the superuser owns it),
// and the lock folder and file are made and opened from there.
//
// machineRoot, where one is given: a folder that stands for the machine,
// in which "tmp" is the machine's temporary folder and "home" the user's
// home folder for the lock folders; empty: the machine's own. The tests
// and the benchmark's starts give one, so that they never meet the lock
// of a program the developer runs.
//
// InstanceLockPath: the first lock file a start takes now (found by the
// same search as the start's, its locks let go again at once), or the one
// whose lock refuses a start; empty when there is none.
QString InstanceLockPath(const QString& machineRoot = {});
// The lock folders of that rule for the user who runs the program, whether
// they are there or not, in the order they are taken.
QStringList InstanceLockFolders(const QString& machineRoot = {});

class LockInstance : public Platform::SingleInstance {
 public:
  // The lock of the machine machineRoot stands for (above).
  explicit LockInstance(QString machineRoot = {});
  ~LockInstance() override;
  LockInstance(const LockInstance&) = delete;
  LockInstance& operator=(const LockInstance&) = delete;
  // Takes the lock; true only when another running program holds it (no
  // lock possible: false, the program starts).
  bool AnotherInstanceRunning() override;
  // True when the check found no place for a lock.
  bool WithoutLock() const override { return withoutLock_; }
  // The lock folders the check passed over because another user holds
  // them.
  std::vector<std::string> PlacesOfOthers() const override { return othersPlaces_; }
  const QString& MachineRoot() const { return machineRoot_; }

 private:
  QString machineRoot_;
  std::vector<int> fds_;  // the locked files and their folders while this program holds the lock
  bool withoutLock_ = false;
  std::vector<std::string> othersPlaces_;
};

}  // namespace QtPlatform
