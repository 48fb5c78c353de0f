#include "dialogs/data/DialogoDatos.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "model/Objeto.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/WindowTitle.h"
#include "widgets/DescarteEdicion.h"

using namespace platform;

// A caption with its first letter underlined, so that Alt and that letter press the button; an
// ampersand of the text itself stays one.
QString ConAcelerador(const std::string& texto)
{
    QString q = ToQ(texto);
    q.replace(QLatin1Char('&'), QStringLiteral("&&"));
    for (qsizetype i = 0; i < q.size(); ++i)
        if (q[i].isLetter()) {
            q.insert(i, QLatin1Char('&'));
            break;
        }
    return q;
}

TfrmDatosBase::TfrmDatosBase(bool* aceptado, TVarianteAceptacion variante, QWidget* parent)
    : QDialog(parent), cmdAceptar(new QPushButton(ConAcelerador(LoadStr(501)), this)),
      cmdCancelar(new QPushButton(ConAcelerador(LoadStr(502)), this)), aceptado_(aceptado), variante_(variante)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    // Ctrl+Return presses OK from anywhere in the dialog, the grids' editors included; Return
    // alone stays with the grid, which edits its cell.
    for (const QKeySequence& tecla : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* atajo = new QShortcut(tecla, this);
        atajo->setContext(Qt::WindowShortcut);
        connect(atajo, &QShortcut::activated, this, [this] {
            if (cmdAceptar->isEnabled() && cmdAceptar->isVisible())
                cmdAceptarClick();
        });
    }
    // No default button: Enter in a grid never presses OK.
    for (QPushButton* b : {cmdAceptar, cmdCancelar}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
    // Cancel taking the focus, from a click or its letter, drops what an open editor holds
    // rather than check it.
    descarte::Marcar(cmdCancelar);
    cmdAceptar->setObjectName("cmdAceptar");
    cmdCancelar->setObjectName("cmdCancelar");
    connect(cmdAceptar, &QPushButton::clicked, this, &TfrmDatosBase::cmdAceptarClick);
    connect(cmdCancelar, &QPushButton::clicked, this, &TfrmDatosBase::cmdCancelarClick);
}

void TfrmDatosBase::PonerTitulo(int mensaje, std::int32_t numero)
{
    setWindowTitle(ToQ(JoinNumber(LoadStr(mensaje), numero)));
}

void TfrmDatosBase::FilaInicial(TAdvStringGrid* sg, bool hayOtros)
{
    if (hayOtros)
        return;
    if (sg->RowCount() > 2) {
        sg->SetRow(2);
    } else {
        // A single data row is current already: the selection step runs through the header.
        sg->SetRow(0);
        sg->SetRow(1);
    }
}

void TfrmDatosBase::Disponer(QWidget* contenido)
{
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(cmdAceptar);
    botones->addWidget(cmdCancelar);
    // The pages scroll when the dialog is smaller than they need (a small screen, or the user's
    // choice); otherwise the contents stretch with the dialog.
    desplazable_ = new QScrollArea;
    desplazable_->setObjectName("sbContenido");
    desplazable_->setFrameShape(QFrame::NoFrame);
    desplazable_->setWidgetResizable(true);
    desplazable_->setWidget(contenido);
    contenido->installEventFilter(this);
    // The grids ask for the room of all their rows and columns, so that the dialog opens with
    // every row in view and no column cut by a scroll bar of their own.
    for (TAdvStringGrid* sg : contenido->findChildren<TAdvStringGrid*>())
        sg->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(desplazable_, 1);
    capas->addLayout(botones);
    setSizeGripEnabled(true);
}

QSize TfrmDatosBase::TamanoNecesario() const
{
    if (!desplazable_ || !desplazable_->widget())
        return sizeHint();
    QWidget* contenido = desplazable_->widget();
    // A size the contents were given themselves (wide enough for the caption, say) counts as
    // much as what their layout asks for: below it the pages scroll.
    const QSize paginas = contenido->sizeHint()
                              .expandedTo(contenido->minimumSizeHint())
                              .expandedTo(contenido->minimumSize())
                              .boundedTo(contenido->maximumSize());
    const QMargins m = layout()->contentsMargins();
    const int botones = std::max(cmdAceptar->sizeHint().height(), cmdCancelar->sizeHint().height());
    return {std::max(paginas.width() + m.left() + m.right(), platform::WholeTitleWidth(*this)),
            paginas.height() + layout()->spacing() + botones + m.top() + m.bottom()};
}

// The size the pages need, within the screen's available area less the window's frame; the
// pages scroll when they need more.
QSize TfrmDatosBase::TamanoEnPantalla() const
{
    QSize tamano = TamanoNecesario();
    const QScreen* pantalla = isVisible() ? screen()
                              : parentWidget() ? parentWidget()->screen()
                                               : QGuiApplication::primaryScreen();
    if (pantalla) {
        const QSize disponible = TamanoDisponible(pantalla);
        const int barra = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // Scrolling one way takes room for its bar the other way.
        if (tamano.height() > disponible.height())
            tamano.rwidth() += barra;
        if (tamano.width() > disponible.width())
            tamano.rheight() += barra;
        tamano = tamano.boundedTo(disponible);
    }
    return tamano;
}

// The screen's available area less the window's frame.
QSize TfrmDatosBase::TamanoDisponible(const QScreen* pantalla) const
{
    const int titulo = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return pantalla->availableGeometry().size() - QSize(16, titulo + 16);
}

namespace {
// The rectangle moved into the screen's available area as far as its size lets it.
QRect EnPantalla(QRect lugar, const QScreen* pantalla)
{
    if (!pantalla)
        return lugar;
    const QRect disponible = pantalla->availableGeometry();
    lugar.moveLeft(std::clamp(lugar.left(), disponible.left(), std::max(disponible.left(), disponible.right() - lugar.width())));
    lugar.moveTop(std::clamp(lugar.top(), disponible.top(), std::max(disponible.top(), disponible.bottom() - lugar.height())));
    return lugar;
}
} // namespace

void TfrmDatosBase::AjustarTamano()
{
    if (!desplazable_)
        return;
    // Sizes as they will be shown: the style's fonts and margins, the layouts set up. The
    // pages not shown keep the sizes their layouts remembered before their contents were set
    // up: every widget's remembered size goes, so that each page is measured as it is now.
    ensurePolished();
    for (QWidget* w : desplazable_->widget()->findChildren<QWidget*>())
        w->updateGeometry();
    layout()->activate();
    necesario_ = TamanoNecesario();
    resize(TamanoEnPantalla());
}

// The pages ask for more room than before (a row added, a group shown): the dialog grows by as
// much, up to what they need and within the screen, and stays on it. A dialog the user made
// smaller stays that much smaller; one made larger grows only past its size.
void TfrmDatosBase::Crecer()
{
    crecimientoPendiente_ = false;
    if (!ajustado_ || !isVisible() || !desplazable_)
        return;
    if (QLayout* capas = desplazable_->widget()->layout())
        capas->activate();
    const QSize antes = necesario_;
    necesario_ = TamanoNecesario();
    const QSize aumento = (necesario_ - antes).expandedTo(QSize(0, 0));
    if (aumento.isNull())
        return;
    const QSize tamano = size().expandedTo((size() + aumento).boundedTo(TamanoEnPantalla()));
    if (tamano == size())
        return;
    setGeometry(EnPantalla(QRect(geometry().topLeft(), tamano), screen()));
}

bool TfrmDatosBase::eventFilter(QObject* objeto, QEvent* evento)
{
    if (desplazable_ && objeto == desplazable_->widget() && evento->type() == QEvent::LayoutRequest &&
        !crecimientoPendiente_) {
        crecimientoPendiente_ = true;
        QMetaObject::invokeMethod(this, &TfrmDatosBase::Crecer, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(objeto, evento);
}

void TfrmDatosBase::setVisible(bool visible)
{
    if (visible && !ajustado_)
        AjustarTamano();
    QDialog::setVisible(visible);
}

// Once shown, the style and the layouts are in place: the size is taken again from what the
// pages now ask for, and the dialog centred on its owner again.
void TfrmDatosBase::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (ajustado_)
        return;
    ajustado_ = true;
    const QPoint centro = geometry().center();
    AjustarTamano();
    QRect lugar(QPoint(), size());
    lugar.moveCenter(parentWidget() ? parentWidget()->window()->geometry().center() : centro);
    move(EnPantalla(lugar, screen()).topLeft());
}

void TfrmDatosBase::VigilarElementos(std::vector<TObjeto*> elementos)
{
    vigilados_ = std::move(elementos);
    registrosAntes_ = Registros();
}

std::vector<std::uint8_t> TfrmDatosBase::Registros() const
{
    MemoryStream registros;
    for (TObjeto* o : vigilados_)
        o->Guardar(registros);
    return registros.TakeBytes();
}

void TfrmDatosBase::cmdAceptarClick()
{
    // A value refused as it is taken from an open editor (in any grid, committed or not) keeps
    // the dialog open on its cell.
    for (TAdvStringGrid* sg : findChildren<TAdvStringGrid*>())
        if (!sg->TomarEdicion())
            return;
    if (!PuedeAceptar())
        return;
    bool modificado = false;
    for (TAdvStringGrid* sg : rejillas_) {
        sg->RecoverData();
        modificado = modificado || sg->Modificado;
    }
    for (TAdvCheckBox* caja : cajas_) {
        caja->RecoverAllData();
        modificado = modificado || caja->Modificado;
    }
    EscribirDatos();
    if (variante_ == TVarianteAceptacion::A)
        *aceptado_ = true;
    else
        *aceptado_ = *aceptado_ || modificado || Registros() != registrosAntes_;
    done(Accepted);
}

void TfrmDatosBase::cmdCancelarClick() { reject(); }

void TfrmDatosBase::reject()
{
    {
        // What an open editor holds goes unchecked: closing the window would otherwise take it.
        const descarte::TCancelando cancelando(this);
    }
    *aceptado_ = false;
    QDialog::reject();
}

// Rows ------------------------------------------------------------------------------------

std::string TextoMensaje(int mensaje) { return LoadStr(mensaje); }

void EtiquetarFila(TAdvStringGrid* sg, int fila, int mensaje) { sg->SetCells(0, fila, LoadStr(mensaje)); }

namespace {
std::vector<std::string> Textos(const std::vector<int>& mensajes)
{
    std::vector<std::string> textos;
    for (int m : mensajes)
        textos.push_back(LoadStr(m));
    return textos;
}
} // namespace

void EnlazarCelda(TAdvStringGrid* sg, int col, int fila, TPunteroDato dato, const std::string& nota,
                  const char* formato, long double factor, const std::vector<int>& items)
{
    if (auto p = std::get_if<float*>(&dato)) {
        sg->AddData(col, fila, *p, formato, nota, factor);
    } else if (auto p = std::get_if<std::string*>(&dato)) {
        sg->AddData(col, fila, *p, nota);
    } else if (auto p = std::get_if<bool*>(&dato)) {
        if (items.size() == 2)
            sg->AddData(col, fila, *p, nota, LoadStr(items[0]), LoadStr(items[1]));
        else
            sg->AddCombo(col, fila, *p, **p ? 1 : 0, nota, Textos(items));
    } else if (auto p = std::get_if<std::uint8_t*>(&dato)) {
        sg->AddCombo(col, fila, *p, **p, nota, Textos(items));
    } else if (auto p = std::get_if<std::int32_t*>(&dato)) {
        if (items.empty())
            sg->AddData(col, fila, *p, nota);
        else
            sg->AddCombo(col, fila, *p, **p, nota, Textos(items));
    }
}

void AgregarACelda(TAdvStringGrid* sg, int col, int fila, TPunteroDato dato, const char* formato, long double factor,
                   bool lista)
{
    if (auto p = std::get_if<float*>(&dato)) {
        sg->AddSubData(col, fila, *p, formato, "", factor);
    } else if (auto p = std::get_if<std::string*>(&dato)) {
        sg->AddSubData(col, fila, *p, "");
    } else if (auto p = std::get_if<bool*>(&dato)) {
        if (sg->Info(col, fila)->Tipo == tcLista)
            sg->AddSubDataCombo(col, fila, *p);
        else
            sg->AddSubData(col, fila, *p, "", "", "");
    } else if (auto p = std::get_if<std::uint8_t*>(&dato)) {
        sg->AddSubDataCombo(col, fila, *p);
    } else if (auto p = std::get_if<std::int32_t*>(&dato)) {
        if (lista)
            sg->AddSubDataCombo(col, fila, *p);
        else
            sg->AddSubData(col, fila, *p, "");
    }
}

// Limited rows ------------------------------------------------------------------------------

stRangoValido RangoDe(const stFilasLimitadas& limites, int etiqueta)
{
    const stFilaLimitada* fila = limites.Buscar(etiqueta);
    return fila ? fila->Rango : stRangoValido{};
}

int FilaEtiquetada(const TAdvStringGrid& sg, int mensaje)
{
    const std::string texto = LoadStr(mensaje);
    for (int fila = sg.FixedRows(); fila < sg.RowCount(); ++fila)
        if (sg.Cells(0, fila) == texto)
            return fila;
    return -1;
}

int ColumnaEtiquetada(const TAdvStringGrid& sg, int mensaje)
{
    if (sg.FixedRows() < 1)
        return -1;
    const std::string texto = LoadStr(mensaje);
    for (int col = 1; col < sg.ColCount(); ++col)
        if (sg.Cells(col, 0) == texto)
            return col;
    return -1;
}

namespace {
// The condition's choice as a grid shows it, or as stored.
std::int32_t Eleccion(const std::vector<TAdvStringGrid*>& rejillas, const stCondicionUso& condicion)
{
    for (TAdvStringGrid* sg : rejillas)
        if (const int fila = FilaEtiquetada(*sg, condicion.Etiqueta); fila >= 0)
            return sg->ItemElegido(1, fila);
    return EleccionDe(condicion.Eleccion);
}

// Whether the table row's own choices, as its list columns show them (or as stored), put its
// cell of the column in use.
bool EnUsoEnFila(const TAdvStringGrid& sg, int fila, const stFilaLimitada& f)
{
    const std::size_t indice = static_cast<std::size_t>(fila - sg.FixedRows());
    for (const stCondicionPorFila& c : f.CondicionesPorFila) {
        const int col = ColumnaEtiquetada(sg, c.Etiqueta);
        if (col >= 0 ? !c.Cumple(sg.ItemElegido(col, fila)) : !c.CumpleEnFila(indice))
            return false;
    }
    return true;
}

// The value a property row's cell shows, as it would be stored and as the case file would then
// hold it, while the cell is enabled and its text is a number the row's own range takes; none
// otherwise. A row no grid shows (or a table column) gives its stored value, likewise.
std::optional<long double> ValorEnRejillas(const std::vector<TAdvStringGrid*>& rejillas, const stFilaLimitada& f)
{
    for (TAdvStringGrid* sg : rejillas) {
        const int fila = f.EnTabla ? -1 : FilaEtiquetada(*sg, f.Etiqueta);
        if (fila < 0)
            continue;
        const TInfoCelda* info = sg->Info(1, fila);
        const std::string texto = sg->Cells(1, fila);
        if (!info || !sg->EstaHabilitada(1, fila))
            return std::nullopt;
        if (std::int32_t entero = 0; info->Tipo == tcEntero && TryStrToInt(texto, entero))
            return ValorAdmitidoEscrito(f.Rango, f.Factor, entero);
        long double mostrado = 0;
        if (info->Tipo != tcReal || !TryStrToFloat(texto, mostrado) || !(std::fabs(mostrado / f.Factor) <= FLT_MAX))
            return std::nullopt;
        return ValorAdmitidoEscrito(f.Rango, f.Factor, static_cast<float>(mostrado / f.Factor));
    }
    return stFilasLimitadas::ValorAdmitido(f);
}

TValorFila ValoresEnRejillas(const std::vector<TAdvStringGrid*>& rejillas)
{
    return [&rejillas](const stFilaLimitada& f) { return ValorEnRejillas(rejillas, f); };
}
} // namespace

stRangoValido RangoEnRejillas(const std::vector<TAdvStringGrid*>& rejillas, const stFilasLimitadas& limites,
                              const stFilaLimitada& f)
{
    return limites.RangoJunto(f, ValoresEnRejillas(rejillas));
}

void AcotarFilasRelacionadas(const std::vector<TAdvStringGrid*>& rejillas, const stFilasLimitadas& limites)
{
    for (const stRelacionFilas& r : limites.Relaciones)
        for (int etiqueta : {r.Etiqueta, r.Otra}) {
            const stFilaLimitada* f = limites.Buscar(etiqueta);
            if (!f || f->EnTabla)
                continue;
            const stRangoValido rango = RangoEnRejillas(rejillas, limites, *f);
            for (TAdvStringGrid* sg : rejillas)
                if (const int fila = FilaEtiquetada(*sg, etiqueta); fila >= 0)
                    sg->AsignarRango(1, fila, rango);
        }
}

std::vector<const stRelacionFilas*> RelacionesRotasEnRejillas(const std::vector<TAdvStringGrid*>& rejillas,
                                                             const stFilasLimitadas& limites)
{
    return limites.RelacionesRotas(ValoresEnRejillas(rejillas));
}

void HabilitarFilasEnUso(const std::vector<TAdvStringGrid*>& rejillas, const stFilasLimitadas& limites)
{
    for (const stFilaLimitada& f : limites.Filas) {
        if (f.Condiciones.empty() && f.CondicionesPorFila.empty() && f.Disponible)
            continue;
        bool enUso = f.Disponible;
        for (const stCondicionUso& c : f.Condiciones)
            enUso = enUso && c.Cumple(Eleccion(rejillas, c));
        for (TAdvStringGrid* sg : rejillas) {
            if (const int fila = FilaEtiquetada(*sg, f.Etiqueta); fila >= 0 && !f.EnTabla)
                sg->SetCellEnabled(1, fila, enUso);
            if (const int col = ColumnaEtiquetada(*sg, f.Etiqueta); col >= 0 && f.EnTabla)
                for (int fila = sg->FixedRows(); fila < sg->RowCount(); ++fila)
                    sg->SetCellEnabled(col, fila, enUso && EnUsoEnFila(*sg, fila, f));
        }
    }
    AcotarFilasRelacionadas(rejillas, limites);
}
