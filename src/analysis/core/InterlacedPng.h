#pragma once

#include <QByteArray>

class QImage;

// Encodes an image as an Adam7-interlaced PNG through libpng (Qt's own PNG
// writer writes progressive rows only). Empty when the encoder fails.
class InterlacedPng
{
public:
    static QByteArray encode(const QImage &image);
};
