#include "fonts.h"

#include <QFont>
#include <QStringList>

void installFontFallbacks()
{
    static const bool installed = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
            QStringList { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                QStringLiteral("Tahoma"), QStringLiteral("Segoe UI") });
        QFont::insertSubstitutions(QStringLiteral("Times New Roman CYR"),
            QStringList { QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"),
                QStringLiteral("Times New Roman") });
        return true;
    }();
    Q_UNUSED(installed);
}
