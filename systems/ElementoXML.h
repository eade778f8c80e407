#pragma once
// An object that writes its own element of the systems simulator's input under a
// parent element: equipment, terminal units, hot-water demands, energy carriers. What
// the flag means is the class's own (a name prefix, the site's pair of values). The
// systems find it behind a catalogue member with dynamic_cast.
namespace pugi {
class xml_node;
}

class ElementoXML {
 public:
  virtual ~ElementoXML() = default;
  virtual void EscribeXMLElemento(pugi::xml_node& padre, bool indicador) = 0;
};
