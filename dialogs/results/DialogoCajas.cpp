/*
 * Builds a dialog of check boxes from a description that groups variables under a request. Each
 * box is bound to the flag of element 0 and then, as further data, to the same flag of the other
 * elements, so one box serves several objects. The constructor also keeps the flag pointers in
 * grupos_, which EscribirDatos uses to switch off requests left without a variable. The flags
 * belong to the caller and must outlive the dialog. MostrarDialogoDatos runs a dialog and
 * repositions the objects if it was accepted.
 */
#include "dialogs/results/DialogoCajas.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Objeto.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
// More boxes than this stand in two columns, the first half on the left.
constexpr std::size_t kCajasPorColumna = 16;

// Each inner vector is one variable with a flag per element, so elemento must be below the length
// of all of them. An empty list gives false.
bool AlgunaActiva(const std::vector<std::vector<bool*>>& variables, std::size_t elemento)
{
    return std::any_of(variables.begin(), variables.end(),
                       [elemento](const std::vector<bool*>& v) { return *v[elemento]; });
}
} // namespace

// The heading panel of a group of variable boxes: a lowered bevel around its caption.
QLabel* NuevoPanel(const std::string& nombre, int mensaje, QWidget* padre)
{
    auto* panel = new QLabel(ToQ(LoadStr(mensaje)), padre);
    panel->setObjectName(QString::fromStdString(nombre));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAlignment(Qt::AlignCenter);
    return panel;
}

TfrmDialogoCajas::TfrmDialogoCajas(const stDialogoCajas& dialogo, bool* aceptado, QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent), apagar_(dialogo.Apagar)
{
    setWindowTitle(ToQ(dialogo.Titulo));
    auto* contenido = new QWidget(this);
    auto* capas = new QVBoxLayout(contenido);
    capas->setContentsMargins(0, 0, 0, 0);
    for (const stGrupoEnlazado& g : dialogo.Grupos) {
        const std::size_t elementos = g.Solicitud.Datos.size();
        auto* solicitud = new TAdvCheckBox(contenido);
        solicitud->setObjectName(QString::fromStdString(g.Solicitud.Nombre));
        capas->addWidget(solicitud);
        // Element 0 is the box's main variable, so a group needs at least one request flag.
        solicitud->AddData(g.Solicitud.Datos[0], LoadStr(g.Solicitud.Etiqueta));
        cajas_.push_back(solicitud);
        if (!g.Panel.empty())
            capas->addWidget(NuevoPanel(g.Panel, 4220, contenido));

        std::vector<QGridLayout*> marcos;
        // A group without variables gets no frames, which would otherwise stand empty.
        for (const auto& [nombre, titulo] : g.Variables.empty() ? decltype(g.Marcos){} : g.Marcos) {
            auto* marco = new QGroupBox(titulo ? ToQ(LoadStr(titulo)) : QString(), contenido);
            marco->setObjectName(nombre);
            marcos.push_back(new QGridLayout(marco));
            capas->addWidget(marco);
        }
        // An odd count puts the extra box on the left: 17 variables give 9 per column, so index 8
        // ends the left column and index 9 starts the right one. Up to 16 stay in one column.
        const std::size_t porColumna =
            g.Variables.size() > kCajasPorColumna ? (g.Variables.size() + 1) / 2 : g.Variables.size();
        stGrupo grupo;
        grupo.Solicitudes = g.Solicitud.Datos;
        std::vector<TAdvCheckBox*> variables;
        for (std::size_t i = 0; i < g.Variables.size(); ++i) {
            const stCajaEnlazada& v = g.Variables[i];
            QGridLayout* marco = marcos[static_cast<std::size_t>(v.Marco)];
            auto* caja = new TAdvCheckBox(marco->parentWidget());
            caja->setObjectName(QString::fromStdString(v.Nombre));
            // In one column each frame counts its own rows, so a variable goes below those already
            // in its frame. In two columns the place comes from the index in the whole group.
            if (porColumna == g.Variables.size())
                marco->addWidget(caja, marco->count(), 0);
            else
                marco->addWidget(caja, static_cast<int>(i % porColumna), static_cast<int>(i / porColumna));
            caja->AddData(v.Datos[0], LoadStr(v.Etiqueta));
            solicitud->AddSubCheckBox(caja);
            variables.push_back(caja);
            cajas_.push_back(caja);
            grupo.Variables.push_back(v.Datos);
        }
        // The other elements, each with its request flag and its variables.
        for (std::size_t e = 1; e < elementos; ++e) {
            // Requests and variables are added in the same element order, so position e means the
            // same object in every box of the group.
            solicitud->AddSubData(g.Solicitud.Datos[e]);
            for (std::size_t i = 0; i < variables.size(); ++i)
                variables[i]->AddSubData(g.Variables[i].Datos[e]);
        }
        // Only the request box is registered; the variable boxes hang from it through
        // AddSubCheckBox.
        ComprometerAlAceptar(solicitud);
        grupos_.push_back(std::move(grupo));
    }
    Disponer(contenido);
}

TAdvCheckBox* TfrmDialogoCajas::Caja(const std::string& nombre) const
{
    for (TAdvCheckBox* c : cajas_)
        if (c->objectName().toStdString() == nombre)
            return c;
    return nullptr;
}

// Element by element, each request left without a variable is switched off.
void TfrmDialogoCajas::EscribirDatos()
{
    if (!apagar_)
        return;
    // The number of elements is read from the first group, so the other groups must have at least
    // as many flags.
    const std::size_t elementos = grupos_.empty() ? 0 : grupos_.front().Solicitudes.size();
    for (std::size_t e = 0; e < elementos; ++e)
        for (const stGrupo& g : grupos_)
            if (*g.Solicitudes[e] && !AlgunaActiva(g.Variables, e))
                *g.Solicitudes[e] = false;
}

// The flag is taken by reference because it is read after the modal loop ends. It must be the same
// variable the dialog was built with, or the result would not reflect the user's answer.
bool MostrarDialogoDatos(QDialog* dialogo, const std::vector<TObjeto*>& recolocar, const bool& aceptado)
{
    Ui().ShowModal(dialogo);
    if (aceptado)
        for (TObjeto* o : recolocar)
            o->Recolocar();
    return aceptado;
}
