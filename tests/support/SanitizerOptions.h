#pragma once

// What every test program of the sanitizer build sets for its leak checker.
//
// intercept_tls_get_addr=0: to find the thread-local blocks of libraries loaded at run time (the
// GL driver's), the sanitizer guesses glibc's layout from the block's address; a block that lands
// 16 bytes into a page is taken for glibc 2.19's, whose header it then reads, and today's glibc
// has none. The range it reads there is junk, and the leak checker's tracer crashed on it at the
// program's end ("Tracer caught signal 11") after every test had passed, in about one run in
// twenty of a GL test. Those blocks are ordinary heap blocks held by glibc's thread vector, so
// the leak checker still reaches them, and what they point to, without the guess.
#define FISHING_TEST_SANITIZER_OPTIONS "intercept_tls_get_addr=0"
