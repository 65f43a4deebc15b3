#pragma once

#include <QString>

// A text property that windows use to pass values to each other (a `Tag`, a
// caption). It holds its own text unless bound to a value that lives elsewhere,
// such as a field of the drawing engine, so that there is only one copy of it.
class Mailbox {
public:
    Mailbox() = default;
    Mailbox(const Mailbox &) = delete;
    Mailbox &operator=(const Mailbox &) = delete;

    void bind(QString &value) { text_ = &value; }
    const QString &get() const { return *text_; }
    void set(const QString &value) { *text_ = value; }
    operator const QString &() const { return *text_; }
    Mailbox &operator=(const QString &value)
    {
        set(value);
        return *this;
    }

private:
    QString own_;
    QString *text_ = &own_;
};
