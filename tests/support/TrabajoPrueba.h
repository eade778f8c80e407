#pragma once
// Included into every test source by the build. ctest runs each test case in its own
// process, several at once, so every process gets its own scratch directory:
// <test binary dir>/work/<suite>-<pid>. Tests use SUITE_TEST_WORK as a path.
const char* suite_directorio_trabajo();
#define SUITE_TEST_WORK suite_directorio_trabajo()
