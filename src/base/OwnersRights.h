// Who besides a file's or folder's owner may change it. The write bit of
// a group counts as the owner's alone where the group has no member but
// the owner: the group of the owner's own name that a distribution makes
// for every user (the user-private group), or the superuser's group, with
// nobody else in it. Any other group lets its members in.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace TextFile {

// A group as the group and password databases give it: its name, and the
// users in it, by user id: those the group database lists as members and
// those whose primary group it is in the password database.
struct GroupMembers {
  std::string name;
  std::vector<uid_t> members;
};

// Where the rules below find a group's name and members (nothing: the
// group unknown).
using GroupLookup = std::function<std::optional<GroupMembers>(gid_t)>;

// The group from the system's group and password databases; nothing where
// they do not know it.
std::optional<GroupMembers> SystemGroup(gid_t gid);

// True when the group gid has no member but owner (the superuser aside):
// its name is owner's user name (or it is the superuser's group, 0), and
// no other user is listed in it nor has it as primary group. A group the
// databases do not know is nobody's own.
bool GroupIsOwnersOwn(gid_t gid, uid_t owner, const GroupLookup& groups = SystemGroup);

// True when someone other than the owner of st (and the superuser) may
// write it: others' write bit, or the group's where the group is not the
// owner's own (GroupIsOwnersOwn).
bool OthersMayWrite(const struct stat& st, const GroupLookup& groups = SystemGroup);

// True when someone other than the owner of the folder st (and the
// superuser) may rename, replace or remove any name in it: he may write it
// (OthersMayWrite) and it has no sticky bit.
bool OthersMayTakeNames(const struct stat& st, const GroupLookup& groups = SystemGroup);

}  // namespace TextFile
