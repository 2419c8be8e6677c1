#pragma once
// The service-type registry "Operações" with the links of each service
// type to movement codes.
#include "registries/screens/coderegistryscreen.h"

class QCheckBox;
class QTableView;
class QTimer;

namespace lavrix::registries {

class TForm_Codigo : public CodeRegistryScreen {
    Q_OBJECT
public:
    explicit TForm_Codigo(QWidget* parent = nullptr);

    QLineEdit* edtCodigo;
    QLineEdit* edtDescricao;
    QLineEdit* edtValor;
    QLineEdit* edtDescricaoIng;
    QCheckBox* chkAtivo;
    QCheckBox* chkBloqueado;
    QCheckBox* chkPadrao;

    QWidget* tsMovimentacoes;
    db::RecordSet* qryMov;
    QTableView* gridMov;
    QPushButton* btnVincular;
    QPushButton* btnExcluirVinculo;
    QTimer* tmrBusca;
    // The incremental search text of the links grid.
    QString textoBusca;

    void pesquisa() override;
    void apaga() override;
    void insere() override;
    void listaVinculos();
    void excluiVinculos();

protected:
    void imprime() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace lavrix::registries
