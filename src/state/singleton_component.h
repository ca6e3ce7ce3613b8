#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "platform/scene/world.h"

namespace game {

// A component of which the game uses one live instance, reached through Instance().
template <class T>
class SingletonComponent : public sb::Component {
  public:
    // The cached live instance, else the first active T in the loaded scenes. Logs and returns
    // null when there is none.
    static T* Instance() {
        if (T* t = instance_.get(); t && !t->IsDestroyPending()) return t;
        instance_.reset();
        if (T* found = sb::World::FindObjectOfType<T>()) {
            instance_ = found;
            return found;
        }
        sb::log::Error(TypeName() + "is nothing");
        return nullptr;
    }

    static std::string TypeName() {
        int status = 0;
        char* name = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
        std::string out = status == 0 && name ? name : typeid(T).name();
        std::free(name);
        return out;
    }

  private:
    static inline sb::Weak<T> instance_;
};

}  // namespace game
