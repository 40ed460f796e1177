#include "fonts.h"

#include <QFont>
#include <QStringList>

void installFontFallbacks()
{
    static const bool installed = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
            QStringList { QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans") });
        QFont::insertSubstitutions(QStringLiteral("Times New Roman CYR"),
            QStringList { QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif") });
        return true;
    }();
    Q_UNUSED(installed);
}
