/*
 * Holds the out-of-line virtual destructor of the graph window interface.
 */
#include "analysis/ui/GraphDisplay.h"

GraphDisplay::~GraphDisplay() = default;
