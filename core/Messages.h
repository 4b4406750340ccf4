#pragma once
// The message table of the current language: text n is line n of the
// language's message file. Most run-time messages are shown by number.
#include <QString>
#include <array>

namespace core {

struct MessageTable {
    static constexpr int Count = 2000;

    const QString& operator()(int number) const
    {
        static const QString none;
        return number >= 1 && number <= Count ? texts[number] : none;
    }
    void set(int number, const QString& text)
    {
        if (number >= 1 && number <= Count)
            texts[number] = text;
    }
    void reset() { texts.fill(QString()); }

private:
    std::array<QString, Count + 1> texts{};
};

inline MessageTable Msg;

} // namespace core
