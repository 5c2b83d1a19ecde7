#pragma once

// The hourglass pointer for the lifetime of the object: long operations make
// one on the stack, so that every way out of them, an exception included,
// brings the default pointer back. Nested ones stack.
class Hourglass
{
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass &) = delete;
    Hourglass &operator=(const Hourglass &) = delete;

    // Gives the default pointer back early; the destructor then does nothing.
    void restore();

private:
    bool m_active = false;
};
