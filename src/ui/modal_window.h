#pragma once

#include <QDialog>

class QPlainTextEdit;

// What the reference and about windows share: a fixed frame with a close box only, Esc that closes
// nothing, memos that keep the Enter key, and the place the user left the window in for its next
// opening.
class ModalWindow : public QDialog
{
    Q_OBJECT

public:
    explicit ModalWindow(QWidget *parent = nullptr);

protected:
    // A read-only memo swallows Enter, as an edit field does, so that Enter in it does not press
    // the window's default button.
    void keepEnterIn(QPlainTextEdit *memo);

    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;
};
