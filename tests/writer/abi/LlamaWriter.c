/* Loads libWriter.so with dlopen and calls its exports by name, as an outside program
   does. Arguments: the library's path, then one call per argument, its fields separated
   by '|': "_escribir|4", "_escribirCodigoFichero|file|CTE", "_dameCodigo|file",
   "_verificarCodigoMeteo|locality|climate|0", and "locale|name" to set the numeric
   locale. Each call prints "<name> -> <result>" on its own line. */
#include <dlfcn.h>
#include <locale.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef int (*Tipo)(unsigned char);
typedef int (*Texto)(const char*);
typedef int (*DosTextos)(const char*, const char*);
typedef int (*DameCodigo)(char*, int, const char*);
typedef int (*Verifica)(const char*, const char*, unsigned char);

static void* simbolo(void* lib, const char* nombre) {
  void* s = dlsym(lib, nombre);
  if (!s) {
    printf("%s: no exportada\n", nombre);
    exit(2);
  }
  return s;
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!lib) {
    printf("dlopen: %s\n", dlerror());
    return 2;
  }
  for (int i = 2; i < argc; ++i) {
    char* campos[4] = {0, 0, 0, 0};
    int n = 0;
    for (char* p = argv[i]; n < 4;) {
      campos[n++] = p;
      char* barra = strchr(p, '|');
      if (!barra) break;
      *barra = '\0';
      p = barra + 1;
    }
    const char* f = campos[0];
    int r = 0;
    if (strcmp(f, "locale") == 0) {
      r = setlocale(LC_NUMERIC, campos[1]) != NULL;
    } else if (strcmp(f, "_escribir") == 0 || strcmp(f, "_comparar") == 0 || strcmp(f, "_crearCodigoMeteo") == 0) {
      r = ((Tipo)simbolo(lib, f))((unsigned char)atoi(campos[1]));
    } else if (strcmp(f, "_escribirCodigo") == 0 || strcmp(f, "_compararCodigoPDF") == 0) {
      r = ((Texto)simbolo(lib, f))(campos[1]);
    } else if (strcmp(f, "_escribirCodigoFichero") == 0) {
      r = ((DosTextos)simbolo(lib, f))(campos[1], campos[2]);
    } else if (strcmp(f, "_dameCodigo") == 0) {
      DameCodigo dame = (DameCodigo)simbolo(lib, f);
      const int largo = dame(NULL, 0, campos[1]);
      char* codigo = malloc((size_t)largo + 1);
      r = dame(codigo, largo + 1, campos[1]);
      printf("%s -> [%s]\n", f, codigo);
      free(codigo);
      continue;
    } else if (strcmp(f, "_verificarCodigoMeteo") == 0) {
      r = ((Verifica)simbolo(lib, f))(campos[1], campos[2], (unsigned char)atoi(campos[3]));
    } else {
      printf("%s: llamada desconocida\n", f);
      return 2;
    }
    printf("%s -> %d\n", f, r);
    fflush(stdout);
  }
  dlclose(lib);
  return 0;
}
