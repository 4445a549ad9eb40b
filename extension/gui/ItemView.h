#pragma once
#include <utility>

#include "engine/core/Component.h"

namespace VornExtension::GUI {

// One entry of a list view (ListItemView): a component that shows one data value. SetData keeps the value
// and its place in the list, then refreshes the view.
template <class T>
class ItemView : public engine::Component {
  public:
    const T& HoldingData() const { return holdingData_; }
    int Index() const { return index_; }

    virtual void SetData(T data, int index) {
        holdingData_ = std::move(data);
        index_ = index;
        ResetView();
    }
    // Shows HoldingData again; nothing in the base.
    virtual void ResetView() {}

  private:
    T holdingData_{};
    int index_ = 0;
};

}  // namespace VornExtension::GUI
