#pragma once
// What a test program starts. The program is a child subreaper: every process a test starts
// stays its descendant whatever it does (an orphan passes to the program, not to the system), so
// the program can count what is left. At the end of each test, whatever the test started and is
// still there (a stopped process counts) is ended and fails the test, named; at the end of the
// whole program, once the runs' guardian is let go, nothing it started may be left either.
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

struct stProcesoPrueba {
    pid_t pid = 0;
    // The state letter /proc gives ('T' stopped, 't' stopped by a tracer, ...).
    char estado = '\0';
    // Its command line, its arguments separated by blanks.
    std::string orden;
};

// Called once by the test program's main, before any test: makes the program a child subreaper
// and asks every test at its end, and the program at its end, that nothing it started is left.
void VigilarProcesos();

// How long a test's end waits for what the test started to end by itself (the run endings
// under way among it) before it ends them and fails the test.
constexpr int kEsperaProcesosMs = 20000;

// For the test under way alone: its end waits limiteMs instead (a test that leaves processes on
// purpose, to see them named, has nothing to wait for).
void EsperaProcesosDeEstaPrueba(int limiteMs);

// The processes this program started that have not ended (a zombie has; a stopped one has not),
// the program's runs' guardian aside (it lives as long as the program).
std::vector<stProcesoPrueba> ProcesosDeLaPrueba();

// Ends them all (each let go on, should it be stopped, and killed), looking again until none is
// left or limiteMs passed; gives those found at the first look.
std::vector<stProcesoPrueba> AcabarProcesosDeLaPrueba(int limiteMs = 5000);

// "pid (state) command line", one after another.
std::string Describir(const std::vector<stProcesoPrueba>& procesos);

} // namespace testsupport
