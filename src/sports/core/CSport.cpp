/*
 * Builds one sport record, storing the three kinds as bytes, so 258 is kept as 2.
 */
#include "sports/core/CSport.h"

CSport::CSport(QString sportName, int length, int pace, int splitType, QString image)
    : m_sportName(std::move(sportName))
    , m_length(quint8(length))
    , m_pace(quint8(pace))
    , m_splitType(quint8(splitType))
    , m_image(std::move(image))
{
}
