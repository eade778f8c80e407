#pragma once
// Set by the main program in the environment of the engine it starts: the message of a
// stop with exit code 3 then goes only into the engine's error report, which the program
// shows with the project's element named, instead of once more on standard error.
namespace mensajesmotor {

inline constexpr const char* kVariable = "ZEMBRA_MENSAJES_AL_PROGRAMA";
inline constexpr const char* kEntrada = "ZEMBRA_MENSAJES_AL_PROGRAMA=1";

}  // namespace mensajesmotor
