#pragma once

class BasicObject;

// What a spawned object tells the spawner that made it.
class IObjectObserver {
public:
    virtual ~IObjectObserver() = default;
    virtual void OnObjectInvisible(BasicObject& obj) = 0;
    virtual void OnObjectCaught(BasicObject& obj) = 0;
};
