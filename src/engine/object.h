#pragma once

#include <cstddef>
#include <memory>

namespace engine {

// Base of every world object and screen that others refer to by weak handle.
// The owner keeps it in a std::unique_ptr; everyone else keeps a Handle.
class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *self_ = nullptr; }

  private:
    template <typename T>
    friend class Handle;

    // Shared with the handles; emptied when the object dies.
    std::shared_ptr<Object*> self_ = std::make_shared<Object*>(this);
};

// A weak reference to an Object: get() is null once the object is destroyed.
template <typename T>
class Handle {
  public:
    Handle() = default;
    Handle(std::nullptr_t) {}  // NOLINT: a null handle, also where T is only declared
    Handle(T* object) {        // NOLINT: implicit from a pointer is the point
        if (object) self_ = static_cast<const Object*>(object)->self_;
    }

    T* get() const { return self_ ? static_cast<T*>(*self_) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    // The same live object, or both empty; needs no complete T.
    bool operator==(const Handle& other) const { return object() == other.object(); }

    template <typename U>
    Handle<U> cast() const {
        return Handle<U>(dynamic_cast<U*>(get()));
    }

  private:
    Object* object() const { return self_ ? *self_ : nullptr; }

    std::shared_ptr<Object*> self_;
};

}  // namespace engine
