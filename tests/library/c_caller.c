/* Uses the library as a C program would, knowing nothing but its one header. */
#include <quovant.h>

/* Returns from the function that uses it, so it fits only where an int that is not 0 means
   failure. */
#define CHECK(condition) \
    if (!(condition)) return __LINE__

static int parses_a_picture(void) {
    unsigned char block[76] = "\0.\0$ 9(5)V99 ";
    qv_argument whole = {block, sizeof block};
    qv_argument short_block = {block, sizeof block - 1};

    CHECK(qv_call("PicParse", &whole, 1) == 0);
    /* Byte 40 is 7 for the seven digits of 9(5)V99: five before the V and two after it. */
    CHECK(block[37] == 0 && block[40] == 7 && block[41] == 0 && block[44] == 0xA6 && block[45] == 0x93);
    /* A block one byte short gives -2, as does no block at all; an unknown name gives -1. */
    CHECK(qv_call("picparse", &short_block, 1) == -2);
    CHECK(qv_call("picparse", NULL, 0) == -2);
    CHECK(qv_call("no-such-program", &whole, 1) == -1);
    qv_cancel("picparse");
    qv_cancel("no-such-program");
    return 0;
}

static int keeps_a_heap(void) {
    uint16_t id = 0;
    uint32_t offset = 1;
    uint32_t length = 2;
    char data[3] = "ab";
    char status[2];
    qv_argument open[] = {{&id, 2}, {status, 2}};
    /* The arguments hold addresses, so each later call sees the id, offset and length as they are
       by then. */
    qv_argument transfer[] = {{&id, 2}, {&offset, 4}, {&length, 4}, {data, 3}, {status, 2}};

    CHECK(qv_call("CBL_OPEN_VFILE", open, 2) == 0 && id != 0 && status[0] == '0');
    CHECK(qv_call("CBL_WRITE_VFILE", transfer, 4) == 0);
    offset = 0;
    length = 3;
    CHECK(qv_call("CBL_READ_VFILE", transfer, 5) == 0 && status[0] == '0');
    /* The write began at offset 1, so byte 0 was never written and reads as 0. */
    CHECK(data[0] == 0 && data[1] == 'a' && data[2] == 'b');
    CHECK(qv_call("CBL_CLOSE_VFILE", open, 1) == 0);
    /* The call itself succeeds on a closed heap; the failure is in the status. */
    CHECK(qv_call("CBL_READ_VFILE", transfer, 5) == 0 && status[0] != '0');
    length = 4;
    /* data has three bytes, so a length of 4 is refused. */
    CHECK(qv_call("CBL_READ_VFILE", transfer, 5) == -2);
    return 0;
}

static int never_reuses_an_address(void) {
    char memory[4];
    const uint32_t first = qv_address(memory, sizeof memory);
    qv_release_address(first);
    CHECK(first != 0 && qv_address(memory, sizeof memory) != first);
    return 0;
}

/* The exit status is the line of the check that failed. */
int main(void) {
    int failed_line = parses_a_picture();
    if (!failed_line) failed_line = keeps_a_heap();
    if (!failed_line) failed_line = never_reuses_an_address();
    return failed_line;
}
