#include "dopolnenie.h"

#include "ui_dopolnenie.h"

TForm2::TForm2(QWidget *parent) : QDialog(parent), ui(std::make_unique<Ui::TForm2>())
{
    ui->setupUi(this);
}

TForm2::~TForm2() = default;

void TForm2::showTableView()
{
    exec();
}

void TForm2::showPictureView()
{
    exec();
}
