#pragma once
// Pages with their tabs at the bottom. A page change the user asks for is first put to
// OnChanging, told the page being left; a refused change goes back to that page without
// anything else noticing. Changes made by code (SetActivePage, SetPaginaVisible) run neither
// handler.
#include <QTabWidget>
#include <functional>

class TPageControl : public QTabWidget {
    Q_OBJECT
public:
    explicit TPageControl(QWidget* parent = nullptr);

    // False refuses leaving the page desde. While it runs, the new page is already shown.
    std::function<bool(int desde)> OnChanging;
    std::function<void()> OnChange;

    void SetActivePage(QWidget* pagina);
    void SetActivePage(int indice);
    void SetPaginaVisible(QWidget* pagina, bool visible);
    void SetPaginaVisible(int indice, bool visible);
    bool PaginaVisible(QWidget* pagina) const;
    // The user's choice of a tab; true when the page is shown afterwards.
    bool SeleccionarPagina(int indice);

    // Wide enough for every tab's caption, not only for the pages.
    QSize sizeHint() const override;

private:
    int anterior_ = -1;
    bool porCodigo_ = false;

    void Cambio(int indice);
};
