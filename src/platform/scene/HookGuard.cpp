// HookGuard: the report of an exception that escaped a hook.
#include "platform/scene/HookGuard.h"

#include <string>

#include "log/Mydebug.h"
#include "platform/scene/GameObject.h"

void HookGuard::Report(const Component* component, const char* hook, const char* what) noexcept {
  try {
    const GameObject* go = component ? component->gameObject() : nullptr;
    const std::string path = go ? go->GetPath() : std::string("(no object)");
    Mydebug::LogErrorFormat(LogContext(path), "Exception in {0} of {1}: {2}", std::string(hook), path,
                            std::string(what ? what : ""));
  } catch (...) {
    // Reporting must not throw either (a path that cannot be built for want of memory).
  }
}
