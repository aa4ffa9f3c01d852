/* Threads of the pixel library. Routines that split their picture into row
 * bands run them over the library's own worker threads; the result does not
 * depend on their number. */
#ifndef TARNWICK_THREADS_H
#define TARNWICK_THREADS_H

TW_EXTERN_C_BEGIN

/* Threads a routine may use from now on; 0 or less: one per processor core
 * (the default). */
TW_API void TW_SetThreadCount(int32_t count);

/* Threads a routine may use now. */
TW_API int32_t TW_GetThreadCount(void);

TW_EXTERN_C_END

#endif
