#pragma once
// The tab "Fatura" of the service-order billing screen: the correspondent,
// the search filters, the payable's dates, discount and totals, and the
// invoice and expense options. It fills its lists and answers the filter;
// the screen runs the actions.
#include "expenses/data/faturaosdados.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QToolButton;

namespace lavrix::expenses {

class PainelFiltrosFaturaOS : public QWidget {
    Q_OBJECT
public:
    explicit PainelFiltrosFaturaOS(QWidget* parent);

    // The lists but the correspondents' (units, accounts, order types, lawyers).
    void carregaListas();
    // AbreCorresp: the correspondent list as the two options say, keeping
    // the chosen one when it is still listed.
    void AbreCorresp();
    void defineUnidade(const QString& codigo, bool habilitada);

    FiltroFaturaOS filtro() const;
    // Whether the typed period dates read (empty reads as unreadable).
    bool inicioLegivel() const;
    bool fimLegivel() const;
    Currency desconto() const;
    QString correspondente() const;

    QComboBox* cbCorrespondente;
    QCheckBox* ckApenasCorrespondentes;
    QCheckBox* ckSomenteComValores;
    QCheckBox* ckUsarDatas;
    QLineEdit* edInicio;
    QLineEdit* edFim;
    QLineEdit* edPasta;
    QToolButton* btPasta;
    QLineEdit* edSetor;
    QToolButton* btSetor;
    QComboBox* cbListarPor;
    QComboBox* cbUnidade;
    QToolButton* btLimpaUnidade;
    QComboBox* cbConta;
    QToolButton* btLimpaConta;
    QComboBox* cbProvidencia;
    QToolButton* btLimpaProvidencia;
    QLineEdit* edVencimento;
    QLineEdit* edCompetencia;
    QLineEdit* edDesconto;
    QLineEdit* edTotalBruto;
    QLineEdit* edValorLiquido;
    QCheckBox* ckRetencao;
    QCheckBox* ckGridSimplificado;
    QCheckBox* ckAgrupadaPorPasta;
    QCheckBox* ckApresentarObservacao;
    QCheckBox* ckUmaPaginaPorPasta;
    QComboBox* cbAdvogadoUnico;
    QToolButton* btLimpaAdvogado;
    QCheckBox* ckTipoOSNaDescricao;
    QCheckBox* ckDescricaoInicial;

signals:
    // Another correspondent was chosen.
    void correspondenteMudou();
    // "Desconto" was changed.
    void descontoMudou();

private:
    void monta();
    void liga();
};

} // namespace lavrix::expenses
