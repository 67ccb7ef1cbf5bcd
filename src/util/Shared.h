#pragma once

#include <boost/enable_shared_from_this.hpp>
#include <boost/function.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include <utility>

/// How game objects are held: owners hold Shared, whatever points back or sideways holds Weak.
template <class T>
using Shared = boost::shared_ptr<T>;

template <class T>
using Weak = boost::weak_ptr<T>;

using Callback = boost::function<void()>;

template <class T, class... Args>
Shared<T> make(Args&&... args) {
    return boost::make_shared<T>(std::forward<Args>(args)...);
}

/// Empty when the object is of another kind.
template <class T, class From>
Shared<T> as(const Shared<From>& object) {
    return boost::dynamic_pointer_cast<T>(object);
}

/// The shared pointer of a sprite or scene under its own type. Not in constructors.
template <class T>
Shared<T> shared(T* object) {
    return boost::static_pointer_cast<T>(object->shared_from_this());
}
