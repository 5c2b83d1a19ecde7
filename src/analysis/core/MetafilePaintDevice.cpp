/*
 * Gives the metafile paint engine a device of a fixed pixel size at 96 dpi, so painters measure
 * fonts and lengths as on a 96 dpi screen.
 */
#include "analysis/core/MetafilePaintDevice.h"

#include "analysis/core/MetafilePaintEngine.h"

namespace {

constexpr int Dpi = 96;

} // namespace

MetafilePaintDevice::MetafilePaintDevice(const QSize &size, MetafileCanvas &canvas)
    : m_size(size)
    , m_engine(std::make_unique<MetafilePaintEngine>(canvas))
{
}

MetafilePaintDevice::~MetafilePaintDevice() = default;

QPaintEngine *MetafilePaintDevice::paintEngine() const
{
    return m_engine.get();
}

int MetafilePaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return m_size.width();
    case PdmHeight:
        return m_size.height();
    case PdmWidthMM:
        // Millimetres follow from pixels at 96 per inch: 960 pixels gives 960 × 25.4 / 96 = 254
        // mm.
        return qRound(m_size.width() * 25.4 / Dpi);
    case PdmHeightMM:
        return qRound(m_size.height() * 25.4 / Dpi);
    case PdmNumColors:
        return 1 << 24;
    case PdmDepth:
        return 24;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return Dpi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    // Any other metric reads as 0.
    return 0;
}
