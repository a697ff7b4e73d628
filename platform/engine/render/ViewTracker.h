#pragma once

// Tells objects when their sprite renderer has left every camera's view: OnLeftView on the
// object's components, once per seen-to-unseen change. Pure camera math, so it runs without a window.
class ViewTracker {
public:
    void Check();
};
