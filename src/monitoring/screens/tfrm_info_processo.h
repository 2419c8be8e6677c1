#pragma once
// " Informação do Processo": the robot's history of a lawsuit instance, its
// key, last update and likely hearing, the events ("Andamentos") and the
// documents filed in the document store ("Peças").
#include "ui_common/teladistribuicaovigilo.h"

#include <QDialog>

class QLabel;
class QTableWidget;

namespace lavrix::monitoring {

class TFrm_Info_Processo : public QDialog, public ui_common::TelaDistribuicaoVigilo {
    Q_OBJECT
public:
    explicit TFrm_Info_Processo(QWidget* parent = nullptr);
    void CarregaHistorico(const QString& chave, const QString& pasta, int nivel);
    // The history of the instance row's key.
    void abreDistribuicao(qlonglong dCodigo) override;

private:
    QLabel *lblChave, *lblAtualizacao, *lblAudiencia;
    QTableWidget *Grid_Andamentos, *Grid_Pecas;
};

} // namespace lavrix::monitoring
