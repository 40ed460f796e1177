#include "resist_unit.h"

#include "ui_resist_unit.h"

TForm1::TForm1(QWidget *parent) : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
}

TForm1::~TForm1() = default;

void TForm1::setCompanionWindows(TAboutBox *aboutBox, TForm2 *form2)
{
    m_aboutBox = aboutBox;
    m_form2 = form2;
}
