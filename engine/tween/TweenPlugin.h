#pragma once

namespace engine {

// What a tween animates: reads its start from the target when the tween starts and writes the value for
// a point of a pass. Made once when the tween is created; updating it must not allocate.
class TweenPlugin {
  public:
    // Told each time a path passes one of its points.
    class WaypointSink {
      public:
        // Returns false once the tween is gone (the callback killed it): stop reporting.
        virtual bool Reached(int waypoint) = 0;

      protected:
        ~WaypointSink() = default;
    };

    virtual ~TweenPlugin() = default;

    // Reads the start value; with `relative` the end value given at creation is an offset from it.
    virtual void Begin(bool relative) = 0;
    // Units one pass covers (distance, degrees, value difference), for speed-based tweens; after Begin.
    virtual double Length() const { return 0; }
    // A new pass starts from the beginning (restart and incremental loops, restarts of the tween).
    virtual void StartPass() {}
    // Writes the value at `eased` progress of a pass, shifted `increments` whole passes for incremental
    // loops. `waypoints` is null when callbacks are muted.
    virtual void Apply(float eased, int increments, WaypointSink* waypoints) = 0;
};

}  // namespace engine
