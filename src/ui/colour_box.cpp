#include "colour_box.h"

ColourBox::ColourBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
}
