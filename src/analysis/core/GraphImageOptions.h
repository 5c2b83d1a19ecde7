#pragma once

// The options of a JPEG or PNG graph file, as the image options dialog last
// set them. The graph window keeps one set for as long as it is open; each
// JPEG or PNG export sets them anew.
struct GraphImageOptions
{
    bool jpegGrayScale = false;
    bool jpegCompression = false; // optimised Huffman tables
    bool jpegProgressive = false;
    int jpegQuality = 0; // 0 to 100
    bool pngInterlaced = false;
};
