#include "base/OwnersRights.h"

#include <grp.h>
#include <pwd.h>

#include <algorithm>
#include <mutex>
#include <utility>

namespace TextFile {
namespace {

// The databases' readers share the process's place for their answers and
// the password database's walk: one reading at a time.
std::mutex databaseMutex;

}  // namespace

// The names the group lists, and every user of the password database whose
// primary group it is (read through, as the databases may be served from
// elsewhere).
std::optional<GroupMembers> SystemGroup(gid_t gid) {
  std::lock_guard<std::mutex> lock(databaseMutex);
  const struct group* gr = ::getgrgid(gid);
  if (gr == nullptr) return std::nullopt;
  GroupMembers group{gr->gr_name != nullptr ? gr->gr_name : "", {}};
  std::vector<std::string> listed;
  for (char** m = gr->gr_mem; m != nullptr && *m != nullptr; ++m) listed.emplace_back(*m);
  for (const std::string& name : listed) {
    const struct passwd* pw = ::getpwnam(name.c_str());
    // A member name the password database does not know is somebody all
    // the same: taken as nobody's id, never as the owner.
    group.members.push_back(pw != nullptr ? pw->pw_uid : static_cast<uid_t>(-1));
  }
  ::setpwent();
  while (const struct passwd* pw = ::getpwent())
    if (pw->pw_gid == gid) group.members.push_back(pw->pw_uid);
  ::endpwent();
  return group;
}

bool GroupIsOwnersOwn(gid_t gid, uid_t owner, const GroupLookup& groups) {
  const std::optional<GroupMembers> group = groups(gid);
  if (!group) return false;
  if (gid != 0) {
    const struct passwd* pw = ::getpwuid(owner);
    if (pw == nullptr || pw->pw_name == nullptr || group->name != pw->pw_name) return false;
  }
  return std::all_of(group->members.begin(), group->members.end(),
                     [owner](uid_t member) { return member == owner || member == 0; });
}

bool OthersMayWrite(const struct stat& st, const GroupLookup& groups) {
  if ((st.st_mode & S_IWOTH) != 0) return true;
  return (st.st_mode & S_IWGRP) != 0 && !GroupIsOwnersOwn(st.st_gid, st.st_uid, groups);
}

bool OthersMayTakeNames(const struct stat& st, const GroupLookup& groups) {
  return (st.st_mode & S_ISVTX) == 0 && OthersMayWrite(st, groups);
}

}  // namespace TextFile
