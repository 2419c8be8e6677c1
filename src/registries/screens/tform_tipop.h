#pragma once
// The process and project types ("Tipos de  Projetos/Processos"):
// hierarchical codes in a code tree, their links to cost sectors and, per
// link, the index by which each field of the object values is corrected.
#include "registries/screens/classicregistrywindow.h"

class QLabel;

namespace lavrix::registries {

class TForm_Tipop : public ClassicRegistryWindow {
    Q_OBJECT
public:
    explicit TForm_Tipop(QWidget* parent = nullptr);

    QWidget* tsTipo;
    QWidget* tsVinculo;
    QCheckBox* chkRestringePasta;
    // Sector links.
    db::RecordSet* qryVinculos;
    ui_common::Grid* grdVinculos;
    QPushButton* btnVincular;
    QPushButton* btnExcluirVinculo;
    QPushButton* btnDefinirIndice;
    // Index values of the current link.
    QWidget* pnlIndice;
    QLabel* lblTituloIndice;
    db::RecordSet* qryIndice;
    db::RecordSet* qryCampos;
    db::RecordSet* qryMoedas;
    ui_common::Grid* grdIndice;
    QComboBox* cbCampo;
    QComboBox* cbIndice;
    QPushButton* btnVoltar;
    QPushButton* btnIndInserir;
    QPushButton* btnIndEditar;
    QPushButton* btnIndGravar;
    QPushButton* btnIndCancelar;
    QPushButton* btnIndApagar;

    void listaVinculos();
    void excluiVinculos();
    void definirIndice();
    void voltar();
    bool gravaIndice();
    void apagaIndice();

protected:
    bool validaGravacao(db::RecordSet& rs) override;
    void depoisDeEscrever(db::RecordSet& rs) override;
    void depoisDeGravar() override;
    bool podeApagar() override;
    void depoisDeExcluir(const QVariantMap& linha) override;
    void imprime() override;

private:
    void estadoIndice();
    QString m_codigoEmEdicao;
};

} // namespace lavrix::registries
