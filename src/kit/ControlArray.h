#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <vector>

namespace sinuet {

// A control array: like controls under one name, told apart by an index. Each
// member is named "name(i)", so tests and automation find it as `txtA(3)`, and the
// array's handlers receive the index.
template <class T>
class ControlArray {
public:
    explicit ControlArray(QString name) : name_(std::move(name)) {}

    static QString memberName(const QString &name, int index)
    {
        return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
    }

    // Adds the member with this index and names it.
    T *add(int index, T *control)
    {
        control->setObjectName(memberName(name_, index));
        members_[index] = control;
        return control;
    }

    // The member with this index; null when there is none.
    T *operator()(int index) const
    {
        const auto it = members_.find(index);
        return it == members_.end() ? nullptr : it->second;
    }

    const QString &name() const { return name_; }
    std::vector<int> indices() const
    {
        std::vector<int> out;
        for (const auto &[i, c] : members_)
            out.push_back(i);
        return out;
    }

    // Connects a signal of every member to handler(index), run in the context's
    // thread and dropped with it.
    template <class Signal>
    void connect(Signal signal, const QObject *context, std::function<void(int)> handler)
    {
        for (const auto &[i, c] : members_)
            QObject::connect(c, signal, context, [handler, i = i] { handler(i); });
    }

private:
    QString name_;
    std::map<int, T *> members_;
};

} // namespace sinuet
