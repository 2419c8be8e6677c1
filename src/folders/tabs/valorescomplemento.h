#pragma once
// The value, account and contract controls of the folder's "Complemento"
// page and its insurer side tab: the cause value with its date, currency and
// correction index, the corrected cause value, the objects' corrected sum
// ("Valor corrigido (tributos)"), the two risks with their corrected values,
// the client's identifier account with its picker and checks, and the fee
// contract with its picker, folder-limit question, contract screen and
// description. The page that holds them gives three empty containers; the
// controls go into them.
#include "platform/dataset/recordset.h"
#include "platform/money/currency.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <functional>

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class QWidget;

namespace lavrix::folders {

class ContextoPasta;

// Amounts of these controls as shown: "#,##0.00" in the Brazilian form
// ("1.234,56"; zero "0,00").
QString FormataValorComplemento(Currency valor);

// An amount corrected by an index from its reference date up to `ate`
// (today when invalid). Without an index or a reference date there is
// nothing to correct: the amount itself.
Currency CorrigeValorComplemento(Currency valor, const QDate& referencia, const QString& indice, const QDate& ate = {});

// How "Valor corrigido (tributos)" is computed, in the order chosen.
enum class ModoValorTributos {
    HonorariosObjetos, // Merrow: the objects' corrected values plus fees of the folder's value kind
    EntradasObjetos,   // UsaValoresObjetoDet: the stored corrected values of the objects' value entries
    CorrecaoObjetos,   // CorrecaoAutomaticaObj: each object by its own index (percentage objects by their links)
    IndicePasta,       // otherwise: the dated objects by the folder's index
};
ModoValorTributos modoValorTributos(const QString& instalacao, bool correcaoAutomaticaObj, bool usaValoresObjetoDet);

// What the objects' corrected sum reads of the folder.
struct PastaValorTributos {
    QString pasta;         // Codigo_Comp
    int tipoValorObj = 1;  // TipoValorObj (HonorariosObjetos)
    QDate saida;           // Dt_Saida (CorrecaoObjetos: the end of an index of period 3)
    QString indice;        // the folder's Moeda_Correcao (IndicePasta)
};
// The corrected sum of the folder's objects (0 without objects), as of `hoje`
// (today when invalid).
Currency ValorCorrigidoTributos(db::Database& db, ModoValorTributos modo, const PastaValorTributos& pasta,
                                const QDate& hoje = {});

// The contract-information button of the folder screen: the folder's
// contract, or without one its default contract, shown in
// Tform_InfoContrato; nothing without a folder row or a contract.
void ConsultaContratoPasta(db::RecordSet& pasta, QWidget* pai);

class ValoresComplemento : public QObject {
    Q_OBJECT
public:
    // Each container is an empty widget with a zero-margin vertical layout.
    ValoresComplemento(ContextoPasta& tela, QWidget* pnlValores, QWidget* pnlContaContrato, QWidget* pnlRiscos,
                       QObject* parent = nullptr);

    // "Valor corrigido", the risks' buttons and "Valor corrigido (tributos)".
    void btnValorCorrigidoClick();
    void btnRiscoCorrigidoClick(int risco);
    void btnValorTributosClick();
    // The loader's step of the page: with CorrecaoAutomaticaObj on, for
    // Merrow or with UsaValorCorrigidoTributos, the objects' corrected sum
    // is computed.
    void carregaPagina();
    // The click on the cause value (Ulmo-BH's value composition).
    void clicaValorCausa();

    // Identifier account: picker and exit check.
    void btnContaClick();
    void saiConta();
    // Contract: picker, exit check, contract screen and description. The
    // contract screen (core::TelaContratos) searches the folder's contract
    // or code and, when none is found and the user asks, creates it (a
    // folder without contract first takes its code as contract and is
    // saved; a failed save creates nothing).
    void btnContratoClick();
    void saiContrato();
    void btnAbreContratoClick();
    void btnDescContratoClick();

    // Runs the client field's exit rule of the folder screen after the
    // account picker set the client (the screen installs it).
    std::function<void()> saiCliente;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void montaValores(QWidget* painel);
    void montaContaContrato(QWidget* painel);
    void montaRiscos(QWidget* painel);
    void editaPasta();
    bool temPasta() const;
    QString campo(const char* nome) const;
    // Codigo_Comp, or for a folder being inserted the key its save gives it.
    QString codigoPasta() const;
    void contaMudou();
    // True when the contract stays (the limit question answered Yes, or no
    // question).
    bool verificaLimiteContrato();

    ContextoPasta& m_tela;
    db::RecordSet m_moedas;
    db::RecordSet m_tiposValor; // the value kinds of "Tipo valor (tributos)"
    bool m_ajustandoConta = false;
    // The contract kept over its limit in this edit (not asked again on leaving the edit).
    QString m_contratoAceito;

    QLineEdit* edtValorCausa = nullptr;
    QDateTimeEdit* edtDtRefValor = nullptr;
    QComboBox* cbxMoeda = nullptr;
    QComboBox* cbxMoedaCorrecao = nullptr;
    QPushButton* btnLimpaMoedaCorrecao = nullptr;
    QPushButton* btnValorCorrigido = nullptr;
    QLineEdit* edtValorCorrigido = nullptr;
    QPushButton* btnValorTributos = nullptr;
    QLineEdit* edtValorTributos = nullptr;
    QComboBox* cbxTipoValorObj = nullptr;
    QLineEdit* edtRisco[2] = {nullptr, nullptr};
    QPushButton* btnRisco[2] = {nullptr, nullptr};
    QLineEdit* edtRiscoCorrigido[2] = {nullptr, nullptr};
    QLineEdit* edtPRConta = nullptr;
    QPushButton* btnPRConta = nullptr;
    QLineEdit* edtContrato = nullptr;
    QPushButton* btnContrato = nullptr;
    QPushButton* btnAbreContrato = nullptr;
    QPushButton* btnDescContrato = nullptr;
};

} // namespace lavrix::folders
