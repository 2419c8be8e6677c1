#pragma once
// "Trocar número de fatura de ficha tempo": a three-step wizard (origin,
// destination, exchange) that moves the time sheets billed under one
// receivable to another receivable of the same client.
#include "expenses/data/trocafaturaficha.h"
#include "expenses/rules/trocafaturaficha.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTabWidget;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::expenses {

class TfrmTrocaFatFT : public QDialog {
    Q_OBJECT
public:
    explicit TfrmTrocaFatFT(QWidget* parent = nullptr);

    void btnLocalizarOrigemClick();
    void btnProximoOrigemClick();
    void btnLocalizarDestinoClick();
    void btnVoltarDestinoClick();
    void btnProximoDestinoClick();
    void btnTrocarClick();
    void btnVoltarTrocaClick();

    const FaturaTroca& origem() const { return m_origem; }
    const FaturaTroca& destino() const { return m_destino; }
    int totalFichas() const { return m_totalFichas; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    QWidget* abaPesquisa(const char* nome, const char* sufixo, const QString& localizar, QComboBox*& tipoDoc,
                         QLineEdit*& numero, QPushButton*& botaoLocalizar, QPushButton** voltar, QPushButton*& proximo);
    QWidget* abaTroca();
    void mostraAba(int aba);
    // Fills the grid with the receivables of the number and type; answers
    // how many were found.
    int pesquisa(const QString& tipoDoc, const QString& numero);
    void fechaPesquisa();
    // The receivable of the grid's current row; cprIdent 0 when none.
    ReceitaTroca escolhida() const;
    void limpaValores();

    QTabWidget* pgcTroca;
    QComboBox* cbTipoDocOrigem;
    QLineEdit* edtNumOrigem;
    QPushButton* btnLocalizarOrigem;
    QPushButton* btnProximoOrigem;
    QComboBox* cbTipoDocDestino;
    QLineEdit* edtNumDestino;
    QPushButton* btnLocalizarDestino;
    QPushButton* btnVoltarDestino = nullptr;
    QPushButton* btnProximoDestino;
    QPushButton* btnTrocar;
    QPushButton* btnVoltarTroca;
    QList<QLabel*> m_resumo; // origin: ident, number, doc type, entry type, count; destination: the first four
    ui_common::Grid* grdFaturas;
    QStandardItemModel* m_modelo;
    QList<ReceitaTroca> m_receitas;

    FaturaTroca m_origem;
    FaturaTroca m_destino;
    int m_totalFichas = 0;
};

} // namespace lavrix::expenses
