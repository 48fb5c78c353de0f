/*
 * Edits one bool, or several at once, through a check box and writes the choice back on request.
 * Loading the main variable sets the box, and each further variable is compared with it until the
 * first difference grays the box and clears ValorComun. A later change of state sets that flag
 * again, and RecoverData writes only while it is set. The same state decides whether the dependent
 * boxes are enabled.
 */
#include "widgets/AdvCheckBox.h"

#include <cstring>

#include "platform/Text.h"

namespace {
std::uint8_t Byte(const bool* b)
{
    // The stored byte is copied out instead of being read as a bool, so a value other than 0 or 1
    // is compared as it stands.
    std::uint8_t v;
    std::memcpy(&v, b, 1);
    return v;
}
} // namespace

TAdvCheckBox::TAdvCheckBox(QWidget* parent) : QCheckBox(parent)
{
    connect(this, &QCheckBox::stateChanged, this, [this] { Click(); });
}

void TAdvCheckBox::nextCheckState()
{
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void TAdvCheckBox::Click()
{
    if (OnClick)
        OnClick();
    ValorComun = true;
    HabilitarDependientes(checkState() != Qt::Unchecked);
}

void TAdvCheckBox::HabilitarDependientes(bool habilitar)
{
    for (const QPointer<TAdvCheckBox>& caja : SubCheckBoxes)
        if (caja)
            caja->setEnabled(habilitar);
}

void TAdvCheckBox::AddData(bool* dato, const std::string& caption)
{
    Dato = dato;
    SubDatos.clear();
    setCheckState(Byte(dato) != 0 ? Qt::Checked : Qt::Unchecked);
    if (!caption.empty())
        setText(platform::ToQ(caption));
    // Qt signals only a real change of state, so when the box already showed this value Click has
    // not run, and its work is repeated here.
    ValorComun = true;
    HabilitarDependientes(checkState() == Qt::Checked);
}

void TAdvCheckBox::AddSubData(bool* dato)
{
    if (!Dato)
        AddData(dato, {});
    SubDatos.push_back(dato);
    if (ValorComun && Byte(dato) != Byte(Dato)) {
        // Graying the box runs Click, which sets ValorComun, so the flag is cleared afterwards. In
        // the other order RecoverData would take the grayed box for unchecked and write false to
        // every variable.
        setCheckState(Qt::PartiallyChecked);
        ValorComun = false;
    }
}

// A grayed master enables its dependents, as a click leaving it grayed would.
void TAdvCheckBox::AddSubCheckBox(TAdvCheckBox* box)
{
    if (!box)
        return;
    SubCheckBoxes.emplace_back(box);
    box->setEnabled(checkState() != Qt::Unchecked);
}

void TAdvCheckBox::RecoverData()
{
    Modificado = false;
    if (!ValorComun || !Dato)
        return;
    const std::uint8_t antes = Byte(Dato);
    const bool valor = checkState() == Qt::Checked;
    *Dato = valor;
    for (bool* sub : SubDatos)
        *sub = valor;
    Modificado = Byte(Dato) != antes;
}

void TAdvCheckBox::RecoverAllData()
{
    RecoverData();
    for (const QPointer<TAdvCheckBox>& caja : SubCheckBoxes)
        if (caja)
            caja->RecoverData();
}
