#include "model/RegistroClases.h"

#include "model/CompresorTornillo.h"
#include "model/Ejecucion.h"
#include "model/EntradaPresionEstatica.h"
#include "model/Motor.h"
#include "model/NodoBase.h"
#include "model/NodoExtremoInyeccion.h"
#include "model/NodoHibrido.h"
#include "model/NodoPerdidaPresion.h"
#include "model/NodoPulsoPresion.h"
#include "model/NodoSimple.h"
#include "model/RegistroControles.h"
#include "model/RegistroTurbo.h"
#include "model/RegistroVolumenes.h"
#include "model/Tubo.h"
#include "model/UnionADepositoBase.h"
#include "model/Valvula.h"

void RegistrarClasesModelo()
{
    RegistrarReglasNodoBase();
    RegistrarReglasUnionADeposito();
    RegistrarNodosSimples();
    RegistrarNodosPulsoPresion();
    RegistrarNodosPerdidaPresion();
    RegistrarNodosHibridos();
    RegistrarExtremosInyeccion();
    RegistrarEntradasPresionEstatica();
    RegistrarCompresoresTornillo();
    RegistrarTubos();
    RegistrarEjecucion();
    RegistrarVolumenes();
    RegistrarValvulas();
    RegistrarMotores();
    RegistrarControles();
    RegistrarTurbo();
}
