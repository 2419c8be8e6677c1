#pragma once
// "Arquivo Retorno ": reads a bank's return file for one of the firm's slip
// accounts, lists every record judged against the system, and settles the
// checked ones (tab "Boletos"), one file per opening; the detail tab shows
// one record. The slip manager creates it by name and shows it modally.
#include "bankslips/rules/regrasgerenciador.h"
#include "bankslips/rules/retornoboleto.h"
#include "bankslips/screens/telaretornoboleto.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace lavrix::bankslips {

class ListaRetornoBoleto;

class TFrm_Gerenciador_Boleto_Retorno : public QDialog, public TelaRetornoBoleto {
    Q_OBJECT
public:
    explicit TFrm_Gerenciador_Boleto_Retorno(QWidget* parent = nullptr);
    ~TFrm_Gerenciador_Boleto_Retorno() override;

    bool baixaRealizada() const override { return m_baixou; }

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;

private:
    QWidget* montaArquivo();
    QWidget* montaBoletos();
    QWidget* montaDetalhe();

    void FormShow();
    void SpeedButton1Click();
    void Sb_MarcaTodosClick();
    void Sb_DesmarcaTodosClick();
    void SB_Inverter_SelecaoClick();
    void CalculaSelecionado();
    void Btn_BaixaClick();
    void Btn_ImprimirClick();
    void Btn_VoltarClick();
    void Lst_BoletosDblClick();
    void CarregarDetalhe(int linha);
    void Btn_SairClick();

    void mostraLista();
    void mostraAba(QWidget* aba, bool visivel);
    const ItemContaBancaria* contaEscolhida() const;

    QTabWidget* m_abas = nullptr;
    QWidget* m_abaArquivo = nullptr;
    QWidget* m_abaBoletos = nullptr;
    QWidget* m_abaDetalhe = nullptr;

    // "Arquivo".
    QComboBox* m_conta = nullptr;
    QLineEdit* m_arquivo = nullptr;
    QPushButton* m_btnArquivo = nullptr;
    QLabel* m_cedente = nullptr;
    QLabel* m_agencia = nullptr;
    QLabel* m_agenciaDv = nullptr;
    QLabel* m_contaCedente = nullptr;
    QLabel* m_contaDv = nullptr;
    QLabel* m_qtdRegistros = nullptr;

    // "Boletos".
    ListaRetornoBoleto* m_lista = nullptr;
    QComboBox* m_tipoDoc = nullptr;
    QLineEdit* m_dataBaixa = nullptr;
    QLabel* m_qtdSel = nullptr;
    QLabel* m_valorSel = nullptr;
    QLabel* m_valorTotal = nullptr;
    QProgressBar* m_progresso = nullptr;
    QPushButton* m_btnBaixa = nullptr;
    QPushButton* m_btnImprimir = nullptr;

    // "Detalhe do Boleto".
    QList<QLabel*> m_detalhe;
    int m_linhaDetalhe = -1;

    QList<ItemContaBancaria> m_contas;
    QList<ItemTipoDocumento> m_tipos;
    LeituraRetorno m_leitura;
    int m_selecionados = 0;
    bool m_baixou = false;
    bool m_mostrada = false;
};

} // namespace lavrix::bankslips
