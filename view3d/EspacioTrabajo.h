#pragma once
// The work plane of the 3D editor: a rectangle centred on the origin under the level the
// user works at, with the transmissivity and reflectivity of its surface, saved with the
// project in its WORK-SPACE block. One for the whole run (DameInstancia). Its values live
// here; the drawing belongs to the 3D view, which hands its redraw in (PonDibujo) and is
// told by Actualiza whenever a value that it shows changes.
#include <functional>
#include <iosfwd>
#include <string>

class LeerBDL;

class EspacioTrabajo {
 public:
  EspacioTrabajo();

  static EspacioTrabajo& DameInstancia();

  float DameAnchura() const { return anchura; }
  float DameAltura() const { return altura; }
  float DameTransmitancia() const { return transmitancia; }
  float DameReflectancia() const { return reflectancia; }
  // Width and length: stored, and the plane redrawn, only when they change.
  void PonAnchura(float valor);
  void PonAltura(float valor);
  void PonTransmitancia(float valor) { transmitancia = valor; }
  void PonReflectancia(float valor) { reflectancia = valor; }
  void PonColor(unsigned int rgb);
  unsigned int DameColor() const { return color; }

  // The 3D view's redraw of the plane at its level and angle; none while no view is built in.
  void PonDibujo(std::function<void()> dibujo);
  void Actualiza();

  // The WORK-SPACE block ("Espacio de Trabajo"), numbers as "%14.7g".
  void Escribe(std::ostream& salida) const;
  // One WORK-SPACE block: WIDTH, HIGHT, Z and TRAN when present; the two names, or
  // "Diffuse" when absent. The reflectivity of a project is not read: it stays the run's.
  void Lee(LeerBDL& bloque);

  // Level of the plane when it does not follow the current floor; set directly.
  float Z = 0.0f;
  int estadoZ;
  std::string bulbTra = "Default.bulb";
  int estadoBulbTra = 0;
  std::string bulbRef = "Default.bulb";
  int estadoBulbRef = 0;
  int estadoAnchura = 0;
  int estadoAltura = 0;
  int estadoTransmitancia;
  int estadoReflectancia;

 private:
  float anchura = 60.0f;
  float altura = 60.0f;
  float transmitancia = 0.0f;
  float reflectancia = 0.7f;
  unsigned int color = 0x808000;
  std::function<void()> dibujo_;
};
