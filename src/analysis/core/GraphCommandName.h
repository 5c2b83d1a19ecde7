#pragma once

// The names of the graph window's tools and bands, as its command table, its
// designed layout, its file types and its dispatcher know them. A name is
// data: the graph window's layout files store it, so it keeps its exact
// spelling. Code names a tool through these constants, never through a string
// of its own.
namespace GraphCommandName {

// The command bar itself (its object name), and its bars.
inline constexpr char Bar[] = "abGraph";
inline constexpr char MenuBar[] = "mnuGraph";
inline constexpr char Toolbar[] = "bdGraph";
inline constexpr char StatusBand[] = "stbGraph";
inline constexpr char HelpPane[] = "stbHelpText";

// The File menu and its popups.
inline constexpr char FileMenu[] = "mnuFile";
inline constexpr char Print[] = "mnuPrint";
inline constexpr char PrintPreview[] = "mnuPrintPreview";
inline constexpr char CopyToClipboard[] = "mnuCopyClip";
inline constexpr char ClipboardBitmap[] = "mnuCCBitmap";
inline constexpr char ClipboardMetafile[] = "mnuCCMetafile";
inline constexpr char ClipboardEnhancedMetafile[] = "mnuCCEnhancedMetafile";
inline constexpr char ClipboardStandardMetafile[] = "mnuCCStandardMetafile";
inline constexpr char CopyToFile[] = "mnuCopyFile";
inline constexpr char FileJpeg[] = "mnuCFJPEG";
inline constexpr char FilePng[] = "mnuCFPNG";
inline constexpr char FileBitmap[] = "mnuCFBitmap";
inline constexpr char FileMetafile[] = "mnuCFMetafile";
inline constexpr char FileEnhancedMetafile[] = "mnuCFEnhancedMetafile";
inline constexpr char FileStandardMetafile[] = "mnuCFStandardMetafile";
inline constexpr char FileSvg[] = "mnuCFSVG";
inline constexpr char FilePdf[] = "mnuCFPDF";
inline constexpr char Exit[] = "mnuExit";

// The toolbar: periods, what is graphed, and the sport list.
inline constexpr char Yearly[] = "bdGraphYear";
inline constexpr char Monthly[] = "bdGraphMonth";
inline constexpr char Weekly[] = "bdGraphWeek";
inline constexpr char ByTime[] = "bdGraphTime";
inline constexpr char ByDistance[] = "bdGraphDistance";
inline constexpr char ByNumber[] = "bdGraphNumber";
inline constexpr char ByPace[] = "bdGraphPace";
inline constexpr char SportList[] = "bdGraphSport";

} // namespace GraphCommandName
