#include "options/core/ColourTable.h"

#include "app/core/Strings.h"

#include <array>

namespace {

// Texts 575 ("Automatic") … 702 name the entries in order.
constexpr int FirstNameText = 575;

constexpr std::array<qint32, ColourTable::Count> Values = {
    -1, // Automatic
    16775408, // Alice Blue
    14150650, // Antique White
    13959039, // Aquarmarine
    16777200, // Azure
    14480885, // Beige
    12903679, // Bisque
    0, // Black
    13495295, // Blanched Almond
    16711680, // Blue
    14822282, // Blue Violet
    2763429, // Brown
    8894686, // Burlywood
    10526303, // CadetBlue
    65407, // Chartreuse
    1993170, // Chocolate
    5275647, // Coral
    15570276, // Cornflower Blue
    14481663, // Cornsilk
    16776960, // Cyan
    755384, // Dark Goldenrod
    25600, // Dark Green
    7059389, // Dark Khaki
    3107669, // Dark Olive Green
    36095, // Dark Orange
    13382297, // Dark Orchid
    8034025, // Dark Salmon
    9419919, // Dark Sea Green
    9125192, // Dark Slate Blue
    5197615, // Dark Slate Gray
    13749760, // Dark Turquoise
    13828244, // Dark Violet
    9639167, // Deep Pink
    16760576, // Deep Sky Blue
    16748574, // Dodger Blue
    2237106, // Firebrick
    15792895, // Floral White
    2263842, // Forest Green
    14474460, // Gainsboro
    16775416, // GhostWhite
    55295, // Gold
    2139610, // Goldenrod
    12500670, // Gray
    65280, // Green
    3145645, // Green Yellow
    15794160, // Honeydew
    11823615, // Hot Pink
    6053069, // Indian Red
    15794175, // Ivory
    9234160, // Khaki
    16443110, // Lavender
    16118015, // Lavender Blush
    64636, // Lawn Green
    13499135, // Lemon Chiffon
    15128749, // Light Blue
    8421616, // Light Coral
    16777184, // Light Cyan
    8576494, // Light Goldenrod
    13826810, // Light Goldenrod Yellow
    13882323, // Light Gray
    12695295, // Light Pink
    8036607, // Light Salmon
    11186720, // Light Sea Green
    16436871, // Light Sky Blue
    16740484, // Light Slate Blue
    10061943, // Light Slate Gray
    14599344, // Light Steel Blue
    14745599, // Light Yellow
    3329330, // Lime Green
    15134970, // Linen
    16711935, // Magenta
    6303920, // Maroon
    11193702, // Medium Aquamarine
    13434880, // Medium Blue
    13850042, // Medium Orchid
    14381203, // Medium Purple
    7451452, // Medium Sea Green
    15624315, // Medium Slate Blue
    10156544, // Medium Spring Green
    13422920, // Medium Turquoise
    8721863, // Medium Violet Red
    7346457, // Midnight Blue
    16449525, // Mint Cream
    14804223, // Misty Rose
    11920639, // Moccasin
    11394815, // Navajo White
    8388608, // Navy Blue
    15136253, // Old Lace
    2330219, // Olive Drab
    42495, // Orange
    17919, // Orange Red
    14053594, // Orchid
    11200750, // Pale Goldenrod
    10025880, // Pale Green
    15658671, // Pale Turquoise
    9662683, // Pale Violet Red
    14020607, // Papaya Whip
    12180223, // Peach Puff
    4163021, // Peru
    13353215, // Pink
    14524637, // Plum
    15130800, // Powder Blue
    15736992, // Purple
    255, // Red
    9408444, // Rosy Brown
    14772545, // Royal Blue
    1262987, // Saddle Brown
    7504122, // Salmon
    6333684, // Sandy Brown
    5737262, // Sea Green
    15660543, // Seashell
    2970272, // Sienna
    15453831, // Sky Blue
    13458026, // Slate Blue
    9470064, // Slate Gray
    16448255, // Snow
    8388352, // Spring Green
    11829830, // Steel Blue
    9221330, // Tan
    14204888, // Thistle
    4678655, // Tomato
    13688896, // Turquoise
    15631086, // Violet
    9445584, // Violet Red
    11788021, // Wheat
    16777215, // White
    65535, // Yellow
    3329434, // Yellow Green
};

} // namespace

namespace ColourTable {

qint32 value(int index)
{
    return index >= 0 && index < Count ? Values[std::size_t(index)] : -1;
}

QString name(int index)
{
    return Strings::text(FirstNameText + index);
}

int indexOf(qint32 colour)
{
    for (int i = 0; i < Count; ++i) {
        if (Values[std::size_t(i)] == colour)
            return i;
    }
    return -1;
}

} // namespace ColourTable
