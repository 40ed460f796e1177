#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TForm2;
}

// The reference window: one modal window that serves the decoding table and the picture of which
// end to count the bands from.
class TForm2 : public QDialog
{
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    // Make the parts of one view visible, set the captions and show the window modally.
    void showTableView();
    void showPictureView();

private:
    std::unique_ptr<Ui::TForm2> ui;
};
