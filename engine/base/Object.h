#pragma once
// Shared ownership for engine objects: an intrusive count, strong Ref<T>, and weak Handle<T>.
//
// The node tree and the frame-end pool hold Refs. Anything that outlives the callback in which it
// obtained a node holds a Handle, which reads null once the node has been destroyed.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

namespace eng {

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    void addRef() noexcept { ++refs_; }
    void dropRef() noexcept {
        if (--refs_ == 0) destroy();
    }
    [[nodiscard]] int refCount() const noexcept { return refs_; }

    /// The weak anchor shared by every Handle to this object; made on first use.
    const std::shared_ptr<Object*>& anchor();

private:
    /// Handles read null before the first destructor runs, so none reaches a half-destroyed object.
    void destroy() noexcept;

    int refs_ = 0;
    std::shared_ptr<Object*> anchor_;
};

/// A strong reference: keeps the object alive.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : p_(p) {
        if (p_) p_->addRef();
    }
    Ref(const Ref& o) : Ref(o.p_) {}
    Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : Ref(o.get()) {}
    ~Ref() {
        // The count, which the analyzer does not follow, keeps the object alive while any Ref holds it.
        if (p_) p_->dropRef();  // NOLINT(clang-analyzer-cplusplus.NewDelete)
    }
    Ref& operator=(Ref o) noexcept {
        std::swap(p_, o.p_);
        return *this;
    }
    T* get() const noexcept { return p_; }
    T* operator->() const noexcept { return p_; }
    T& operator*() const noexcept { return *p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    operator T*() const noexcept { return p_; }

private:
    T* p_ = nullptr;
};

/// A weak reference: reads null once the object is gone. Cheap to copy into lambdas.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* p) {
        if (p) anchor_ = static_cast<Object*>(p)->anchor();
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& o) : Handle(o.get()) {}

    T* get() const noexcept { return anchor_ && *anchor_ ? static_cast<T*>(*anchor_) : nullptr; }
    T* operator->() const noexcept { return get(); }
    T& operator*() const noexcept { return *get(); }
    explicit operator bool() const noexcept { return get() != nullptr; }
    operator T*() const noexcept { return get(); }
    void reset() { anchor_.reset(); }

private:
    std::shared_ptr<Object*> anchor_;
};

template <class T>
Handle(T*) -> Handle<T>;
template <class T>
Ref(T*) -> Ref<T>;

}  // namespace eng
