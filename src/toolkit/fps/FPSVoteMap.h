// FPSVoteMap: voter to expiry time (game seconds), in the order the voters first voted. A voter holds at
// most one entry; voting again replaces its expiry. Voters are identified by address only and never
// dereferenced, so a destroyed voter's vote simply runs out. Holds a handful of entries.
#pragma once

#include <utility>
#include <vector>

class FPSVoteMap {
 public:
  FPSVoteMap() { entries.reserve(16); }

  void Set(const void* voter, float expiry) {
    for (auto& e : entries)
      if (e.first == voter) {
        e.second = expiry;
        return;
      }
    entries.emplace_back(voter, expiry);
  }

  void Remove(const void* voter) {
    for (auto it = entries.begin(); it != entries.end(); ++it)
      if (it->first == voter) {
        entries.erase(it);
        return;
      }
  }

  // Drops every entry whose expiry is earlier than now, one at a time from the start as the votes
  // were cast; an entry expiring exactly now survives this frame.
  void RemoveOutdated(float now) {
    for (;;) {
      auto it = entries.begin();
      while (it != entries.end() && !(now > it->second)) ++it;
      if (it == entries.end()) return;
      entries.erase(it);
    }
  }

  bool Contains(const void* voter) const {
    for (auto& e : entries)
      if (e.first == voter) return true;
    return false;
  }
  // Expiry of the voter's vote, or -1 when it has none.
  float ExpiryOf(const void* voter) const {
    for (auto& e : entries)
      if (e.first == voter) return e.second;
    return -1.0f;
  }
  bool Empty() const { return entries.empty(); }
  size_t Count() const { return entries.size(); }

 private:
  std::vector<std::pair<const void*, float>> entries;
};
