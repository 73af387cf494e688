// SPDX-License-Identifier: MIT
// The MIME type of each catalogue entry whose format the freedesktop.org shared MIME database
// names, chosen by what the entry's format is (its signature and name), not by its extension
// alone; entries the database has no type for have none.
#include <algorithm>
#include <iterator>

#include "catalogue/catalogue.h"

namespace {

struct task_mime {
    uint32_t task;
    const char* mime;
};

constexpr task_mime catalogue_mimes[] = {
    {1, "image/x-3ds"},  // .3DS Three DS
    {2, "application/x-nintendo-3ds-executable"},  // .3DSX Three DSX
    {3, "video/3gpp2"},  // .3G2 3GPP2 video
    {4, "video/3gpp"},  // .3GP 3GPP video
    {6, "model/3mf"},  // .3mf Three MF
    {8, "application/x-7z-compressed"},  // .7z Seven Zip
    {9, "application/x-archive"},  // .A A file
    {20, "application/illustrator"},  // .AI AI File
    {21, "audio/x-aifc"},  // .AIFC AIFC
    {22, "audio/x-aiff"},  // .AIFF AIFF
    {29, "audio/AMR"},  // .AMR AMR file
    {31, "application/x-navi-animation"},  // .ANI ANI file
    {33, "audio/x-ape"},  // .APE APE file
    {34, "application/vnd.android.package-archive"},  // .APK Apk
    {39, "application/vnd.ms-asf"},  // .ASF ASF
    {43, "audio/x-ms-asx"},  // .ASX ASX
    {46, "audio/basic"},  // .AU AU File
    {47, "video/x-msvideo"},  // .AVI AVI video
    {48, "image/avif"},  // .AVIF AVIF
    {49, "application/x-awk"},  // .AWK AWK file
    {58, "application/x-font-bdf"},  // .BDF BDF file
    {61, "text/x-bibtex"},  // .BIB Bib
    {63, "application/x-blender"},  // .BLEND Blend File
    {65, "image/bmp"},  // .BMP BMP image
    {66, "application/x-bps-patch"},  // .BPS BPS
    {72, "application/x-bzip"},  // .BZ2 bzip2 archive
    {73, "text/x-csrc"},  // .C C file
    {75, "application/vnd.ms-cab-compressed"},  // .CAB CAB cabinet archive
    {76, "text/x-cobol"},  // .CBL CBL file
    {77, "application/x-cbt"},  // .CBT Tar Entry
    {78, "text/x-c++src"},  // .CC CC file
    {81, "application/vnd.corel-draw"},  // .CDR CDR
    {82, "application/vnd.corel-draw"},  // .CDR CDR
    {84, "application/pkix-cert"},  // .CER Cer
    {85, "image/cgm"},  // .CGM CGM
    {86, "application/vnd.ms-htmlhelp"},  // .CHM CHM
    {90, "application/x-java"},  // .CLASS Java class file
    {91, "text/x-tex"},  // .CLS CLS
    {97, "text/x-cobol"},  // .COB Cob File C
    {105, "application/x-cpio"},  // .CPIO Cpio
    {107, "text/x-c++src"},  // .CPP Cpp
    {109, "image/x-canon-cr2"},  // .CR2 CR2
    {110, "image/x-canon-cr3"},  // .CR3 CR3
    {113, "application/x-x509-ca-cert"},  // .CRT CRT file
    {114, "text/x-csharp"},  // .CS CS
    {115, "application/x-compressed-iso"},  // .CSO CSO file
    {117, "text/css"},  // .CSS CSS File
    {118, "text/csv"},  // .CSV properties
    {121, "image/x-win-bitmap"},  // .CUR Cur
    {122, "text/x-dsrc"},  // .D D file
    {126, "text/x-dart"},  // .DART DART
    {132, "application/x-dbf"},  // .DBF DBF
    {134, "application/vnd.debian.binary-package"},  // .DEB Deb
    {137, "application/dicom"},  // .DICOM DICOM file
    {140, "video/x-msvideo"},  // .DIVX DIVX file
    {141, "application/x-apple-diskimage"},  // .DMG DMG
    {144, "image/x-adobe-dng"},  // .DNG DNG
    {146, "application/msword"},  // .DOC Doc Property
    {147, "application/vnd.ms-word.document.macroEnabled.12"},  // .DOCM Docm
    {148, "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},  // .DOCX Docx
    {149, "application/msword-template"},  // .DOT Dot
    {150, "application/vnd.openxmlformats-officedocument.wordprocessingml.template"},  // .DOTX Dotx Property
    {156, "application/xml-dtd"},  // .DTD DTD
    {159, "image/vnd.dwg"},  // .DWG DWG
    {161, "image/vnd.dxf"},  // .DXF DXF
    {162, "text/x-eiffel"},  // .E E File
    {175, "application/x-executable"},  // .ELF ELF executable
    {179, "message/rfc822"},  // .EML EML
    {184, "image/x-eps"},  // .EPS EPS
    {185, "application/epub+zip"},  // .EPUB Epub
    {186, "text/x-erlang"},  // .ERL ERL
    {196, "text/x-elixir"},  // .EX EX
    {197, "application/x-ms-dos-executable"},  // .EXE Exe
    {199, "image/x-exr"},  // .EXR EXR
    {201, "text/x-fortran"},  // .F F file
    {207, "video/mp4"},  // .F4V F4V
    {209, "text/x-fortran"},  // .F90 F90
    {210, "text/x-fortran"},  // .F95 F95
    {217, "application/x-fictionbook+xml"},  // .FB2 FB2 file
    {226, "application/fits"},  // .FITS Fits
    {227, "audio/flac"},  // .FLAC FLAC audio
    {230, "video/x-flv"},  // .FLV FLV Flash video
    {235, "application/vnd.oasis.opendocument.graphics-flat-xml"},  // .FODG FODG file
    {236, "application/vnd.oasis.opendocument.presentation-flat-xml"},  // .FODP FODP
    {237, "application/vnd.oasis.opendocument.spreadsheet-flat-xml"},  // .FODS FODS file
    {238, "application/vnd.oasis.opendocument.text-flat-xml"},  // .FODT FODT file
    {239, "text/x-fortran"},  // .FOR FOR file
    {255, "application/x-gedcom"},  // .GED GED
    {256, "application/geo+json"},  // .GEOJSON GEOJSON file
    {259, "image/gif"},  // .GIF GIF image
    {263, "application/gml+xml"},  // .GML GML
    {264, "text/x-go"},  // .GO Go
    {266, "application/gpx+xml"},  // .GPX GPX file
    {272, "application/x-font-type1"},  // .GSF GSF file
    {274, "text/vnd.graphviz"},  // .GV GV file
    {277, "application/gzip"},  // .GZ gzip archive
    {278, "text/x-chdr"},  // .H H file
    {283, "application/x-hdf"},  // .HDF5 HDF5
    {286, "image/heif"},  // .HEIC Heic
    {287, "image/heif"},  // .HEIF HEIF
    {288, "text/x-c++hdr"},  // .HH HH file
    {294, "text/html"},  // .HTM Htm File
    {295, "text/html"},  // .HTML Htm File
    {297, "text/x-c++hdr"},  // .HXX HXX file
    {303, "image/vnd.microsoft.icon"},  // .ICO ICO icon
    {304, "text/calendar"},  // .ICS Ics
    {308, "model/iges"},  // .IGES IGES
    {317, "application/x-cd-image"},  // .ISO ISO 9660 image
    {318, "audio/x-it"},  // .IT IT
    {319, "image/x-jp2-codestream"},  // .J2C J2C file
    {320, "image/x-jp2-codestream"},  // .J2K J2K
    {321, "application/x-java-archive"},  // .JAR JAR file
    {323, "text/x-java"},  // .JAVA JAVA file
    {327, "application/x-java-jnlp-file"},  // .JNLP JNLP file
    {329, "image/jp2"},  // .JP2 JP2 file
    {330, "image/jpeg"},  // .JPE JPE
    {331, "image/jpeg"},  // .JPEG JPEG image
    {332, "image/jpeg"},  // .JPG JPEG image
    {333, "application/javascript"},  // .JS JS File
    {334, "application/json"},  // .JSON JSON
    {338, "image/jxl"},  // .JXL JPEG XL image
    {339, "application/vnd.apple.keynote"},  // .KEY Key File
    {341, "application/vnd.google-earth.kml+xml"},  // .KML KML
    {342, "application/vnd.google-earth.kmz"},  // .KMZ KMZ
    {343, "application/x-object"},  // .KO KO
    {344, "application/x-krita"},  // .KRA Kra
    {347, "text/x-kotlin"},  // .KT KT file
    {350, "text/x-tex"},  // .LATEX Latex
    {355, "application/x-lha"},  // .LHA LHA file
    {356, "text/x-common-lisp"},  // .LISP LISP file
    {363, "text/x-lua"},  // .LUA Lua File
    {364, "image/x-lwo"},  // .LWO LWO
    {365, "application/x-lzip"},  // .LZ LZ file
    {367, "video/mp2t"},  // .M2TS M2TS
    {369, "audio/x-mpegurl"},  // .M3U8 M3U8 file
    {370, "audio/mp4"},  // .M4A M4A
    {372, "audio/x-m4r"},  // .M4R M4R
    {373, "video/mp4"},  // .M4V M4V
    {377, "application/mbox"},  // .MBOX MBOX file
    {386, "text/markdown"},  // .MD MD
    {387, "application/vnd.ms-access"},  // .MDB MDB
    {390, "image/vnd.ms-modi"},  // .MDI MDI file
    {396, "application/x-mimearchive"},  // .MHT MHT
    {397, "audio/midi"},  // .MIDI MIDI file
    {398, "audio/x-matroska"},  // .MKA MKA file
    {399, "video/x-matroska"},  // .MKV MKV
    {402, "application/mathml+xml"},  // .MML MML
    {404, "application/x-gettext-translation"},  // .MO MO file
    {405, "application/x-mobipocket-ebook"},  // .MOBI Mobi
    {406, "audio/x-mod"},  // .MOD MOD file
    {412, "video/quicktime"},  // .MOV QuickTime MOV video
    {413, "audio/mp2"},  // .MP2 MP2
    {414, "audio/mpeg"},  // .MP3 MP3 audio (ID3v2)
    {415, "video/mp4"},  // .MP4 MP4 video
    {417, "audio/x-musepack"},  // .MPC MPC
    {419, "video/mpeg"},  // .MPEG MPEG file
    {420, "video/mpeg"},  // .MPG Mpg
    {430, "application/x-msi"},  // .MSI Msi Property
    {434, "video/mp2t"},  // .MTS MTS file
    {435, "text/x-mup"},  // .MUP Mup File
    {437, "application/mxf"},  // .MXF MXF
    {440, "application/mathematica"},  // .NB NB File
    {441, "application/x-netcdf"},  // .NC Net CDF
    {444, "application/x-nintendo-ds-rom"},  // .NDS NDS
    {445, "image/x-nikon-nef"},  // .NEF Nef
    {457, "image/x-nikon-nrw"},  // .NRW NRW
    {462, "video/x-nsv"},  // .NSV NSV file
    {463, "application/vnd.apple.numbers"},  // .NUMBERS NUMBERS file
    {467, "application/x-object"},  // .O O file
    {468, "application/x-object"},  // .OBJ OBJ
    {471, "application/vnd.oasis.opendocument.database"},  // .ODB ODB file
    {472, "application/vnd.oasis.opendocument.formula"},  // .ODF ODF Metadata
    {473, "application/vnd.oasis.opendocument.graphics"},  // .ODG ODG file
    {474, "application/vnd.oasis.opendocument.presentation"},  // .ODP ODP
    {475, "application/vnd.oasis.opendocument.spreadsheet"},  // .ODS ODS file
    {476, "application/vnd.oasis.opendocument.text"},  // .ODT ODT
    {478, "audio/ogg"},  // .OGA OGA file
    {479, "audio/ogg"},  // .OGG OGG file
    {480, "video/ogg"},  // .OGV OGV
    {481, "application/ogg"},  // .OGX OGX
    {482, "audio/ogg"},  // .OPUS Opus audio (Ogg)
    {483, "text/org"},  // .ORG ORG file
    {493, "font/otf"},  // .OTF OpenType font
    {494, "application/vnd.oasis.opendocument.graphics-template"},  // .OTG OTG
    {496, "application/vnd.oasis.opendocument.presentation-template"},  // .OTP OTP
    {497, "application/vnd.oasis.opendocument.spreadsheet-template"},  // .OTS Ots
    {498, "application/vnd.oasis.opendocument.text-template"},  // .OTT OTT
    {500, "application/rdf+xml"},  // .OWL Owl File
    {501, "application/vnd.openofficeorg.extension"},  // .OXT OXT
    {502, "text/x-pascal"},  // .P P file
    {503, "application/pkcs10"},  // .P10 P10 file
    {504, "application/pkcs12"},  // .P12 P12
    {505, "application/pkcs8"},  // .P8 P8 file
    {506, "application/x-java-pack200"},  // .PACK Pack
    {507, "application/vnd.apple.pages"},  // .PAGES Pages
    {508, "application/x-pak"},  // .PAK PAK file
    {513, "application/x-par2"},  // .PAR2 Par2
    {515, "text/x-pascal"},  // .PAS Pas File
    {518, "image/x-portable-bitmap"},  // .PBM PBM
    {523, "image/vnd.zbrush.pcx"},  // .PCX PCX file
    {526, "application/pdf"},  // .PDF PDF document
    {531, "application/x-x509-ca-cert"},  // .PEM Pem
    {535, "application/x-font-type1"},  // .PFB PFB
    {538, "application/pkcs12"},  // .PFX PFX file
    {539, "application/vnd.chess-pgn"},  // .PGN PGN file
    {542, "application/x-php"},  // .PHP PHP file
    {543, "application/x-php"},  // .PHP3 PHP3File
    {544, "application/x-php"},  // .PHP4 PHP4 file
    {554, "application/x-xar"},  // .PKG PKG file
    {556, "application/x-perl"},  // .PL PL file
    {560, "audio/x-scpls"},  // .PLS PLS
    {561, "application/x-perl"},  // .PM PM file
    {564, "image/png"},  // .PNG PNG image
    {567, "application/vnd.openxmlformats-officedocument.presentationml.slideshow"},  // .PPSX PPSX
    {568, "application/vnd.openxmlformats-officedocument.presentationml.presentation"},  // .PPTX PPTX
    {573, "application/postscript"},  // .PS PS File
    {575, "image/vnd.adobe.photoshop"},  // .PSD Photoshop PSD image
    {583, "application/vnd.ms-publisher"},  // .PUB Pub File
    {585, "text/x-python"},  // .PY PY file
    {587, "application/x-qw"},  // .QIF QIF file
    {591, "video/quicktime"},  // .QT QT file
    {592, "video/quicktime"},  // .QTVR QTVR
    {601, "application/ram"},  // .RAM RAM
    {603, "application/vnd.rar"},  // .RAR RAR archive
    {604, "image/x-cmu-raster"},  // .RAS RAS file
    {605, "application/x-ruby"},  // .RB RB file
    {614, "application/vnd.rn-realmedia"},  // .RM RM
    {616, "application/vnd.rn-realmedia"},  // .RMVB RMVB
    {619, "application/x-rpm"},  // .RPM RPM file
    {620, "text/rust"},  // .RS RS file
    {626, "text/x-rst"},  // .RST RST file
    {627, "application/rtf"},  // .RTF Rtf
    {631, "audio/x-s3m"},  // .S3M S3M
    {634, "text/x-sass"},  // .SASS SASS file
    {636, "application/x-spss-sav"},  // .SAV SAV file
    {643, "text/x-scala"},  // .SCALA SCALA file
    {644, "text/x-scheme"},  // .SCM SCM file
    {646, "text/x-scss"},  // .SCSS Scss
    {660, "application/x-shellscript"},  // .SH SH file
    {661, "application/x-shar"},  // .SHAR File
    {666, "application/pgp-signature"},  // .SIG SIG file
    {672, "video/vnd.radgamettools.smacker"},  // .SMK SMK
    {674, "application/x-sharedlib"},  // .SO SO File
    {681, "audio/x-speex+ogg"},  // .SPX SPX file
    {683, "application/sql"},  // .SQL SQL File
    {684, "application/x-subrip"},  // .SRT SRT
    {685, "application/sparql-results+xml"},  // .SRX SRX
    {688, "application/vnd.sun.xml.calc.template"},  // .STC STC
    {689, "application/vnd.sun.xml.draw.template"},  // .STD STD file
    {691, "application/vnd.sun.xml.impress.template"},  // .STI STI file
    {694, "audio/x-stm"},  // .STM STM file
    {698, "application/vnd.sun.xml.writer.template"},  // .STW STW file
    {704, "application/vnd.adobe.flash.movie"},  // .SWF SWF Flash
    {707, "application/x-ms-wim"},  // .SWM SWM file
    {708, "application/vnd.sun.xml.calc"},  // .SXC SXC
    {709, "application/vnd.sun.xml.draw"},  // .SXD SXD file
    {710, "application/vnd.sun.xml.writer.global"},  // .SXG SXG
    {711, "application/vnd.sun.xml.impress"},  // .SXI SXI
    {712, "application/vnd.sun.xml.math"},  // .SXM SXM
    {714, "application/vnd.sun.xml.writer"},  // .SXW SXW
    {715, "text/spreadsheet"},  // .SYLK Sylk
    {718, "application/x-tar"},  // .TAR tar archive
    {719, "application/x-tarz"},  // .TAZ TAZ
    {720, "application/x-bzip-compressed-tar"},  // .TB2 TB2 file
    {721, "application/x-bzip-compressed-tar"},  // .TBZ TBZ
    {722, "application/x-bzip-compressed-tar"},  // .TBZ2 TBZ2 file
    {725, "image/x-tga"},  // .TGA TGA
    {727, "application/x-compressed-tar"},  // .TGZ TGZ file
    {729, "image/tiff"},  // .TIF Tiff
    {730, "image/tiff"},  // .TIFF TIFF image
    {732, "application/x-lzma-compressed-tar"},  // .TLZ TLZ file
    {734, "application/x-bittorrent"},  // .TORRENT Torrent
    {737, "application/x-godot-scene"},  // .TSCN TSCN
    {738, "text/tab-separated-values"},  // .TSV Tsv
    {739, "font/collection"},  // .TTC TTC File
    {740, "font/ttf"},  // .TTF TrueType font
    {742, "text/plain"},  // .TXT Txt File
    {743, "application/x-xz-compressed-tar"},  // .TXZ TXZ
    {745, "application/x-zstd-compressed-tar"},  // .TZST TZST
    {746, "application/x-designer"},  // .UI UI File
    {753, "application/x-mswinurl"},  // .URL URL
    {759, "text/x-verilog"},  // .V V file
    {762, "application/x-n64-rom"},  // .V64 V64 file
    {768, "text/vbscript"},  // .VBS VBS File
    {773, "image/x-tga"},  // .VDA VDA
    {774, "application/x-vdi-disk"},  // .VDI VDI
    {780, "application/x-vmdk-disk"},  // .VMDK VMDK
    {783, "video/mpeg"},  // .VOB VOB
    {791, "application/vnd.visio"},  // .VSD VSD file
    {792, "application/vnd.ms-visio.drawing.main+xml"},  // .VSDX Vsdx
    {796, "application/vnd.visio"},  // .VST VST file
    {803, "application/x-doom-wad"},  // .WAD WAD file
    {804, "audio/x-wav"},  // .WAV WAV audio
    {805, "video/webm"},  // .WEBM Web M
    {808, "application/vnd.lotus-1-2-3"},  // .WK1 properties
    {809, "application/vnd.lotus-1-2-3"},  // .WK3 WK3
    {810, "application/vnd.lotus-1-2-3"},  // .WKS WKS
    {814, "audio/x-ms-wma"},  // .WMA WMA
    {816, "image/wmf"},  // .WMF WMF
    {817, "video/x-ms-wmv"},  // .WMV WMV
    {819, "application/vnd.ms-works"},  // .WPS WPS file
    {826, "application/x-xar"},  // .XAR Xar
    {828, "image/x-xcf"},  // .XCF XCF Handler Cpp
    {832, "application/vnd.ms-works"},  // .XLR XLR
    {833, "application/vnd.ms-excel"},  // .XLS XLS Header
    {834, "application/vnd.ms-excel.sheet.binary.macroEnabled.12"},  // .XLSB Property
    {835, "application/vnd.ms-excel.sheet.macroEnabled.12"},  // .XLSM XLSM
    {836, "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},  // .XLSX XLSX
    {837, "audio/x-xm"},  // .XM XM file
    {838, "audio/x-xmf"},  // .XMF XMF
    {839, "application/xml"},  // .XML XML
    {842, "application/vnd.ms-xpsdocument"},  // .XPS XPS
    {843, "application/xml"},  // .XSD XSD
    {845, "application/xslt+xml"},  // .XSL XSL
    {846, "application/xslt+xml"},  // .XSLT Xslt
    {848, "application/xspf+xml"},  // .XSPF XSPF file
    {853, "application/x-xz"},  // .XZ XZ archive
    {855, "application/x-yaml"},  // .YAML YAML file
    {856, "application/x-yaml"},  // .YML Yml
    {857, "application/zip"},  // .ZIP ZIP archive
    {860, "application/zstd"},  // .ZST Zstandard archive
    {861, "image/webp"},  // .WEBP WebP image
    {914, "application/x-openzim"},  // .ZIM ZIM (openZIM / Kiwix)
    {928, "application/x-hdf"},  // .HDF HDF4
    {929, "image/tiff"},  // .TIF BigTIFF
    {931, "model/gltf-binary"},  // .GLB glTF binary
    {932, "image/vnd.djvu"},  // .DJVU DjVu
    {951, "application/x-lz4"},  // .LZ4 LZ4 frame
    {957, "application/x-lzop"},  // .LZO lzop
    {962, "application/x-alz"},  // .ALZ ALZip
    {965, "application/vnd.squashfs"},  // .SQUASHFS SquashFS
    {966, "application/x-mame-chd"},  // .CHD MAME CHD
    {967, "application/x-vhdx-disk"},  // .VHDX VHDX
    {968, "application/x-vhd-disk"},  // .VHD VHD
    {969, "application/x-qemu-disk"},  // .QCOW2 QCOW2
    {970, "application/x-ms-wim"},  // .WIM WIM
    {973, "application/winhlp"},  // .HLP WinHelp
    {975, "application/vnd.amazon.mobi8-ebook"},  // .AZW3 Kindle AZW3
    {976, "application/x-zoo"},  // .ZOO ZOO
    {977, "application/x-ace"},  // .ACE ACE
    {978, "application/x-arj"},  // .ARJ ARJ
    {982, "image/x-dds"},  // .DDS DDS (DirectDraw Surface)
    {983, "image/ktx"},  // .KTX KTX1
    {984, "image/ktx2"},  // .KTX2 KTX2
    {985, "image/astc"},  // .ASTC ASTC
    {989, "image/x-portable-graymap"},  // .PGM PGM
    {990, "image/x-portable-pixmap"},  // .PPM PPM
    {992, "image/x-sgi"},  // .SGI SGI RGB
    {997, "video/vnd.radgamettools.bink"},  // .BIK Bink Video 1
    {998, "video/vnd.radgamettools.bink"},  // .BK2 Bink Video 2
    {1003, "image/x-sigma-x3f"},  // .X3F Sigma X3F
    {1004, "image/x-minolta-mrw"},  // .MRW Minolta MRW
    {1005, "image/x-fuji-raf"},  // .RAF Fujifilm RAF
    {1006, "application/vnd.iccprofile"},  // .ICC ICC profile
    {1008, "video/x-flic"},  // .FLI FLI (Autodesk Animator)
    {1009, "video/x-flic"},  // .FLC FLC (Autodesk Animator Pro)
    {1012, "audio/x-voc"},  // .VOC VOC (Creative Voice)
    {1013, "audio/x-dsf"},  // .DSF DSF (DSD)
    {1014, "audio/x-dff"},  // .DFF DFF (DSDIFF)
    {1015, "audio/vnd.rn-realaudio"},  // .RA RealAudio
    {1019, "audio/x-wavpack"},  // .WV WavPack
    {1020, "audio/x-tta"},  // .TTA TTA (True Audio)
    {1024, "audio/prs.sid"},  // .SID SID (C64)
    {1026, "application/x-shorten"},  // .SHN Shorten
    {1029, "audio/ac3"},  // .AC3 AC-3
    {1030, "audio/vnd.dts"},  // .DTS DTS
};

static_assert(std::is_sorted(std::begin(catalogue_mimes), std::end(catalogue_mimes),
                             [](const task_mime& a, const task_mime& b) { return a.task < b.task; }),
              "catalogue_mimes is in task order");

}  // namespace

const char* catalogue_mime(uint32_t task) {
    const auto* at = std::lower_bound(std::begin(catalogue_mimes), std::end(catalogue_mimes), task,
                                      [](const task_mime& e, uint32_t t) { return e.task < t; });
    return at != std::end(catalogue_mimes) && at->task == task ? at->mime : nullptr;
}
