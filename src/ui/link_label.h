#pragma once

#include <QLabel>

// A label that acts as a web link: a left click released over it, or the press action of a
// screen reader, emits activated(). It stays out of the Tab order like any label; assistive
// tools see it in the link role.
class LinkLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(QWidget *parent = nullptr);

Q_SIGNALS:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
