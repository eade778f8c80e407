#pragma once
// Child programs: started directly (no shell), with their arguments one by one, in a
// chosen working folder; the caller either waits for the exit code or lets the child
// run on its own.
#include <string>
#include <vector>

namespace procesos {

// What EjecutaYEspera gives when the program could not be started at all.
constexpr int kNoArranca = -1;

// Runs programa with argv = {programa, argumentos...} in the folder directorio (the
// caller's own folder when empty) and waits for it. The child's exit code; 128 + the
// signal's number when a signal ended it; kNoArranca when it could not start. The
// caller's current folder is never changed. While it waits, SIGTERM, SIGINT, SIGHUP or
// SIGQUIT (those left to their default) end the child, wait for it and then end this
// process; a process killed outright takes the child with it (SIGTERM on its death).
// The child gets this process's environment with the "NAME=value" entries of entorno
// added, each replacing a variable of that name.
int EjecutaYEspera(const std::string& programa, const std::vector<std::string>& argumentos,
                   const std::string& directorio = "", const std::vector<std::string>& entorno = {});

// Takes over SIGTERM, SIGINT, SIGHUP and SIGQUIT (those left to their default): the
// children being waited for are ended and waited for, the outputs being written removed
// (ficheros::SalidaAtomica), and the signal then ends this process as it would have.
void PreparaSenales();
// The same, but the process then says mensaje on standard error and exits with codigo:
// a program stopped on purpose ends as a failed run, not as one killed.
void TerminaAlRecibirSenal(int codigo, const std::string& mensaje);
// The run has ended and hands its results over: from here the signals taken over are
// ignored, so a stop that comes now neither cuts the hand-over short nor fails a run
// that ended. Nothing may be run and waited for afterwards.
void IgnoraSenalesDeParada();

// EjecutaYEspera with the child's standard error written into the file errores (made
// afresh) and then copied onto this process's standard error, so the caller can show
// what the child said.
int EjecutaYEsperaErrores(const std::string& programa, const std::vector<std::string>& argumentos,
                          const std::string& directorio, const std::vector<std::string>& entorno,
                          const std::string& errores);

// The largest peak resident memory (KiB) of the children EjecutaYEspera waited for since
// the last call (0 when none): what a step that runs programs needed besides this one.
long PicoHijosKiB();

// CPU time (user and system, seconds) of this process (RUSAGE_SELF) or of the children
// it waited for (RUSAGE_CHILDREN).
double CpuSegundos(int quien);
// This process's peak resident memory (KiB); with reinicia, the count starts again from
// what it holds now, for the next call.
long PicoPropioKiB(bool reinicia);

// The program of that name in a folder of PATH that may be run; empty when none.
std::string BuscaEnPath(const std::string& programa);

// Starts programa with argv = {programa, argumentos...} and returns at once; the child
// runs detached from this process, which never has to wait for it. False when the
// program could not be started.
bool Lanza(const std::string& programa, const std::vector<std::string>& argumentos);

// Lanza, but waits up to milisegundos for the program's answer: its exit code when it
// ended in that time (128 + the signal's number when a signal ended it), 0 when it is
// still running (it goes on on its own), kNoArranca when it could not be started.
int LanzaYEsperaUnRato(const std::string& programa, const std::vector<std::string>& argumentos,
                       int milisegundos);

}  // namespace procesos
