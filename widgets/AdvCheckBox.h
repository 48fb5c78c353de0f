#pragma once
// The check box through which dialogs edit a yes/no setting of one element or of several at
// once. When the bound variables disagree the box shows grayed and writes nothing until the
// user clicks it; a click on a grayed box checks it. Dependent boxes are enabled only while
// their master is checked or grayed.
#include <QCheckBox>
#include <QPointer>
#include <functional>
#include <string>
#include <vector>

class TAdvCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TAdvCheckBox(QWidget* parent = nullptr);

    bool Modificado = false;
    bool* Dato = nullptr;
    bool ValorComun = false;
    std::vector<bool*> SubDatos;
    std::vector<QPointer<TAdvCheckBox>> SubCheckBoxes;
    // The form's click handler: runs on every change of the check state, by the user or by code.
    std::function<void()> OnClick;

    // An empty caption keeps the box's own.
    void AddData(bool* dato, const std::string& caption);
    void AddSubData(bool* dato);
    void AddSubCheckBox(TAdvCheckBox* box);
    void RecoverData();
    void RecoverAllData();
    bool Grayed() const { return checkState() == Qt::PartiallyChecked; }

protected:
    // Runs on every change of the check state.
    virtual void Click();
    // Unchecked -> checked -> unchecked; grayed -> checked. A click never grays the box.
    void nextCheckState() override;

private:
    void HabilitarDependientes(bool habilitar);
};
