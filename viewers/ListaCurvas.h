#pragma once
// The curve list of a graph window. Its rows are dragged as data of an in-process type that
// names the window they come from; the owner decides what a drop may be and does with it.
#include <QTreeWidget>
#include <functional>

class QMimeData;

class TListaCurvas : public QTreeWidget {
    Q_OBJECT
public:
    static constexpr const char* kTipoArrastre = "application/x-quarix-curvas";

    explicit TListaCurvas(QWidget* parent = nullptr);

    // The data a drag of the selected rows carries.
    std::function<QMimeData*()> DatosArrastre;
    std::function<bool(const QMimeData*)> OnDragOver;
    std::function<void(const QMimeData*)> OnDragDrop;

protected:
    void startDrag(Qt::DropActions acciones) override;
    void dragEnterEvent(QDragEnterEvent* evento) override;
    void dragMoveEvent(QDragMoveEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;
    QStringList mimeTypes() const override;
};
