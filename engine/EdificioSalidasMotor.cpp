// The engine's building as the results report and the element table read it.
#include "engine/Edificio.h"
#include "engine/EdificioSalidas.h"
#include "engine/Zona.h"
#include "engine/ZonalZone.h"

namespace motor {

namespace {

// Answers the EdificioSalidas questions straight from the fields of an Edificio held by reference,
// so later changes in the building show through. Indexed reads test the index against the vector's
// own size, because the counts come from separate fields, and give a neutral value outside it.
// Zones, nodes and elements go out as plain pointers, without passing ownership.
class VistaEdificio : public EdificioSalidas {
 public:
  explicit VistaEdificio(const Edificio& e) : e_(e) {}

  const std::string& Metodo() const override { return e_.metodo; }
  int NumeroPlantas() const override { return e_.numeroPlantas; }
  const std::string& NombrePlanta(int p) const override {
    return p >= 0 && p < static_cast<int>(e_.nombresPlanta.size()) ? e_.nombresPlanta[size_t(p)] : vacio_;
  }
  int NumeroZonas() const override { return e_.numeroEspacios; }
  int PlantaZona(int z) const override { return en(e_.plantaDeEspacio, z, -1); }
  bool EsMultiplicada(int z) const override { return en(e_.espacioMultiplicado, z, 0) != 0; }
  float Multiplicador(int z) const override { return en(e_.multiplicadorEspacio, z, 1.0f); }
  Zona* DameZona(int z) const override {
    return z >= 0 && z < static_cast<int>(e_.zonas.size()) ? e_.zonas[size_t(z)].get() : nullptr;
  }
  const ZonalZone* DameNodo(int z) const override {
    return z >= 0 && z < static_cast<int>(e_.zonasAire.size()) ? e_.zonasAire[size_t(z)].get() : nullptr;
  }
  int NumeroElementos() const override { return e_.numeroElementos; }
  Elemento* DameElemento(int i) const override {
    return i >= 0 && i < static_cast<int>(e_.elementos.size()) ? e_.elementos[size_t(i)] : nullptr;
  }
  bool EsSuelo(int i) const override { return en(e_.sueloElemento, i, static_cast<unsigned char>(0)) != 0; }

 private:
  // T is deduced from both the vector and the default, so the default must have the exact element
  // type: hence the cast of EsSuelo's 0.
  template <typename T>
  static T en(const std::vector<T>& v, int i, T porDefecto) {
    return i >= 0 && i < static_cast<int>(v.size()) ? v[size_t(i)] : porDefecto;
  }
  const Edificio& e_;
  // NombrePlanta returns a reference, so its empty answer has to live as long as the view; a local
  // string would dangle.
  const std::string vacio_;
};

}  // namespace

std::unique_ptr<EdificioSalidas> CreaEdificioSalidas(const Edificio& edificio) {
  return std::make_unique<VistaEdificio>(edificio);
}

}  // namespace motor
