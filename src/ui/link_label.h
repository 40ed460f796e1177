#pragma once

#include <QLabel>

// A label that acts as a web link: a left click released over it, Enter or Space while it has the
// focus, or the press action of a screen reader, emits activated(). Tab reaches it, and it shows
// the style's focus frame while it has the focus; assistive tools see it in the link role.
class LinkLabel final : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(QWidget *parent = nullptr);

Q_SIGNALS:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};
