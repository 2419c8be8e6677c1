#pragma once
// "Boletos" (TfrmBoletos): the modal screen every money screen issues a slip
// through (ui_common::AbreBoleto). A managed account stores the slip in the
// slip manager, links it and prints its PDF; any other account hands out the
// slip's nosso número. The decisions are bankslips/rules/telaboletos.h.
#include "bankslips/rules/boletodigitado.h"
#include "bankslips/rules/telaboletos.h"
#include "ui_common/boleto.h"

#include <QDialog>
#include <QList>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

namespace lavrix::bankslips {

class TfrmBoletos : public QDialog, public ui_common::TelaBoletos {
    Q_OBJECT
public:
    explicit TfrmBoletos(QWidget* parent = nullptr);

    void defineOrigem(const QStringList& referencias, bool marcador, int tipoOrigem) override;
    void defineCobrados(const QList<int>& cprs, const QString& pasta) override;
    void DadosCliente(const QString& cliente) override;
    bool selecionaConta(const QString& codigo) override;
    void AtivaRegraBoleto() override;

    void AjustaLocalPagamento();
    // The issuing unit code ("0" until the account or the search sets it).
    QString unidadeEmissora() const { return m_unidade; }
    QString LocalizaUnidade(const QString& cnpj, const QString& razao);
    const OrigemBoleto& origem() const { return m_origem; }

    QComboBox* cbxBanco;
    QComboBox* cbxLayout;
    QLabel* lblLayout;
    QLineEdit* edtNomeBanco;
    QLineEdit* edtNumeroBanco;
    QLineEdit* edtAgencia;
    QLineEdit* edtAgenciaDV;
    QLineEdit* edtConta;
    QLineEdit* edtContaDV;
    QLineEdit* edtConvenio;
    QLineEdit* edtNumeroTitulo;
    QLineEdit* edtEspecieDoc;
    QLineEdit* edtEspecieMoeda;
    QLineEdit* edtCarteira;
    QLineEdit* edtAceite;
    QLabel* lblNossoNumero;
    QLineEdit* edtNossoNumeroBco;
    QPushButton* btnNossoNumero;
    QLineEdit* edtNomeSacado;
    QLineEdit* edtCPFCNPJSacado;
    QLineEdit* edtLogradouro;
    QLineEdit* edtBairro;
    QLineEdit* edtCEP;
    QLineEdit* edtCidade;
    QLineEdit* edtUF;
    QLineEdit* edtNomeCedente;
    QPushButton* btnBuscaUnidades;
    QLineEdit* edtCodigoCedente;
    QLineEdit* edtCNPJEmpresa;
    QLineEdit* mskDataVencimento;
    QLineEdit* edtValorDocto;
    QLineEdit* edtOutrosAcrescimos;
    QLineEdit* edtDescAbatimentos;
    QLineEdit* edtOutrasDeducoes;
    QList<QLabel*> lblAcrescimos;  // the labels of the last three amounts
    QLineEdit* edtLocalPagamento;
    QPlainTextEdit* memInstrucoes;
    QPlainTextEdit* memMensagensRecibo;
    QTabWidget* pgcBoleto;
    QPushButton* bbtConfirmar;
    QPushButton* bbtSair;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* montaDados();
    QWidget* montaMensagens();
    void carregaContas();
    const ContaBoleto* contaAtual() const;
    void contaEscolhida();
    void numeroBancoMudou();
    void mostraInstrucoes();
    void cpfCnpjSaiu();
    void tituloSaiu();
    void buscaUnidades();
    void nossoNumeroClick();
    void gerarBoletoClick();
    bool emiteGerenciado();
    BoletoDigitado boletoDigitado(bool comValores) const;
    void imprimeDigitados(ModoImpressaoDigitado modo);
    void avisoCampo(const RecusaCampo& r);
    CamposBoleto campos() const;
    void notaAtualizada();

    QList<ContaBoleto> m_contas;
    OrigemBoleto m_origem;
    QString m_unidade = QStringLiteral("0");
    QString m_localMostrado;
    std::optional<PagadorBoleto> m_pagador;
    bool m_mostrada = false;
};

// Registers "TfrmBoletos" with the screen registry.
void registraTelaBoletos();

} // namespace lavrix::bankslips
