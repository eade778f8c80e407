/*
 * Turns the engine's FinEjecucion exception into test expectations, using a flag to tell a caught
 * end of run from a statement that simply returned.
 */
#pragma once
// Runs a statement that must end the engine's run, and checks the exit code and
// the message (UTF-8 here; the engine carries Windows-1252 bytes).
#include <gtest/gtest.h>

#include <string>

#include "core/Texto1252.h"
#include "engine/Global2.h"

// The expected text may be any part of the message, so a caller can leave out a varying path.
// Other exception types pass through. A comma in the statement must sit inside parentheses, or the
// preprocessor splits the argument there.
#define EXPECT_TERMINA(sentencia, codigoEsperado, textoEsperado)                           \
  do {                                                                                    \
    bool termino_ = false;                                                                \
    try {                                                                                 \
      sentencia;                                                                          \
    } catch (const motor::FinEjecucion& fin_) {                                           \
      termino_ = true;                                                                    \
      EXPECT_EQ(fin_.codigo, codigoEsperado);                                             \
      EXPECT_NE(fin_.mensaje.find(texto1252::desdeUtf8(textoEsperado)), std::string::npos) \
          << texto1252::aUtf8(fin_.mensaje);                                              \
    }                                                                                     \
    EXPECT_TRUE(termino_) << "the run did not end";                                       \
  } while (0)
