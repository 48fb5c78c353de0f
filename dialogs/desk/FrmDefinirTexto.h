#pragma once
// The additional-text dialog: edits, in place, the free lines that the case file carries.
// The lines are 8-bit (Latin-1), and the case file keeps each as typed: OK refuses, naming it, a
// character outside Latin-1 or a line the case file would take for the end of the text.
#include <QDialog>
#include <string>
#include <vector>

class QPushButton;
class QTextEdit;

class TfrmDefinirTexto : public QDialog {
    Q_OBJECT
public:
    TfrmDefinirTexto(std::vector<std::string>* lineas, bool* aceptado, QWidget* parent = nullptr);

    QTextEdit* reTexto;
    QPushButton* cmdAceptar;
    QPushButton* cmdCancelar;

    void cmdAceptarClick();
    void cmdCancelarClick();

private:
    std::vector<std::string>* lineas_;
    bool* aceptado_;
};

// The additional-text dialog on the lines, modal over padre: true when the user accepted (the
// lines then hold the box's text, one per line), false when cancelled (the lines are unchanged).
bool DefinirTexto(std::vector<std::string>* lineas, QWidget* padre = nullptr);
