#pragma once
// The CRM tab of the client registry: the history of contacts with the
// client ("Contatos com o cliente"), its proposals ("Proposta") and its
// deadlines in the agenda ("Prazos").
#include "registries/screens/abadetalhecliente.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::registries {

class AbaHistoricoCliente : public AbaDetalheCliente {
    Q_OBJECT
public:
    explicit AbaHistoricoCliente(TForm_cliente* cliente);
    void abre() override;
    bool aberta() const override { return qryContato->isActive(); }

    void insere();
    // "Inserir CRM" of the billing position: a new row about that receivable.
    void insereSobreFatura(const QVariant& cprIdent);
    void grava();
    void cancela();
    void apaga();
    void novoPrazo();
    void novaFichaTempo();
    void novoDebite();
    void abreGED();

    db::RecordSet* qryContato;
    ui_common::Grid* grdContato;
    QPushButton* btnInserir;
    QPushButton* btnGravar;
    QPushButton* btnCancelar;
    QPushButton* btnApagar;

private:
    void estado();
    void lancamento(bool ficha);
    db::RecordSet* m_tipos;
    db::RecordSet* m_faturas;
};

class AbaPropostasCliente : public AbaDetalheCliente {
    Q_OBJECT
public:
    explicit AbaPropostasCliente(TForm_cliente* cliente);
    void abre() override;
    bool aberta() const override { return qryPropostas->isActive(); }

    void insere();
    void edita();
    void grava();
    void cancela();
    void apaga();
    void numera();
    void fecha(bool fechada);
    void abreGED();
    void novoPrazo();
    void escolheSetor();

    db::RecordSet* qryPropostas;
    ui_common::Grid* grdPropostas;
    QWidget* pnlNumerar;

private:
    void estado();
    void antesDeGravar(db::RecordSet& r);
    bool m_numerada = false;
    QList<db::RecordSet*> m_listas;
};

class AbaPrazosCliente : public AbaDetalheCliente {
    Q_OBJECT
public:
    explicit AbaPrazosCliente(TForm_cliente* cliente);
    void abre() override;
    bool aberta() const override { return qryPrazos->isActive(); }
    // Opens the agenda on the current deadline.
    void abrePrazo();

    db::RecordSet* qryPrazos;
    ui_common::Grid* grdPrazos;
};

} // namespace lavrix::registries
