#pragma once
// TNodoBase: an element that can stand at the end of a pipe. The node keeps the pipes that end
// at it, in the order they were attached, up to MaxTubos that each node kind fixes. Which end
// of a pipe a node is follows from the pipe. Nodes size themselves with K = 35 and use the
// desk's node pop-up menu unless their kind says otherwise.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Objeto.h"

class TNumerador;
class TTubo;

class TNodoBase : public TObjeto {
public:
    // A new node of type code tipo centred at (x, y), without pipes. MaxTubos is set by the
    // node kind; the kind's constructor draws the node once it is complete.
    TNodoBase(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo);
    // A node read from the project stream: the element section, then this level's section.
    // Pipes attach themselves afterwards, as they are read.
    TNodoBase(TDesk* desk, platform::Stream& stream, std::int16_t tipo);
    // On a live desk a node other than an undefined node (24) leaves its pipes on new
    // undefined nodes; otherwise it destroys them.
    ~TNodoBase() override;

    std::int32_t MaxTubos = 0;

    static constexpr int kNombreClase = 7000;

    void CalcularTamano() override;
    void CrearMenuContextual() override;
    // Frame and icon, number, selection handles.
    void Recolocar() override;
    void Guardar(platform::Stream& stream) override;
    // A node hidden by the drop that moved its pipes away goes when its drag ends.
    bool RetirarTrasArrastre() const override { return !Visible(); }
    void ObjetosReferidos(std::vector<const TObjeto*>& referidos) const override;

    // The node's boundary code in the solver case file.
    virtual std::int32_t ObtenerCodigoContorno() = 0;
    // The node's step of the numbering walk: a branch or reservoir end reached by the walk
    // only queues itself; otherwise the node takes a number and numbers its unnumbered pipes
    // of the pass (exhaust side first, then intake).
    virtual void Numerar(TNumerador& numerador);

    // Attaches a pipe; beyond MaxTubos reports message 7001, attaches nothing and gives false.
    // Called only by the pipe when it takes the node as an end.
    bool AgregarTubo(TTubo* tubo);
    // Removes the first entry of the pipe, if any.
    void QuitarTubo(TTubo* tubo);
    bool EstaCompleto() const;
    std::int32_t ContarTubos() const;
    // The pipe at a 0-based position; a position not below the count reports message 7003
    // and gives nullptr.
    TTubo* ObtenerTubo(std::int32_t posicion) const;
    std::int32_t ContarTubosSinNumerar() const;
    const std::vector<TTubo*>& Tubos() const { return tubos_; }
    // Moves every pipe onto destino (last first); a full destino refuses each pipe.
    void TransferirTubos(TNodoBase* destino);
    // Gives every pipe its own new undefined node at (5n + 5, 5n + 5) from this node's centre
    // and leaves this node without pipes. The caller redraws the desk.
    void DesacoplarTubos();

protected:
    // Takes the size of the current zoom, keeping its centre.
    void TomarTamano();
    // Destroys the pipes from the last position down to position desde.
    void DestruirTubosDesde(std::int32_t desde);
    // A boundary code made of a prefix and the node's ordinal among the desk's elements of its
    // type code, plus suma, in the number format formato; the text read as an integer.
    std::int32_t CodigoConOrdinal(const std::string& prefijo, std::int32_t suma = 0,
                                  const char* formato = "0") const;
    // The same code for the number given in place of the ordinal plus suma.
    static std::int32_t CodigoDeOrdinal(const std::string& prefijo, std::int32_t ordinal, const char* formato = "0");

private:
    std::vector<TTubo*> tubos_;
};

// The drop of one node on another (a new pipe, or a free pipe end connected).
void RegistrarReglasNodoBase();
