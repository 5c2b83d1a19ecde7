#include "sports/core/Sport.h"

// Stores the three kinds as bytes, so a value such as 258 is kept as 2.
Sport::Sport(QString sportName, int distanceKind, int pace, int splitType, QString image)
    : m_sportName(std::move(sportName))
    , m_distanceKind(quint8(distanceKind))
    , m_pace(quint8(pace))
    , m_splitType(quint8(splitType))
    , m_image(std::move(image))
{
}
