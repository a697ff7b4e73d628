#pragma once

// Base of everything the scene owns: it knows whether the engine has destroyed it,
// which is what makes a Ref read empty.
class Object {
public:
    virtual ~Object() = default;
    bool IsDestroyed() const { return destroyed_; }
    // Destroy was asked for; it happens at the end of the frame.
    bool IsDestroyPending() const { return destroyPending_; }

protected:
    Object() = default;

private:
    friend class World;
    bool destroyed_ = false;
    bool destroyPending_ = false;
};
