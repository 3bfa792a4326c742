#pragma once

// The roots of the class hierarchy: objects that know their class, and components that have a
// name, an owner, and own the components made with them as owner.

#include "TypeInfo.h"

#include <string>
#include <vector>

namespace gui {

class TObject {
public:
    virtual ~TObject() = default;
    static const ClassInfo& StaticClass();
};

class TPersistent : public TObject {
public:
    static const ClassInfo& StaticClass();
};

class TComponent : public TPersistent {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    static const ClassInfo& StaticClass();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    TComponent* Owner() const { return owner_; }
    const std::vector<TComponent*>& Components() const { return components_; }

    // Frees the owned components, the last made first.
    void DestroyComponents();

    // Told, through the owner, that a component is being freed, so that whatever refers to it
    // lets go; passed on to every owned component.
    virtual void Notification(TComponent& removed);

private:
    std::string name_;
    TComponent* owner_;
    std::vector<TComponent*> components_;
    bool freeingAll_ = false;
};

}  // namespace gui
