/*
 * Builds a form's QFont by mapping its font name to a family, then setting pixel size and weight.
 */
#include "platform/Fonts.h"

namespace platform::Fonts {

QString familyFor(const QString& formFontName)
{
    const QString name = formFontName.trimmed();
    // Compared after trimming, so " arial " is replaced too; an unlisted name passes through
    // trimmed.
    if (name.isEmpty() || name.compare(u"System", Qt::CaseInsensitive) == 0
        || name.compare(u"Arial", Qt::CaseInsensitive) == 0
        || name.compare(u"Helvetica", Qt::CaseInsensitive) == 0)
        return QStringLiteral("Liberation Sans");
    return name;
}

QFont formFont(const QString& formFontName, int pixelSize, bool bold)
{
    QFont f(familyFor(formFontName));
    f.setPixelSize(pixelSize > 0 ? pixelSize : DefaultPixelSize);
    f.setBold(bold);
    return f;
}

}  // namespace platform::Fonts
