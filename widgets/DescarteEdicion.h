#pragma once
// Cancelling drops what an open grid editor holds instead of checking it. A control marked here
// (a dialog's Cancel) does so when it takes the focus from the editor, clicked or pressed by its
// letter; a window marked here does so for every editor in it while it is being cancelled (Esc,
// the close box), so that closing it takes nothing and shows no box.
#include <QVariant>
#include <QWidget>

namespace descarte {

inline constexpr const char* kPropiedad = "quarixDescartaEdiciones";

inline void Marcar(QWidget* w, bool descarta = true) { w->setProperty(kPropiedad, descarta); }
inline bool Descarta(const QWidget* w) { return w && w->property(kPropiedad).toBool(); }

// Marks the window while it lives, and takes the focus from its editor, which then closes
// without its text being taken.
class TCancelando {
public:
    explicit TCancelando(QWidget* ventana) : ventana_(ventana)
    {
        Marcar(ventana_);
        if (QWidget* foco = ventana_->focusWidget())
            foco->clearFocus();
    }
    ~TCancelando() { Marcar(ventana_, false); }
    TCancelando(const TCancelando&) = delete;
    TCancelando& operator=(const TCancelando&) = delete;

private:
    QWidget* ventana_;
};

} // namespace descarte
