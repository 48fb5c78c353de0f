#pragma once
// How every line of the case check names the element it speaks of: as the user finds it on the
// desk. The element's kind says its name and the number its symbol shows (TObjeto::
// FilasLimitadas: "Duct number", "Compressor number" and its own number); an element not
// numbered yet, which shows 0 like every other, is told apart by the number the desk's
// numbering would give it: Edit > Numerate for nodes, plenums and pipes, the engine's Numerate
// for its cylinders, else its place among the elements of its kind.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>

struct stRecogidaCaso;
class TObjeto;

class TNombresElementos {
public:
    TNombresElementos() = default;
    // The numbers the desk's numbering would give, from the network as gathered (panel order).
    explicit TNombresElementos(const stRecogidaCaso& recogida);

    // "Duct number 3", "The engine", "Valve number 0 (not numbered yet: Edit > Numerate gives it
    // number 5)". Where Edit > Numerate asks whether to include the elements already numbered
    // and the answer changes the number, both: "... gives it number 5, or 2 if the objects
    // already numbered are included)".
    std::string Nombre(TObjeto& o) const;
    // The number the element has, or for one not numbered yet (0) the number the numbering would
    // give it keeping the numbers given; 0 when no numbering gives it one (a compressor's or a
    // turbine's own number).
    std::int32_t NumeroPrevisto(const TObjeto& o) const;

private:
    // Per element not numbered yet: the number its numbering gives it, keeping the numbers given
    // (Edit > Numerate answered No, or not asking), the one it gives numbering everything again
    // (answered Yes, or not asking), and whether the engine's numbering gives them.
    struct stPrevisto {
        std::int32_t Numero;
        std::int32_t NumeroTodos;
        bool DelMotor;
    };
    static std::string NumerosDelMenu(const stPrevisto& previsto);
    std::unordered_map<const TObjeto*, stPrevisto> previstos_;
    // The elements whose kind names them by a number of their own.
    std::unordered_set<const TObjeto*> propios_;
    mutable std::unordered_map<const TObjeto*, std::string> nombres_;
};
