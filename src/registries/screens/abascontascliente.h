/*
 * Declares two tabs that share one pattern: a public record set with its grid and buttons, actions
 * that change it, and a private estado() that matches the widgets to its state. abre() loads the
 * rows of the current client, and aberta() tells whether that has happened.
 */
#pragma once
// The client's identifier accounts ("Contas / Identificador" of "Divisão")
// and the apportionment of its receivables between clients ("Rateio entre
// Clientes" of "Financeiro").
#include "registries/screens/abadetalhecliente.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::registries {

class AbaContasCliente : public AbaDetalheCliente {
    Q_OBJECT
public:
    explicit AbaContasCliente(TForm_cliente* cliente);
    void abre() override;
    // Being open is read from the record set itself, so there is no separate flag to keep in step.
    bool aberta() const override { return qryContas->isActive(); }

    void insere();
    void edita();
    void grava();
    void cancela();
    void apaga();
    void escolheContrato();

    db::RecordSet* qryContas;
    ui_common::Grid* grdContas;
    QLineEdit* edtCodigoConta;
    QPushButton* btnEditar;
    QPushButton* btnInserir;
    QPushButton* btnGravar;
    QPushButton* btnCancelar;
    QPushButton* btnApagar;

private:
    void estado();
    void antesDeGravar(db::RecordSet& r);
    // Asked by insere() and edita() before they touch the record set; it may show a message.
    bool podeMudar();
    db::RecordSet* m_setores;
    db::RecordSet* m_situacoes;
    db::RecordSet* m_solicitantes;
    // The lookups of the company data (groups, venture, importance, class).
    QList<db::RecordSet*> m_listasExtras;
    // True once the general right to rename has been asked for; edita() resets it.
    bool m_codigoAvisado = false;
    // The answer to that question, meaningful only while m_codigoAvisado is true.
    bool m_podeCodigo = false;
};

class AbaRateioCliente : public AbaDetalheCliente {
    Q_OBJECT
public:
    explicit AbaRateioCliente(TForm_cliente* cliente);
    void abre() override;
    bool aberta() const override { return qryRateio->isActive(); }

    void insere();
    void grava();
    void cancela();
    void apaga();
    void escolheCliente();

    db::RecordSet* qryRateio;
    ui_common::Grid* grdRateio;
    QLineEdit* edtCliente;
    QLineEdit* edtPercentual;
    QLabel* lblAtual;
    QLabel* lblRestante;
    QLabel* lblNome;
    QPushButton* btnInserir;
    QPushButton* btnGravar;
    QPushButton* btnCancelar;
    QPushButton* btnApagar;

private:
    void estado();
    void antesDeGravar(db::RecordSet& r);
};

} // namespace lavrix::registries
