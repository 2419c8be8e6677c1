#pragma once
// What the client registry shows and links of the rest of the system: the
// billing position ("Posição de Fatura"), the client's products
// ("Produtos"), the profile rules that hold it ("Perfil - Regras"), the
// responsible lawyer, partner and office per cost sector ("Advogado/ Setor
// de Custo") and the field history on "Controle".
#include "registries/screens/abadetalhecliente.h"

class QComboBox;
class QPushButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::registries {

class AbaPosicaoFatura : public AbaDetalheCliente {
    Q_OBJECT
public:
    explicit AbaPosicaoFatura(TForm_cliente* cliente);
    void abre() override;
    bool aberta() const override { return qryPosicao->isActive(); }
    // The receivable and the invoice of the current row.
    void abreDocumento();
    void abreNota();
    void insereCRM();

    db::RecordSet* qryPosicao;
    ui_common::Grid* grdPosicao;

protected:
    void clienteMudou() override;

private:
    bool m_ulmoSP = false;
};

class AbaProdutosCliente : public AbaDetalheCliente {
    Q_OBJECT
public:
    explicit AbaProdutosCliente(TForm_cliente* cliente);
    void abre() override;
    bool aberta() const override { return qryProdutos->isActive(); }
    void adiciona();
    void remove();

    db::RecordSet* qryProdutos;
    ui_common::Grid* grdProdutos;
};

class AbaPerfilRegrasCliente : public AbaDetalheCliente {
    Q_OBJECT
public:
    explicit AbaPerfilRegrasCliente(TForm_cliente* cliente);
    void abre() override;
    bool aberta() const override { return qryRegras->isActive(); }
    // The selected rules of each grid.
    void adiciona();
    void remove();

    db::RecordSet* qryRegras;
    db::RecordSet* qryRegrasCliente;
    ui_common::Grid* grdRegras;
    ui_common::Grid* grdRegrasCliente;
};

class AbaSetorAdvCliente : public AbaDetalheCliente {
    Q_OBJECT
public:
    explicit AbaSetorAdvCliente(TForm_cliente* cliente);
    void abre() override;
    bool aberta() const override { return qryVinculos->isActive(); }
    void insere();
    void edita();
    void grava();
    void cancela();
    void apaga();
    void escolheSetor();

    db::RecordSet* qryVinculos;
    ui_common::Grid* grdVinculos;
    QComboBox* cbxSetor;

private:
    void estado();
    void antesDeGravar(db::RecordSet& r);
    QList<db::RecordSet*> m_listas;
};

// "&Visualizar Auditoria" and the field-history grid on "Controle" (no tab
// of its own).
void criaAuditoriaCliente(TForm_cliente* cliente);

} // namespace lavrix::registries
