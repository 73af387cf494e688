/* libmorvi: identify the format of a file or of bytes in memory, decode what can be decoded of
 * it and find the geotags it holds, as the morvi program does.
 *
 * Every function is safe to call from many threads at once. Nothing here prints, exits, aborts,
 * installs a signal handler or changes any other process-wide state. Texts the library returns
 * are newly allocated and released with morvi_free; texts inside result records (extensions,
 * names, kinds) are the library's own and stay valid for the life of the process.
 */
#ifndef MORVI_H
#define MORVI_H

#include <stddef.h>
#include <stdint.h>

#if defined(MORVI_BUILDING_LIBRARY) && defined(__GNUC__)
#define MORVI_API __attribute__((visibility("default")))
#else
#define MORVI_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Stable API ------------------------------------------------------------------------- */

#define MORVI_VERSION_MAJOR 1
#define MORVI_VERSION_MINOR 1
#define MORVI_VERSION_PATCH 0

/* Results. The analysis of a file gives MORVI_IDENTIFIED, MORVI_UNREADABLE or MORVI_UNKNOWN,
 * as the program's exit statuses do; the negative values say that the call itself failed. */
#define MORVI_IDENTIFIED 0
#define MORVI_UNREADABLE 2
#define MORVI_UNKNOWN 3
#define MORVI_EINVAL (-1)  /* a null pointer where one is not allowed, or an unknown flag */
#define MORVI_ENOMEM (-2)  /* memory ran out */

/* Flags of the report functions. */
#define MORVI_NO_GEOTAGS 1u /* identify and decode only: no geotag search, no "geotags" member */

/* What a report call found. */
typedef struct morvi_result {
    int status;        /* one of the results above */
    int system_error;  /* the errno that made a file unreadable, else 0 */
} morvi_result;

/* One catalogue format. */
typedef struct morvi_format {
    uint32_t task;      /* the catalogue's task number */
    const char* ext;    /* the extension with its dot, such as ".JPG" */
    const char* name;   /* the display name, such as "JPEG image" */
    const char* kind;   /* "binary", "text" or "unknown" */
    int big_endian;     /* 1 when the header fields are big-endian */
    int layout_count;   /* header fields decoded for the format; 0 when none */
    int has_magic;      /* 1 when the format has a signature */
} morvi_format;

/* What identification chose. */
typedef struct morvi_identification {
    int identified;             /* 1 when a format was chosen, else 0 and the texts are NULL */
    uint32_t task;
    const char* ext;
    const char* name;
    const char* kind;           /* "binary", "text" or "unknown" */
    const char* identified_by;  /* "magic" or "extension" */
    int candidate_count;        /* other formats whose signature matched too */
    uint32_t magic_offset;      /* the chosen format's signature, when magic_len is not 0 */
    uint32_t magic_len;
    unsigned char magic[40];
} morvi_identification;

/* "1.1.0". */
MORVI_API const char* morvi_version(void);

/* The text of a result or error value, such as "out of memory"; never NULL. */
MORVI_API const char* morvi_result_text(int status);

/* The catalogue: morvi_format_count formats, fetched by index from 0. morvi_format_at returns
 * 0, or -1 (leaving *format as it was) for an index outside the catalogue or a NULL format. */
MORVI_API int morvi_format_count(void);
MORVI_API int morvi_format_at(int index, morvi_format* format);

/* The report of the file at path, as the one line of JSON (without its line feed) that
 * `morvi --json` prints for it, geotags included unless flags hold MORVI_NO_GEOTAGS. An
 * unreadable file or one of unknown format still has its report. Returns the newly allocated
 * text, or NULL when the call fails; result (may be NULL) receives the status. */
MORVI_API char* morvi_report_path(const char* path, unsigned flags, morvi_result* result);

/* The same for size bytes in memory. name (may be NULL) only gives the extension and the
 * report's "file" member; identification and every geotag search work on the bytes
 * themselves, with the same limits as for a file (its first 64 KiB are identified, its first
 * 64 MiB searched). data may be NULL when size is 0. */
MORVI_API char* morvi_report_buffer(const void* data, size_t size, const char* name,
                                    unsigned flags, morvi_result* result);

/* Identification alone, into *result: no allocation and no search, the fastest path. Only the
 * first 65536 bytes count. Returns MORVI_IDENTIFIED, MORVI_UNKNOWN or MORVI_EINVAL. */
MORVI_API int morvi_identify_buffer(const void* data, size_t size, const char* name,
                                    morvi_identification* result);

/* Releases a text the library returned; NULL is allowed. */
MORVI_API void morvi_free(void* text);

#ifdef __cplusplus
}
#endif

#endif /* MORVI_H */
