#pragma once

#include <QString>

#include <map>

namespace sinuet {

class TextBox;

// Boxes whose value a window writes back into them with the system's separator.
// Under a decimal comma the lenient reading would stop at the comma, so while a
// box still holds the text written back, the value it stands for is the one in
// use: a typed 812.5 stays 812.5.
class WrittenBack {
public:
    // The value the box stands for: the one written back while its text is
    // unchanged, else the lenient reading of its text.
    double valueOf(const TextBox *box) const;
    // Writes the value into the box as a real text and remembers it.
    void write(TextBox *box, float value);

private:
    struct Entry {
        QString text;
        double value = 0;
    };
    std::map<const TextBox *, Entry> entries_;
};

// Counts the runs of a handler nested in one another (a change handler that sets
// the text of another box) and refuses those beyond a bound, so that no input can
// recurse without end.
class NestingGuard {
public:
    NestingGuard(int &depth, int maxDepth) : depth_(depth), entered_(depth < maxDepth)
    {
        if (entered_)
            ++depth_;
    }
    ~NestingGuard()
    {
        if (entered_)
            --depth_;
    }
    NestingGuard(const NestingGuard &) = delete;
    NestingGuard &operator=(const NestingGuard &) = delete;

    // False when the bound was reached: the handler returns at once.
    bool entered() const { return entered_; }

private:
    int &depth_;
    bool entered_;
};

} // namespace sinuet
