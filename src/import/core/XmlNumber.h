#pragma once

#include <QString>

// A number read from an XML element or attribute ('.' as the decimal point);
// throws ImportError naming the value and the element when it is not one.
double XmlNumber(const QString &text, const QString &element);
