#include "decimal_mark.h"

#include <QLocale>

std::string decimalMark()
{
    const QString separator = QLocale::system().decimalPoint();
    return separator.isEmpty() ? std::string(".") : separator.left(1).toStdString();
}
