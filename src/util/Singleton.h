#pragma once

/// Base of a service that exists once. It is created and deleted explicitly, never on demand.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static inline T* s_instance = nullptr;

protected:
    explicit Singleton(T* instance) { s_instance = instance; }
    ~Singleton() { s_instance = nullptr; }
};
