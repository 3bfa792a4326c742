#include "Classes.h"

#include "Published.h"

#include <algorithm>

namespace gui {

const ClassInfo& TObject::StaticClass()
{
    static const ClassInfo info{.name = "TObject"};
    return info;
}

GUI_PUBLISHED_CLASS(TPersistent, TObject)

GUI_PUBLISHED_CLASS(TComponent, TPersistent)

TComponent::TComponent(TComponent* owner) : owner_(owner)
{
    if (owner_ != nullptr) owner_->components_.push_back(this);
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (owner_ != nullptr) {
        std::erase(owner_->components_, this);
        owner_->Notification(*this);
    }
}

void TComponent::Notification(TComponent& removed)
{
    for (TComponent* component : components_) component->Notification(removed);
}

void TComponent::DestroyComponents()
{
    // Each component removes itself from this list as it is freed.
    while (!components_.empty()) delete components_.back();
}

}  // namespace gui
