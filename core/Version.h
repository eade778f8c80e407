#pragma once
// The process-wide edition code: it selects logos, titles, report pages, checks,
// limit tables and the calculations that are run.

class Version {
 public:
  // Edition codes.
  enum : unsigned char {
    Tarvo = 0,                   // demand limitation
    Hovnar = 1,                  // demand and peak load
    Brimsel = 4,                 // certification (the value at creation)
    Duskarel = 7,                // frames and glazings variant
    CapacidadesAdicionales = 8,  // additional capacities
    Preprocesador = 9,
    SegundaMarca = 10,
  };

  // Created with code 4 on the first call; never null.
  static Version* DameInstancia();
  static void Libera();

  unsigned char DameVersion() const { return version_; }
  void PonVersion(unsigned char codigo) { version_ = codigo; }

  // True for the codes listed above.
  static bool EsCodigoValido(int codigo);

 private:
  Version() = default;
  unsigned char version_ = Brimsel;
};
