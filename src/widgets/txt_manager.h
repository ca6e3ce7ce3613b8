#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/settings.h"

namespace game {

// What the scenes' lists of per-language images share: each field is set in the scene by its
// own name (a path to an object with a TxtController), goList keeps those set, in the order of
// the fields, and SetTxt shows every listed image in the current language.
class TxtManager : public sb::Component {
  public:
    std::vector<sb::Weak<sb::GameObject>> goList;

    template <class T>
    struct Field {
        const char* key;
        sb::GameObject* T::*member;
    };

    void Start() override { SetTxt(); }
    void SetTxt();

  protected:
    template <class T, std::size_t N>
    void Collect(const sb::Settings& s, T* self, const Field<T> (&fields)[N]) {
        goList.clear();
        for (const Field<T>& f : fields) {
            if (!s.Has(f.key)) continue;
            self->*f.member = s.Object(f.key);
            if (self->*f.member) goList.emplace_back(self->*f.member);
        }
    }
    std::string tag_ = "[TxtManager]";
};

}  // namespace game
