/*
 * Holds the single table of registered members, keyed by owning type, name and kind, that the
 * header's templates fill and search. Registrations end in Add and accesses by name end in Lookup,
 * which runs the built-in fill functions before its first search. A reset drops the members but
 * keeps those functions.
 */
#include "platform/object_ext.h"

#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include "engine/engine.h"

namespace Hollyfen {
namespace {

struct Key {
  std::type_index owner;
  std::string name;
  ObjectExt::MemberKind kind;
  bool operator<(const Key& o) const { return std::tie(owner, name, kind) < std::tie(o.owner, o.name, o.kind); }
};

struct Table {
  std::map<Key, ObjectExt::Member> members;
  std::vector<std::function<void()>> builtIns;
  bool builtInsLoaded = false;
};

Table& Members() {
  static Table table;
  static std::once_flag hooked;
  std::call_once(hooked, [] { engine::Engine::AddResetHook([] { ObjectExt::ResetForTests(); }); });
  return table;
}

void LoadBuiltIns(Table& t) {
  if (t.builtInsLoaded) return;
  // Set before the fills run, and the loop walks a copy, so a fill may itself look up a member or
  // add a table without recursing or upsetting the iteration.
  t.builtInsLoaded = true;
  for (const auto& fill : std::vector<std::function<void()>>(t.builtIns)) fill();
}

}  // namespace

void ObjectExt::Add(std::type_index owner, std::string name, Member member) {
  Table& t = Members();
  Key key{owner, std::move(name), member.kind};
  // Registering the same type, name and kind again replaces the earlier member.
  t.members.insert_or_assign(std::move(key), std::move(member));
}

void ObjectExt::AddBuiltInTable(std::function<void()> registerMembers) {
  Table& t = Members();
  t.builtIns.push_back(registerMembers);
  if (t.builtInsLoaded) registerMembers();
}

const ObjectExt::Member* ObjectExt::Lookup(std::type_index owner, std::string_view name, MemberKind kind) {
  Table& t = Members();
  LoadBuiltIns(t);
  auto it = t.members.find(Key{owner, std::string(name), kind});
  // Map nodes stay put, so the pointer survives later insertions but not a reset.
  return it == t.members.end() ? nullptr : &it->second;
}

void ObjectExt::WarnMissing(std::string_view what, std::string_view name) {
  Debugger::LogWarning("ObjectExt." + std::string(what) + " : no member " + std::string(name));
}

void ObjectExt::ResetForTests() {
  // Members registered by tests go; the built-in tables fill themselves again on the next lookup.
  Table& t = Members();
  t.members.clear();
  t.builtInsLoaded = false;
}

}  // namespace Hollyfen
