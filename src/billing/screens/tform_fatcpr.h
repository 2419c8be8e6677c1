#pragma once
// "Faturas": prints a receivable, or the receivables of one document summed,
// as an invoice or a receipt, or stores the invoice's PDF with the
// receivable. The caller fills `entrada` and either shows the screen
// modally or runs the invoice action silently (PreviewSilencioso), which
// closes it. Closing frees the screen.
#include "billing/data/consultafatura.h"
#include "billing/record/entradafatcpr.h"
#include "billing/reports/layoutsfatura.h"
#include "ui_common/telafatcpr.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QLabel;

namespace lavrix::billing {

class TForm_FatCpr : public QDialog, public ui_common::TelaFatCpr {
    Q_OBJECT
public:
    explicit TForm_FatCpr(QWidget* parent = nullptr);

    // The payables/receivables screen's entry (TelaFatCpr).
    void preencheFatura(const ui_common::DadosFaturaCpr& dados) override;
    void preparaCarta(const QString& modelo) override;
    void previewSemExibir() override { PreviewSilencioso(); }

    // The receivable to print and how (all empty at creation).
    EntradaFatCpr entrada;
    // What a silent caller sets besides: the Word template, Word mode and
    // the "Faturas a imprimir:" item.
    void setCaminhoModelo(const QString& caminho);
    void setModoWord(bool ligado);
    void setFaturasAImprimir(SelecaoFatura selecao);

    // Runs "Preview Fat." without showing the screen, then closes it.
    void PreviewSilencioso();

    // Builds and opens the invoice query.
    void AbreQuery();
    // The grouping check: true when the invoice may print (else it told why).
    bool grupo();
    void PreviewFat();
    // Word mode: the template filled with one row's values and opened.
    void Imprime(int linha);
    void ImprimeFat();
    void PreviewRec();
    void ImprimeRec();

    const std::vector<LinhaFaturaCpr>& linhas() const { return m_linhas; }
    // Everything one row's layouts print, with the screen's options.
    ImpressaoFatura impressaoDaLinha(int linha);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void montaControles();
    void preparaExibicao();
    void aplicaTextos(const TextosFatura& t);
    void despesasMudou(bool ligado);
    void wordPadraoMudou(bool ligado);
    void selecaoMudou();
    void escolheModelo();
    SelecaoFatura selecao() const;
    PedidoConsultaFatura pedidoConsulta() const;
    std::unique_ptr<DocumentoFatura> layoutFatura(int linha);
    std::unique_ptr<DocumentoFatura> layoutRecibo();
    QString modeloWordPadrao() const;

    QComboBox* m_pagamento = nullptr;
    QCheckBox* m_despesas = nullptr;
    QCheckBox* m_ingles = nullptr;
    QCheckBox* m_exibirImpostos = nullptr;
    QCheckBox* m_frenteVerso = nullptr;
    QCheckBox* m_semRetencao = nullptr;
    QCheckBox* m_word = nullptr;
    QCheckBox* m_contaIdent = nullptr;
    QCheckBox* m_issqn = nullptr;
    QCheckBox* m_wordPadrao = nullptr;
    QLabel* m_rotuloModelo = nullptr;
    QLineEdit* m_modelo = nullptr;
    QPushButton* m_arquivo = nullptr;
    QComboBox* m_banco = nullptr;
    QLineEdit* m_formaAviso = nullptr;
    QLineEdit* m_titulo = nullptr;
    QLineEdit* m_referente = nullptr;
    QLineEdit* m_descricao = nullptr;
    QLineEdit* m_tituloRecibo = nullptr;
    QCheckBox* m_reciboSimples = nullptr;
    QLabel* m_rotuloFaturas = nullptr;
    QComboBox* m_faturas = nullptr;
    QCheckBox* m_umaObs = nullptr;
    QPlainTextEdit* m_observacao = nullptr;

    QString m_perfil;
    bool m_prestadora = false;
    bool m_preparada = false;
    std::vector<LinhaFaturaCpr> m_linhas;
    std::vector<BancoFatura> m_bancos;
    int m_bancoAtual = -1;  // the bank list's current row
    int m_linhaFatura = -1; // the row the invoice action printed last
};

} // namespace lavrix::billing
