/*
 * Test doubles that turn pointer callbacks into lines of text, so a test can compare the order and
 * content of events as strings. The callbacks pass through one Record helper, which formats the
 * line and hands it to the EventRecorder the test supplies. The drag-aware class is a separate
 * type because it alone implements the drag interfaces.
 */
#pragma once
#include <fmt/format.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/PointerEventData.h"
#include "tests/support/EventRecorder.h"

// Writes "<object> <event> <pointer id>" for every pointer event its object gets; drags add their delta.
class PointerRecorder : public engine::Component,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IPointerClickHandler,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerExitHandler {
  public:
    // Not owned. A test must set it before the first event arrives, because Record uses it without
    // a null check.
    EventRecorder* log = nullptr;

    void OnPointerDown(engine::PointerEventData& e) override { Record("down", e); }
    void OnPointerUp(engine::PointerEventData& e) override { Record("up", e); }
    void OnPointerClick(engine::PointerEventData& e) override { Record("click", e); }
    void OnPointerEnter(engine::PointerEventData& e) override { Record("enter", e); }
    void OnPointerExit(engine::PointerEventData& e) override { Record("exit", e); }

  protected:
    // extra follows the pointer id directly, so a caller that passes one must include the leading
    // space itself.
    void Record(const std::string& what, const engine::PointerEventData& e, const std::string& extra = "") {
        log->Record(fmt::format("{} {} {}{}", Name(), what, e.pointerId, extra));
    }
};

// The same, and a drag target too.
class DragRecorder : public PointerRecorder,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
  public:
    void OnBeginDrag(engine::PointerEventData& e) override { Record("begin-drag", e); }
    void OnDrag(engine::PointerEventData& e) override {
        // With a delta of (5, 0) on pointer 1, an object named Row gives "Row drag 1 (5,0)".
        Record("drag", e, fmt::format(" ({},{})", e.delta.x, e.delta.y));
    }
    void OnEndDrag(engine::PointerEventData& e) override { Record("end-drag", e); }
};
