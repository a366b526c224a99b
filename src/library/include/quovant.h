/* The face of libquovant. Every program is reached by its name and takes blocks of bytes; docs/library.md lists
 * them. All calls must come from one thread. */
#ifndef QUOVANT_H
#define QUOVANT_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct {
    void* data;
    size_t size;
} qv_argument;

/* 0: called (the outcome is in the blocks); -1: no such program; -2: a block is missing or too short. */
int qv_call(const char* name, const qv_argument* arguments, size_t count);

/* Discards the program's working storage; its next call starts afresh. */
void qv_cancel(const char* name);

/* The 4-byte value, in native order, that stands for this memory in a block's address field. */
uint32_t qv_address(void* data, size_t size);
void qv_release_address(uint32_t address);

#ifdef __cplusplus
}
#endif

#endif
