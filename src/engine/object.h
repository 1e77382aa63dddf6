#pragma once

#include <memory>

namespace engine {

// Base of every world object and screen that others refer to by weak handle.
// The owner keeps it in a std::unique_ptr; everyone else keeps a Handle.
class Object {
  public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

  private:
    template <typename T>
    friend class Handle;

    std::shared_ptr<char> life_ = std::make_shared<char>();
};

// A weak reference to an Object: get() is null once the object is destroyed.
template <typename T>
class Handle {
  public:
    Handle() = default;
    Handle(T* object) : object_(object) {  // NOLINT: implicit from a pointer is the point
        if (object) life_ = static_cast<const Object*>(object)->life_;
    }

    T* get() const { return life_.expired() ? nullptr : object_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Handle& other) const { return get() == other.get(); }

    template <typename U>
    Handle<U> cast() const {
        return Handle<U>(dynamic_cast<U*>(get()));
    }

  private:
    T* object_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace engine
