#pragma once
// " Informação do Processo": the robot's history of a lawsuit instance, its
// key, last update and likely hearing, the events ("Andamentos") and the
// documents filed in the document store ("Peças").
#include <QDialog>

class QLabel;
class QTableWidget;

namespace lavrix::monitoring {

class TFrm_Info_Processo : public QDialog {
    Q_OBJECT
public:
    explicit TFrm_Info_Processo(QWidget* parent = nullptr);
    void CarregaHistorico(const QString& chave, const QString& pasta, int nivel);

private:
    QLabel *lblChave, *lblAtualizacao, *lblAudiencia;
    QTableWidget *Grid_Andamentos, *Grid_Pecas;
};

} // namespace lavrix::monitoring
