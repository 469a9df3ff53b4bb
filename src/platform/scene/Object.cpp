// Object: slot creation and release.
#include "platform/scene/Object.h"

Object::Object() : slot(std::make_shared<ObjectSlot>()) { slot->target = this; }

Object::Object(const Object&) : Object() {}

Object::~Object() { slot->target = nullptr; }
