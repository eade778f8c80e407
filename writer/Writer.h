/* The C entry points of libWriter.so, for programs outside the suite. A text argument
   is a NUL-ended 8-bit string (a null pointer stands for an empty text); the results
   are 1 or 0. The host calls one export at a time: each one reads config.ini of the
   host program's folder afresh and makes that folder the current directory. */
#ifndef WRITER_WRITER_H
#define WRITER_WRITER_H

#ifdef __cplusplus
extern "C" {
#endif

#define WRITER_EXPORTA __attribute__((visibility("default")))

/* Library code of an edition's installed files: 0 demand limitation, 4 certification,
   2 the regional list. */
WRITER_EXPORTA int _escribir(unsigned char tipo);
WRITER_EXPORTA int _comparar(unsigned char tipo);
/* Code of the report <documents>/<informe>.PDF, kept in <informe>.clc beside it. */
WRITER_EXPORTA int _escribirCodigo(const char* informe);
WRITER_EXPORTA int _compararCodigoPDF(const char* informe);
/* Appends the "$CODE = " stamp of a program tag ("CTE", "Vosk", "DUSKAREL", "Hvn"). */
WRITER_EXPORTA int _escribirCodigoFichero(const char* fichero, const char* programa);
/* The stamp's code text of a file: copied into resultado (at most capacidad - 1
   characters and a NUL); returns the code's length, so a call with capacidad 0 asks for
   the room needed. */
WRITER_EXPORTA int _dameCodigo(char* resultado, int capacidad, const char* fichero);
/* Climate-code files: variant 0 "METEOCOD", 2 "METEOCODKWELT". */
WRITER_EXPORTA int _crearCodigoMeteo(unsigned char variante);
WRITER_EXPORTA int _verificarCodigoMeteo(const char* localidad, const char* ficheroClima, unsigned char variante);

#ifdef __cplusplus
}
#endif

#endif
