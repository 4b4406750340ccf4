#pragma once
// The saved design of a control: values under keys, read with a default
// for an absent key and written in the order the control writes them.
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace controls {

class PropertyBag {
public:
    QVariant read(const QString& key, const QVariant& fallback) const
    {
        for (const auto& [k, v] : entries)
            if (k == key)
                return v;
        return fallback;
    }
    void write(const QString& key, const QVariant& value)
    {
        for (auto& [k, v] : entries)
            if (k == key) {
                v = value;
                return;
            }
        entries.emplace_back(key, value);
    }
    bool contains(const QString& key) const
    {
        for (const auto& entry : entries)
            if (entry.first == key)
                return true;
        return false;
    }
    QStringList keys() const
    {
        QStringList out;
        for (const auto& entry : entries)
            out << entry.first;
        return out;
    }

    std::vector<std::pair<QString, QVariant>> entries;
};

} // namespace controls
