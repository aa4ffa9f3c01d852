/* Tarnwick: the pixel engine behind every filter, brush and mask.
 *
 * Every routine works on memory the caller owns and keeps nothing between calls
 * (T3D_Trans3D excepted, see its family header). Pixels are 32-bit values whose
 * bytes are, in memory order, blue, green, red, alpha; rows run from the top with
 * a stride of exactly width * 4 bytes.
 *
 * Conventions shared by all routines:
 *  - `progress` points at a percentage that the routine sets to 0 first and then,
 *    after outer iteration i of n, to (int)(float(100/n) * i); it never writes 100.
 *  - `abort` points at one byte; a routine that takes it stops after the row in
 *    progress once it is non-zero.
 *  - `selection` is a pixel array whose non-zero alpha marks selected pixels;
 *    `selectionOnly`'s low byte non-zero restricts the work to them.
 *  - A width, height or count of zero or less leaves every array untouched.
 *  - Routines that need a scratch block return TW_OUT_OF_MEMORY, without touching
 *    the caller's arrays, when it cannot be had.
 *
 * The routines are declared family by family in the headers included below, so
 * that this is the one header a caller includes. */
#ifndef TARNWICK_H
#define TARNWICK_H

#include <stdint.h>

#if defined(TARNWICK_BUILDING)
#define TW_API __attribute__((visibility("default")))
#else
#define TW_API
#endif

#ifdef __cplusplus
#define TW_EXTERN_C_BEGIN extern "C" {
#define TW_EXTERN_C_END }
#else
#define TW_EXTERN_C_BEGIN
#define TW_EXTERN_C_END
#endif

/* Result of a routine whose scratch block could not be allocated. */
#define TW_OUT_OF_MEMORY (-2147483647 - 1)

/* Family headers: each declares its routines inside TW_EXTERN_C_BEGIN/END. */
#include "tarnwick/tw_families.h"

#endif
