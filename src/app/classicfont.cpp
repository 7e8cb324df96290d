/*
 * Sets the application font to 8-point "MS Sans Serif", with the listed faces substituted when
 * that family is missing.
 */
#include "app/classicfont.h"

#include <QApplication>
#include <QFont>

void applyClassicFont()
{
    const QString classic = QStringLiteral("MS Sans Serif");
    QFont::insertSubstitutions(classic, {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                         QStringLiteral("DejaVu Sans Condensed")});
    QFont font(classic);
    font.setPointSize(8);
    QApplication::setFont(font);
}
