#pragma once

#include <QMainWindow>

#include <memory>

namespace Ui {
class TForm1;
}
class TAboutBox;
class TForm2;

class TForm1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The about and reference windows are created after the main window; the menu opens them.
    void setCompanionWindows(TAboutBox *aboutBox, TForm2 *form2);

private:
    std::unique_ptr<Ui::TForm1> ui;
    TAboutBox *m_aboutBox = nullptr;
    TForm2 *m_form2 = nullptr;
};
