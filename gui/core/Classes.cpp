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
        std::vector<TComponent*>& siblings = owner_->components_;
        if (!siblings.empty() && siblings.back() == this)
            siblings.pop_back();  // as DestroyComponents frees them
        else
            std::erase(siblings, this);
        owner_->Notification(*this);
    }
}

void TComponent::Notification(TComponent& removed)
{
    // While an owner frees all its components, each is told of none of the others: they all go, and
    // telling each of every other would cost the square of their number.
    if (freeingAll_) return;
    for (TComponent* component : components_) component->Notification(removed);
}

void TComponent::DestroyComponents()
{
    // Each component removes itself from this list as it is freed.
    freeingAll_ = true;
    while (!components_.empty()) delete components_.back();
    freeingAll_ = false;
}

}  // namespace gui
