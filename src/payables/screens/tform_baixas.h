#pragma once
// "Baixas": finds, lists, totals and prints the payments and receipts and
// inserts, edits and deletes them under their checks. One child window
// from the menu; the bank reconciliation opens it on one payment.
#include "payables/data/baixas.h"
#include "payables/rules/gravacaobaixa.h"
#include "payables/rules/pesquisabaixas.h"
#include "payables/screens/paineldadosbaixa.h"
#include "platform/dataset/recordset.h"

#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::payables {

class PainelFiltrosBaixas;
class PainelVinculosBaixa;

// The colours of a cell of the Tipo column: "R" blue, "P" red, white bold
// text; nothing for other cells.
struct CoresTipoBaixa {
    QColor fundo, texto;
};
std::optional<CoresTipoBaixa> CoresColunaTipoBaixa(const QString& tipo);

class TForm_Baixas : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Baixas(QWidget* parent = nullptr);
    ~TForm_Baixas() override;

    // The first showing: the switches, the zebra setting, a first search on
    // today, then the month so far in the date boxes.
    void inicia();
    // The reconciliation's entry: the list restricted to one payment and
    // "Dados" shown.
    void abreNaBaixa(int bIdent);

    void procura();
    void insere();
    bool grava();
    void cancela();
    void ok();
    void apaga();
    void compensa();
    void imprime();
    void imprimeRecibo();
    // Starts editing the current payment after its checks; false when refused.
    bool iniciaEdicao();

    EstadoBaixas estado() const { return m_estado; }
    db::RecordSet& lista() { return m_lista; }
    int baixaAtual() const;
    // The currency chosen for the printed list (empty: none).
    QString moedaImpressao() const { return m_moedaImpressao; }

    QLabel* Label50 = nullptr; // received
    QLabel* lblPago = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* MaskEdit3 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* BtOk = nullptr;
    QPushButton* BTcancel = nullptr;
    QPushButton* BTgrava = nullptr;
    QPushButton* BtInsere = nullptr;
    QPushButton* Btapaga = nullptr;
    QPushButton* BitBtn7 = nullptr;
    QPushButton* BtGed = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SB_Visualizacao_GED = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet4 = nullptr;
    QPlainTextEdit* memHistorico = nullptr;
    PainelFiltrosBaixas* filtros = nullptr;
    PainelDadosBaixa* dados = nullptr;
    PainelVinculosBaixa* vinculos = nullptr; // the three linked tabs
    ui_common::Grid* cxBaixas = nullptr;
    QAction* PopGridZebrado = nullptr;

private:
    QWidget* montaTopo();
    void montaGrade();
    void abreLista(const FiltroBaixas& f);
    void defineEstado(EstadoBaixas e);
    void linhaMudou();
    void localiza(int bIdent);
    // The list searched again and the payment found by its document.
    void localizaDocumento(const QVariant& numdoc, const QVariant& tipodoc, const QVariant& cliente);
    AmbienteBaixa ambiente() const;
    AmbientePesquisaBaixas ambientePesquisa() const;
    void alternaZebrado();
    void limpaUnidade();
    void rateio();
    void abreGed();
    void visualizaGed();

    db::RecordSet m_lista;
    EstadoBaixas m_estado = EstadoBaixas::Inativo;
    FiltroBaixas m_ultimoFiltro;
    bool m_pesquisou = false;
    int m_chave = 0;                 // the payment last edited or saved
    std::optional<Baixa> m_memoria;  // the last insert
    bool m_multiplasMoedas = false;
    bool m_importacaoWendal = false;
    bool m_zebrado = true;
    QString m_moedaImpressao;
};

// Registers the screen by name: the menu's entry runs inicia, the
// reconciliation's "abreBaixa(<B_Ident>)" opens it on that payment.
void registraTelaBaixas();

} // namespace lavrix::payables
