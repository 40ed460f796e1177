#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class TAboutBox;
}

// The about window: version, notes, credits and the link to the source web site. Shown modally
// with exec().
class TAboutBox : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutBox(QWidget *parent = nullptr);
    ~TAboutBox() override;

private:
    std::unique_ptr<Ui::TAboutBox> ui;
};
