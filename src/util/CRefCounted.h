#pragma once

class CRefCounted;

namespace boost {
inline void intrusive_ptr_add_ref(CRefCounted* object);
inline void intrusive_ptr_release(CRefCounted* object);
} // namespace boost

/// Lets an intrusive pointer refer to an object that is owned elsewhere, even on the stack: it never frees anything.
class CRefCounted {
public:
    virtual ~CRefCounted() = default;

private:
    friend void boost::intrusive_ptr_add_ref(CRefCounted* object);

    int references = 0;
};

inline void boost::intrusive_ptr_add_ref(CRefCounted* object) {
    ++object->references;
}

inline void boost::intrusive_ptr_release(CRefCounted* /*object*/) {}

using boost::intrusive_ptr_add_ref;
using boost::intrusive_ptr_release;
