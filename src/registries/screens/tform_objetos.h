#pragma once
// The lawsuit objects or claims ("Objetos", "Tributos" for Merrow):
// hierarchical codes in a code tree, an optional cost sector, the links to
// causes of action, decisions and object types, and the code change.
#include "registries/screens/abavinculo.h"
#include "registries/screens/classicregistrywindow.h"

namespace lavrix::registries {

class TForm_Objetos : public ClassicRegistryWindow {
    Q_OBJECT
public:
    explicit TForm_Objetos(QWidget* parent = nullptr);

    QLineEdit* edtPesqSetor;
    QPushButton* btnPesqSetor;
    QLineEdit* edtCodigo;
    QLineEdit* edtDescricao;
    QComboBox* cbSetor;
    QCheckBox* chkAtivo;
    QPushButton* btnLimparSetor;
    QPushButton* btnTrocarCodigo;
    db::RecordSet* qrySetores;
    AbaVinculo vCausas;
    AbaVinculo vDecisoes;
    AbaVinculo vTipos;

    void listaVinculos();
    void limparSetor();
    void trocarCodigo();
    void excluiVinculo(AbaVinculo& v, bool exigeSelecao);

protected:
    bool validaGravacao(db::RecordSet& rs) override;
    void novoRegistro(db::RecordSet& rs) override;
    bool podeApagar() override;
    void imprime() override;

private:
    bool m_merrow = false;
};

} // namespace lavrix::registries
