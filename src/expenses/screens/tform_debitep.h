#pragma once
// "Pagamentos Debites": the back office lists the unpaid (or, for a glosa,
// the paid) expenses, selects some and hands them to the payment data
// dialog, prints the list of what is to be paid, exports it, opens the
// expense's documents, and on the tab "Estorno" reverses every expense
// payment made under one invoice or payment number. One instance; the menu
// item stays disabled while it lives.
#include "expenses/rules/pagamentodebites.h"
#include "platform/dataset/recordset.h"

#include <QColor>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;

namespace lavrix::ui_common {
class Grid;
}

namespace lavrix::expenses {

class PainelEstornoDebites;
class PainelFiltrosDebiteP;

// The listing's colours: text, background and weight of a cell.
struct CoresLinhaDebiteP {
    QColor texto;
    QColor fundo;
    bool negrito = false;
};
CoresLinhaDebiteP CoresListagemDebiteP(int linha, bool focada, bool editando);

class TForm_DebiteP : public QWidget {
    Q_OBJECT
public:
    explicit TForm_DebiteP(QWidget* parent = nullptr);
    ~TForm_DebiteP() override;

    void inicia();
    // "&Procurar": validation, then the listing.
    void procuraClick();
    void abreDeb();
    void gerarCPRClick();
    void gerarBaixasClick();
    void estornarSaldoClick();
    void imprimirClick();
    void gedClick();
    void visualizaClick();
    void exportaClick();
    void spUnidadeClick();

    // The selected rows in the order they were selected.
    QList<DebiteSelecionado> selecionados() const;
    db::RecordSet& listagem() { return m_lista; }

    QTabWidget* PageControl1 = nullptr;
    PainelFiltrosDebiteP* filtros = nullptr;
    PainelEstornoDebites* estorno = nullptr;
    ui_common::Grid* grdDebites = nullptr;
    QWidget* tbsDados = nullptr;
    QPushButton* BtProcura = nullptr;
    QPushButton* BtGerarCPR = nullptr;
    QPushButton* BtGerarBaixas = nullptr;
    QPushButton* BtEstornarSaldo = nullptr;
    QPushButton* BtImprimir = nullptr;
    QPushButton* BtGED = nullptr;
    QToolButton* BtVisualiza = nullptr;
    QToolButton* BtExcel = nullptr;
    QPushButton* BtSair = nullptr;
    QLabel* lblQuantidade = nullptr;

private:
    QWidget* montaPesquisa();
    QWidget* montaDados();
    void operacao(OperacaoPagamentoDebites op);
    void glosaMudou(bool marcada);
    void selecaoMudou();
    void atualizaGED();
    void muda();
    void mostraDados();
    QString numeroAtual() const;

    db::RecordSet m_lista;
    QList<int> m_ordemSelecao; // record-set rows, in selection order
    QLineEdit* m_dNumero = nullptr;
    QLineEdit* m_dData = nullptr;
    QLineEdit* m_dAdvogado = nullptr;
    QPlainTextEdit* m_dDescricao = nullptr;
    QLineEdit* m_dCliente = nullptr;
    QLabel* m_dNomeCliente = nullptr;
    QLineEdit* m_dValorT = nullptr;
    QLineEdit* m_dValorAdv = nullptr;
    QLineEdit* m_dDepende = nullptr;
    QLineEdit* m_dUnidade = nullptr;
    QLineEdit* m_dSetor = nullptr;
    QLineEdit* m_dAdvServ = nullptr;
    QToolButton* m_spUnidade = nullptr;
};

} // namespace lavrix::expenses
