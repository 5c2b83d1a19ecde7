/*
 * Defines the writer interface's virtual destructor out of line.
 */
#include "reports/core/ReportWriter.h"

ReportWriter::~ReportWriter() = default;
