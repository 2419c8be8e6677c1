#pragma once
// "Vínculo de Objetos": the objects of a folder that make up a percentage
// object (Rirod_VinculoObj). The upper list offers the folder's value
// objects not yet linked, the lower one the links with their stored and
// corrected values and the percentage of each; "&OK" writes the sum of the
// links' shares into the percentage object's value. Opened modally by the
// folder's objects ("Seleção de objetos") for an object with a percentage,
// through TelaVinculaObj.
#include "folders/objects/telavinculaobj.h"

#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTableWidget;

namespace lavrix::folders {

class TfrmVinculaObj : public QDialog, public TelaVinculaObj {
    Q_OBJECT
public:
    explicit TfrmVinculaObj(QWidget* parent = nullptr);

    // The percentage object (Id_ObjetoMov), its folder (Codigo_Comp) and the
    // percentage; fills both lists and the labels.
    void inicia(qlonglong idObjetoMov, const QString& pasta, double percentual) override;

    void btnIncluiClick();
    void btnExcluiClick();
    void BtOkClick();

private:
    void carrega();

    qlonglong m_destino = 0;
    QString m_pasta;
    double m_percentual = 0;
    QTableWidget* m_objetos;
    QTableWidget* m_vinculados;
    QLabel* m_lblObjeto;
    QLabel* m_lblPercentual;
    QLabel* m_totalObjetos;
    QLabel* m_totalVinculados;
};

} // namespace lavrix::folders
