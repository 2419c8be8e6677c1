#pragma once
// The client's contact people ("Lista de contatos"), its plants ("Plantas /
// Unidade" of "Divisão") and the pick and clear buttons of its bank account
// on "Complementos".
#include "registries/screens/abadetalhecliente.h"

class QPushButton;
class QLabel;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::registries {

class AbaContatosCliente : public AbaDetalheCliente {
    Q_OBJECT
public:
    explicit AbaContatosCliente(TForm_cliente* cliente);
    void abre() override;
    bool aberta() const override { return qryContatos->isActive(); }

    void insere();
    void grava();
    void cancela();
    void apaga();

    db::RecordSet* qryContatos;
    ui_common::Grid* grdContatos;
    QPushButton* btnInserir;
    QPushButton* btnGravar;
    QPushButton* btnCancelar;
    QPushButton* btnApagar;

private:
    void estado();
};

class AbaPlantasCliente : public AbaDetalheCliente {
    Q_OBJECT
public:
    explicit AbaPlantasCliente(TForm_cliente* cliente);
    void abre() override;
    bool aberta() const override { return qryPlantas->isActive(); }

    db::RecordSet* qryPlantas;
    ui_common::Grid* grdPlantas;

private:
    void estado();
};

// The bank account's pick and clear buttons and its description beside the
// account on "Complementos" (no tab of its own).
void criaContaBancariaCliente(TForm_cliente* cliente);

} // namespace lavrix::registries
