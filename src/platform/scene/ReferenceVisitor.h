// ReferenceVisitor: how the engine reaches the Ref fields of a component. A component that holds Refs
// overrides Component::VisitReferences and hands each Ref (or list of Refs, or event) to the visitor:
//   void VisitReferences(ReferenceVisitor& v) override { Base::VisitReferences(v); v(Target); v(Items); }
// Copying a template uses it to point references into the template at the copy.
#pragma once

#include <vector>

#include "platform/scene/Ref.h"

class ReferenceVisitor {
 public:
  virtual ~ReferenceVisitor() = default;
  virtual void Visit(RefBase& ref) = 0;

  void operator()(RefBase& ref) { Visit(ref); }
  template <class T>
  void operator()(std::vector<Ref<T>>& refs) {
    for (auto& r : refs) Visit(r);
  }
  // Anything else with a VisitReferences(ReferenceVisitor&) member (events, small records).
  template <class T>
    requires requires(T& t, ReferenceVisitor& v) { t.VisitReferences(v); }
  void operator()(T& holder) {
    holder.VisitReferences(*this);
  }
};
