#include "model/RegistroClases.h"

#include "model/Ejecucion.h"
#include "model/Motor.h"
#include "model/NodoBase.h"
#include "model/NodoSimple.h"
#include "model/RegistroControles.h"
#include "model/RegistroVolumenes.h"
#include "model/Tubo.h"
#include "model/UnionADepositoBase.h"
#include "model/Valvula.h"

void RegistrarClasesModelo()
{
    RegistrarReglasNodoBase();
    RegistrarReglasUnionADeposito();
    RegistrarNodosSimples();
    RegistrarTubos();
    RegistrarEjecucion();
    RegistrarVolumenes();
    RegistrarValvulas();
    RegistrarMotores();
    RegistrarControles();
}
