// The copies of one template. Each is a wrapper node that holds the template's clone.
#pragma once

#include <string>
#include <vector>

#include "assets/pools/prototype.h"

// Marks a wrapper with the pool that made it.
class ObjectID final : public Component {
 public:
  int GetID() const { return ID; }
  void SetID(int id) { ID = id; }

 private:
  int ID = -1;
};

class Pool {
 public:
  Pool(std::string name, Prototype prototype, int count, int id, Ref<Node> parent);

  void PrePopulate(int count);
  void MatchPopulation(int count) { PrePopulate(count - totalObjCount); }

  // The copy that came back last, which stays hidden, or else a new one. In world units.
  Ref<Node> Spawn(Vec2 position, float rotation);
  void Unspawn(const Ref<Node>& object);

  // Destroys the copies and releases the template, but only if every copy is back.
  bool UnspawnAll();
  bool Release() { return UnspawnAll(); }
  // The same, whatever is still out.
  void Release2();

  void HideInHierarchy(const Ref<Node>& holder);

  int Id() const { return ID; }
  const std::string& Name() const { return m_poolName; }
  // The copies that are out.
  int RefCount() const { return m_refCount; }
  void SetRefCount(int count) { m_refCount = count; }
  void clearReferenceCount() { m_refCount = 0; }
  const Prototype& GetTemplate() const { return template_; }
  int GetTotalCount() const { return totalObjCount; }
  const std::vector<Ref<Node>>& GetFullList() const { return allObject; }
  // Where its copies are made; empty for a pool made at the top of the scene.
  const Ref<Node>& Root() const { return parent; }

 private:
  Ref<Node> MakeHiddenCopy();

  std::string m_poolName;
  Prototype template_;
  int ID;
  Ref<Node> parent;
  int totalObjCount = 0;
  int m_refCount = 0;
  std::vector<Ref<Node>> available;
  std::vector<Ref<Node>> allObject;
};
